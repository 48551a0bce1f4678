/*
 * Records drawing calls as a list of marks. Each draw method describes its mark in the node's own
 * coordinates, and add() stamps it with the transform, tint and clip in force at that moment, so
 * later changes of state do not reach it. A Scope changes that state while it lives and then puts
 * the old one back, so scopes must end in the reverse order of their making.
 */
#include "engine/graphics/Canvas.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr std::size_t kUsualMarks = 512;
/// Any size: a survey keeps what lies outside it too.
constexpr Size kSurveyedView{1, 1};

/// The four edges of the three bands along one side. Borders that have no room shrink alike.
std::array<float, 4> bands(float start, float length, float first, float last) {
    // With borders of 30 and 30 on a length of 40, squeeze is 2/3: both shrink to 20 and the
    // middle band is empty.
    const float squeeze = first + last > length ? length / (first + last) : 1;
    return {start, start + first * squeeze, start + length - last * squeeze, start + length};
}

}  // namespace

Canvas::Canvas(Size viewSize, Size screenSize) {
    const float scale = screenSize.width / viewSize.width;
    // The scale follows from the widths alone. The negative d and the ty turn y around: with scale
    // 2 and a screen 1080 high, y 20 lands at 1040.
    m_state = {Transform{.a = scale, .d = -scale, .ty = screenSize.height}, kWhite, Rect::of(screenSize)};
    m_vMarks.reserve(kUsualMarks);
}

Canvas Canvas::survey() {
    Canvas canvas(kSurveyedView, kSurveyedView);
    canvas.m_bSurvey = true;
    return canvas;
}

void Canvas::add(Mark mark) {
    mark.toScreen = m_state.transform;
    mark.clip = m_state.clip;
    mark.tint = mark.tint * m_state.tint;
    const bool isOutOfSight = overlap(mark.clip, mark.toScreen.apply(mark.area)).size().isEmpty();
    // The tint already includes that of the outer scopes here, so a mark inside a fully faded node
    // is dropped.
    if (m_bSurvey || (mark.tint.a > 0 && !mark.area.size().isEmpty() && !isOutOfSight)) {
        m_vMarks.push_back(std::move(mark));
    }
}

void Canvas::fill(const Rect& area, Color color) {
    add({.area = area, .tint = color});
}

void Canvas::drawTexture(const TexturePtr& texture, const Rect& source, const Rect& area) {
    if (texture) add({.area = area, .texture = texture, .source = source});
}

void Canvas::drawFrame(const SpriteFrame& frame, const Rect& area, const Insets& insets) {
    if (!frame) return;
    if (insets == Insets{} || area.size() == frame.size()) return drawTexture(frame.texture, frame.rect, area);
    const auto fromX = bands(frame.rect.x, frame.rect.width, insets.left, insets.right);
    const auto fromY = bands(frame.rect.y, frame.rect.height, insets.top, insets.bottom);
    const auto toX = bands(area.x, area.width, insets.left, insets.right);
    // Source y runs down but area y runs up, so the insets swap places here, and row 0, the top of
    // the picture, goes to band 2, the highest.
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
            add({.area = cell(toX, toY, column, 2 - row),
                 .texture = frame.texture,
                 .source = source,
                 .fit = Mark::Fit::Seamless});
        }
    }
}

void Canvas::drawFan(const SpriteFrame& frame, const Rect& area, std::span<const Vec2> points) {
    if (!frame || points.empty()) return;
    add({.area = area, .texture = frame.texture, .source = frame.rect, .fan = {points.begin(), points.end()}});
}

Canvas::Scope::Scope(Canvas& canvas, const Transform& transform, Color tint, const std::optional<Rect>& clip)
    : m_canvas(canvas), m_outer(canvas.m_state) {
    State& state = canvas.m_state;
    state.transform = state.transform * transform;
    if (tint != kWhite) state.tint = state.tint * tint;
    // The clip is given in the coordinates of the new transform, which must therefore be set
    // first. Overlapping can only narrow the outer clip.
    if (clip) state.clip = overlap(state.clip, state.transform.apply(*clip));
}

bool Canvas::Scope::isBlind() const {
    const State& state = m_canvas.m_state;
    return !m_canvas.m_bSurvey && (state.tint.a == 0 || state.clip.width < 1 || state.clip.height < 1);
}

}  // namespace engine
