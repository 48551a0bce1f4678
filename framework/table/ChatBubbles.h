#pragma once

#include <string>

#include "framework/table/Seats.h"

/// Emotions are numbered from 1.
inline constexpr int kEmotionCount = 13;

/// Shows what a player says at that player's seat.
class ChatBubbles {
public:
    explicit ChatBubbles(const Seats& seats) : m_seats(seats) {}

    void ShowChat(int location, const std::string& text) const;
    void ShowTalk(int location, const std::string& phrase) const;
    void ShowEmotion(int location, int number) const;

private:
    void showBubble(int location, const std::string& text, float leastTextWidth) const;

    const Seats& m_seats;
};
