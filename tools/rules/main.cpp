// The rules engines on the command line: one question a line, one answer a line.
//
//     type RULES TABLETYPE CARD...                  -> TYPE COUNT KEY SUIT POWER
//     canout RULES DECLARED TABLECARD... / CARD...  -> the type it is played as, 0 when refused
//     hint RULES DECLARED TABLECARD... / HAND...    -> the suggestions in order, ";" between them
//
// RULES is main, three, sy or ts; cards are card bytes in decimal. No table cards means a free lead.

#include <charconv>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "games/main4/CDaGun4.h"
#include "games/sy/CDaGunSY.h"
#include "games/three/CDaGong3.h"
#include "games/ts/CDaGunTS.h"

namespace {

using namespace climbing;

/// The words of one line. What cannot be read throws `std::invalid_argument`.
class Question {
public:
    explicit Question(const std::string& line) : m_words(line) {}

    std::string word(const std::string& what) {
        std::string next;
        if (!(m_words >> next)) throw std::invalid_argument("missing " + what);
        return next;
    }

    RulesEngine rules() {
        const std::string name = word("rules");
        if (name == "main") return QXDaGun4::CDaGun4();
        if (name == "three") return CDaGong3();
        if (name == "sy") return QXDaGunSY::CDaGunSY();
        if (name == "ts") return QXDaGunTS::CDaGunTS();
        throw std::invalid_argument("unknown rules: " + name);
    }

    int type() { return parse<int>(word("type"), "type"); }

    Cards cardsToSlash() {
        Cards cards;
        for (std::string next; (next = word("/")) != "/";) cards.push_back(parse<Card>(next, "card byte"));
        return cards;
    }

    Cards cardsToEnd() {
        Cards cards;
        for (std::string next; m_words >> next;) cards.push_back(parse<Card>(next, "card byte"));
        return cards;
    }

private:
    template <typename Number>
    static Number parse(const std::string& text, const std::string& what) {
        Number number{};
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, number);
        if (error != std::errc{} || stop != end) throw std::invalid_argument("not a " + what + ": " + text);
        return number;
    }

    std::istringstream m_words;
};

template <typename Numbers>
std::string Spell(const Numbers& numbers) {
    std::string text;
    for (int number : numbers) text += (text.empty() ? "" : " ") + std::to_string(number);
    return text;
}

std::string Answer(Question question) {
    const std::string verb = question.word("question");
    if (verb != "type" && verb != "canout" && verb != "hint") throw std::invalid_argument("unknown question: " + verb);
    RulesEngine rules = question.rules();
    const int tableType = question.type();
    if (verb == "type") {
        const tagCARDTYPE play = rules.GetType(question.cardsToEnd(), tableType);
        return Spell(std::array<int, 5>{play.type, play.count, play.key, play.suit, play.power});
    }

    const Cards table = question.cardsToSlash();
    const Cards mine = question.cardsToEnd();
    if (verb == "canout") return std::to_string(rules.CanOut(table, mine, tableType));

    std::string text;
    for (const auto& hint : rules.GetHints(mine, table, tableType))
        text += (text.empty() ? "" : ";") + Spell(hint.cards);
    return text;
}

}  // namespace

int main() {
    for (std::string line; std::getline(std::cin, line);) {
        try {
            std::cout << Answer(Question(line)) << std::endl;
        } catch (const std::invalid_argument& error) {
            std::cout << "error: " << error.what() << std::endl;
        }
    }
}
