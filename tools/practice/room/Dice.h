#pragma once

#include <algorithm>
#include <iterator>
#include <random>

namespace practice {

/// Handy throws of the server's seeded generator.
class Dice {
public:
    explicit Dice(std::mt19937& generator) : m_generator(generator) {}

    int below(int bound) { return static_cast<int>(m_generator() % bound); }
    int between(int lowest, int highest) { return lowest + below(highest - lowest + 1); }
    bool oneIn(int chances) { return below(chances) == 0; }
    const auto& anyOf(const auto& choices) { return choices[m_generator() % std::size(choices)]; }
    void shuffle(auto& items) { std::shuffle(items.begin(), items.end(), m_generator); }

private:
    std::mt19937& m_generator;
};

}  // namespace practice
