/*
 * Shows chat at a seat by filling nodes that the layout already has, and emotions by adding a
 * sprite that lives only as long as its animation. Texts and phrases share `showBubble` and differ
 * only in the least width.
 */
#include "framework/table/ChatBubbles.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/graphics/Sprite.h"
#include "engine/widgets/Text.h"
#include "runtime/util/GetFormatString.h"
#include "runtime/util/stackCacheUtils.h"

using namespace engine;

namespace {

constexpr float kLeastChatWidth = 70;
constexpr float kBubblePadding = 40;
constexpr float kBubbleSeconds = 3;

constexpr float kEmotionFrameSeconds = 0.1f;
constexpr int kEmotionRepeats = 3;
/// By location.
constexpr Vec2 kEmotionAnchors[] = {{0, 0}, {0.5f, 0}, {1, 0}, {1, 0}, {0, 0}};

}  // namespace

void ChatBubbles::ShowChat(int location, const std::string& text) const {
    showBubble(location, text, kLeastChatWidth);
}

void ChatBubbles::ShowTalk(int location, const std::string& phrase) const {
    showBubble(location, phrase, 0);
}

// The text is set before the bubble is measured, because the bubble's width follows from it. Words
// 50 wide give a bubble of 110 in `ShowChat`, where 70 is the least, and of 90 in `ShowTalk`. The
// height stays as it was.
void ChatBubbles::showBubble(int location, const std::string& text, float leastTextWidth) const {
    auto& words = m_seats.part<Text>(location, "talkMsg_");
    words.setText(text);
    auto& bubble = m_seats.part<Widget>(location, "chatBg_");
    bubble.setFixedSize({std::max(words.size().width, leastTextWidth) + kBubblePadding, bubble.size().height});

    Node& holder = m_seats.part(location, "talkNode_");
    holder.setVisible(true);
    uiRoot::rigistNodeToHideSoon(holder, kBubbleSeconds, true);
}

void ChatBubbles::ShowEmotion(int location, int number) const {
    if (location == kNowhere || number < 1 || number > kEmotionCount) return;
    stackCacheUtils loaded;
    loaded.tempCachePlist(GetFormatString("sheet/emotion/E%d.plist", number));
    auto frames =
        uiRoot::getAnimationFromPlistItem(GetFormatString("E%d", number), " (%d).png", 1, kEmotionFrameSeconds);
    if (!frames) return;

    Node& seat = m_seats.seat(location);
    auto& face = seat.add<Sprite>();
    face.setName("emotion");
    face.setAnchor(kEmotionAnchors[location]);
    // The face is a child of the seat and not of the marker node, so the marker's origin is taken
    // through world coordinates into the seat's own.
    face.setPosition(seat.toLocal(m_seats.part(location, "emotionNode_").toWorld({})));
    // The sprite removes itself after the third round, so nobody has to keep track of it.
    face.run(sequence(repeat(std::move(*frames), kEmotionRepeats), removeSelf()));
}
