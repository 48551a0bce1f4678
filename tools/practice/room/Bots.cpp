#include "tools/practice/room/Bots.h"

#include "runtime/services/WireText.h"

namespace practice {
namespace {

struct Persona {
    std::string_view name;
    std::uint8_t gender;
};

constexpr Persona kPersonas[] = {
    {"老周", kGenderMale},     {"阿强", kGenderMale},   {"江城浪子", kGenderMale}, {"王师傅", kGenderMale},
    {"一把好牌", kGenderMale}, {"大刘", kGenderMale},   {"小雨", kGenderFemale},   {"桂花飘香", kGenderFemale},
    {"张阿姨", kGenderFemale}, {"甜橙", kGenderFemale}, {"月亮船", kGenderFemale}, {"莉莉", kGenderFemale},
};
constexpr std::string_view kReplies[] = {"你好呀！", "哈哈，看牌吧", "这把我有信心", "手下留情啊", "祝你好运！"};

constexpr std::uint32_t kFirstBotId = 90'001;
constexpr int kEmotions = 13;
constexpr int kPhrasesOfEveryGame = 5;

}  // namespace

tagUserInfoHead inventBot(Dice& dice, std::span<const tagUserInfoHead> seated, int stake) {
    std::uint32_t id = 0;
    do {
        id = kFirstBotId + dice.below(std::size(kPersonas));
    } while (std::ranges::count(seated, id, &tagUserInfoHead::userId) > 0);

    const Persona& persona = kPersonas[id - kFirstBotId];
    return {.userId = id,
            .nickname = toWire(persona.name),
            .gender = persona.gender,
            .score = {.beans = stake * dice.between(100, 900),
                      .won = dice.between(20, 300),
                      .lost = dice.between(20, 300),
                      .fled = dice.below(10)}};
}

tagUserChat inventChat(Dice& dice, std::uint32_t sender) {
    const std::string_view reply = dice.anyOf(kReplies);
    const tagUserChat choices[] = {
        {static_cast<std::int16_t>(dice.between(1, kEmotions)), CHAT_EMOTION, sender},
        {static_cast<std::int16_t>(dice.below(kPhrasesOfEveryGame)), CHAT_TALK, sender},
        {static_cast<std::int16_t>(reply.size()), CHAT_TEXT, sender, reply},
    };
    return dice.anyOf(choices);
}

}  // namespace practice
