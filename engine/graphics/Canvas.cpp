#include "engine/graphics/Canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/graphics/UploadedTextures.h"

namespace engine {
namespace {

/// The nearest whole pixel. Centred nodes often have edges exactly between two; the bias lets those all fall the same
/// way, whatever the rounding errors.
int snap(float coordinate) {
    constexpr float kFarthest = 1 << 20;
    return static_cast<int>(std::floor(std::fmax(-kFarthest, std::fmin(coordinate + 0.51f, kFarthest))));
}

SDL_Rect snap(const Rect& rect) {
    const int left = snap(rect.x);
    const int top = snap(rect.y);
    return {left, top, snap(rect.right()) - left, snap(rect.top()) - top};
}

Rect overlap(const Rect& one, const Rect& other) {
    const float x = std::max(one.x, other.x);
    const float y = std::max(one.y, other.y);
    return {x, y, std::max(0.0f, std::min(one.right(), other.right()) - x),
            std::max(0.0f, std::min(one.top(), other.top()) - y)};
}

/// Neither turned nor mirrored, given that the screen's y points down.
bool isUpright(const Transform& toScreen) {
    return toScreen.b == 0 && toScreen.c == 0 && toScreen.a > 0 && toScreen.d < 0;
}

SDL_Vertex vertex(Vec2 point, Color color, Vec2 inTexture = {}) {
    return {{point.x, point.y}, {color.r, color.g, color.b, color.a}, {inTexture.x, inTexture.y}};
}

void renderFan(SDL_Renderer& renderer, SDL_Texture* texture, std::span<const SDL_Vertex> fan) {
    std::vector<int> corners;
    for (int i = 2; i < std::ssize(fan); ++i) corners.insert(corners.end(), {0, i - 1, i});
    SDL_RenderGeometry(&renderer, texture, fan.data(), static_cast<int>(fan.size()), corners.data(),
                       static_cast<int>(corners.size()));
}

void setTint(const UploadedTextures::Entry& entry, Color tint) {
    SDL_Texture* texture = entry.pixels.get();
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_SetTextureBlendMode(texture, entry.opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

void renderTurned(SDL_Renderer& renderer, SDL_Texture& texture, const SDL_Rect& source, const Rect& area,
                  const Transform& toScreen) {
    const Vec2 centre = toScreen.apply(area.centre());
    const float width = area.width * std::hypot(toScreen.a, toScreen.b);
    const float height = area.height * std::hypot(toScreen.c, toScreen.d);
    const SDL_Rect target = snap(Rect{centre.x - width / 2, centre.y - height / 2, width, height});
    const double degrees = std::atan2(double{toScreen.b}, double{toScreen.a}) * 180 / std::numbers::pi;
    const bool mirrored = toScreen.a * toScreen.d - toScreen.b * toScreen.c > 0;
    if (SDL_RectEmpty(&target)) return;
    SDL_RenderCopyEx(&renderer, &texture, &source, &target, degrees, nullptr,
                     mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

/// The four edges of the three bands along one side. Borders that have no room shrink alike.
std::array<float, 4> bands(float start, float length, float first, float last) {
    const float squeeze = first + last > length ? length / (first + last) : 1;
    return {start, start + first * squeeze, start + length - last * squeeze, start + length};
}

float scaleOf(const Transform& transform) {
    return std::hypot(transform.a, transform.b);
}

}  // namespace

Canvas::Canvas(SDL_Renderer& renderer)
    : m_renderer(renderer), m_pTextures(std::make_unique<UploadedTextures>(renderer)) {}

Canvas::~Canvas() = default;

void Canvas::beginFrame(Size viewSize) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&m_renderer, &width, &height);
    const Size screen{static_cast<float>(width), static_cast<float>(height)};
    const float scale = screen.width / viewSize.width;
    m_state = {Transform{.a = scale, .d = -scale, .ty = screen.height}, kWhite, Rect::of(screen)};
    m_pTextures->beginFrame(scale);
    setClip(m_state.clip);
    SDL_SetRenderDrawBlendMode(&m_renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(&m_renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(&m_renderer);
}

void Canvas::endFrame() {
    m_pTextures->dropIdle();
}

void Canvas::forgetTextures() {
    m_pTextures->clear();
}

int Canvas::uploadCount() const {
    return m_pTextures->uploadCount();
}

void Canvas::setClip(const Rect& clip) {
    const SDL_Rect pixels = snap(clip);
    SDL_RenderSetClipRect(&m_renderer, &pixels);
}

void Canvas::fill(const Rect& area, Color color) {
    const Color tinted = color * m_state.tint;
    const Transform& toScreen = m_state.transform;
    const SDL_Rect target = snap(overlap(toScreen.apply(area), m_state.clip));
    if (tinted.a == 0 || SDL_RectEmpty(&target)) return;
    if (isUpright(toScreen)) {
        SDL_SetRenderDrawColor(&m_renderer, tinted.r, tinted.g, tinted.b, tinted.a);
        SDL_RenderFillRect(&m_renderer, &target);
        return;
    }
    const auto corner = [&](float x, float y) { return vertex(toScreen.apply(Vec2{x, y}), tinted); };
    renderFan(m_renderer, nullptr,
              std::array{corner(area.x, area.y), corner(area.right(), area.y), corner(area.right(), area.top()),
                         corner(area.x, area.top())});
}

void Canvas::drawTexture(const TexturePtr& texture, const Rect& source, const Rect& area) {
    blit(texture, source, area, Fit::Sharp);
}

void Canvas::blit(const TexturePtr& texture, const Rect& source, const Rect& area, Fit fit) {
    const Rect bounds = m_state.transform.apply(area);
    if (!texture || area.size().isEmpty() || overlap(bounds, m_state.clip).size().isEmpty()) return;
    const auto& entry = m_pTextures->use(texture, scaleOf(m_state.transform));
    const SDL_Rect from = snap(Transform{.a = entry.pixelsPerUnit.x, .d = entry.pixelsPerUnit.y}.apply(source));
    if (!entry.pixels || SDL_RectEmpty(&from)) return;
    setTint(entry, m_state.tint);
    if (!isUpright(m_state.transform)) return renderTurned(m_renderer, *entry.pixels, from, area, m_state.transform);

    SDL_Rect to = snap(bounds);
    const bool nearlyUnscaled = std::abs(bounds.width - static_cast<float>(from.w)) < 1 &&
                                std::abs(bounds.height - static_cast<float>(from.h)) < 1;
    if (fit == Fit::Sharp && nearlyUnscaled) to = {to.x, to.y, from.w, from.h};
    if (!SDL_RectEmpty(&to)) SDL_RenderCopy(&m_renderer, entry.pixels.get(), &from, &to);
}

void Canvas::drawFrame(const SpriteFrame& frame, const Rect& area, const Insets& insets) {
    if (insets == Insets{} || area.size() == frame.size()) return drawTexture(frame.texture, frame.rect, area);
    const auto fromX = bands(frame.rect.x, frame.rect.width, insets.left, insets.right);
    const auto fromY = bands(frame.rect.y, frame.rect.height, insets.top, insets.bottom);
    const auto toX = bands(area.x, area.width, insets.left, insets.right);
    const auto toY = bands(area.y, area.height, insets.bottom, insets.top);
    const auto cell = [](const auto& xs, const auto& ys, int column, int row) {
        return Rect{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            Rect source = cell(fromX, fromY, column, row);
            // Borders that meet leave no middle; the line where they do is stretched instead.
            source.width = std::max(source.width, 1.0f);
            source.height = std::max(source.height, 1.0f);
            blit(frame.texture, source, cell(toX, toY, column, 2 - row), Fit::Seamless);
        }
    }
}

void Canvas::drawFan(const SpriteFrame& frame, const Rect& area, std::span<const Vec2> points) {
    if (!frame) return;
    const auto& entry = m_pTextures->use(frame.texture, scaleOf(m_state.transform));
    if (!entry.pixels) return;
    const Size whole = frame.texture->size();
    const Transform toScreen = m_state.transform * Transform{area.width, 0, 0, area.height, area.x, area.y};
    const Transform toTexture = Transform{.a = 1 / whole.width, .d = 1 / whole.height} *
                                Transform{frame.rect.width, 0, 0, -frame.rect.height, frame.rect.x, frame.rect.top()};
    std::vector<SDL_Vertex> fan;
    for (const Vec2 point : points) {
        const Vec2 inTexture = toTexture.apply(point);
        fan.push_back(vertex(toScreen.apply(point), m_state.tint,
                             {std::clamp(inTexture.x, 0.0f, 1.0f), std::clamp(inTexture.y, 0.0f, 1.0f)}));
    }
    setTint(entry, m_state.tint);
    renderFan(m_renderer, entry.pixels.get(), fan);
}

Canvas::Scope::Scope(Canvas& canvas, const Transform& transform, Color tint, const std::optional<Rect>& clip)
    : m_canvas(canvas), m_outer(canvas.m_state) {
    State& state = canvas.m_state;
    state.transform = state.transform * transform;
    if (tint != kWhite) state.tint = state.tint * tint;
    if (!clip) return;
    state.clip = overlap(state.clip, state.transform.apply(*clip));
    canvas.setClip(state.clip);
}

Canvas::Scope::~Scope() {
    if (m_canvas.m_state.clip != m_outer.clip) m_canvas.setClip(m_outer.clip);
    m_canvas.m_state = m_outer;
}

bool Canvas::Scope::isBlind() const {
    const State& state = m_canvas.m_state;
    return state.tint.a == 0 || state.clip.width < 1 || state.clip.height < 1;
}

}  // namespace engine
