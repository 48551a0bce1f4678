/*
 * Turns one line of text into an action on the client and one JSON reply. runCommand splits the
 * line into Words, dispatch finds the command in kCommands and checks the number of words against
 * its form, and a do function carries it out through the client or the helpers of Screen.h.
 * Commands with something to report return an object, the others an empty one. Errors are thrown
 * from any depth and become the reply in runCommand.
 */
#include "tools/drive/Commands.h"

#include <algorithm>

#include "engine/base/Missing.h"
#include "engine/widgets/EditBox.h"
#include "runtime/platform/MsgBoxInvoke.h"
#include "tools/drive/Client.h"
#include "tools/drive/Error.h"
#include "tools/drive/Json.h"
#include "tools/drive/Screen.h"

namespace drive {
namespace {

constexpr std::string_view kBlanks = " \t";

/// The words of a line.
class Words {
public:
    // Keeps views into the line, not copies, so the text must outlive this object. Runs of blanks
    // count as one. At the last word find_first_of gives npos: substr stops at the end of the
    // line, and the next search ends the loop.
    explicit Words(std::string_view line) : m_line(line) {
        for (std::size_t start = line.find_first_not_of(kBlanks); start != std::string_view::npos;) {
            const std::size_t end = line.find_first_of(kBlanks, start);
            m_vWords.push_back(line.substr(start, end - start));
            start = line.find_first_not_of(kBlanks, end);
        }
    }

    std::size_t size() const { return m_vWords.size(); }
    // Does not check the index. dispatch has compared the count with the command's form before a
    // do function reads its words.
    std::string_view operator[](std::size_t index) const { return m_vWords[index]; }

    template <class Number = int>
    Number number(std::size_t index) const {
        return parseNumber<Number>(m_vWords[index]);
    }

    bool flag(std::size_t index) const {
        // Strict on purpose of the forms that say 0|1: a word such as "yes" or "2" is an error,
        // not true.
        if (m_vWords[index] != "0" && m_vWords[index] != "1") throw Error(m_vWords[index], "is neither 0 nor 1");
        return m_vWords[index] == "1";
    }

    /// All that follows a word and one blank, as it stands.
    std::string_view after(std::size_t index) const {
        // Drops one blank and keeps the rest, so "type box  hi there" gives " hi there" for index
        // 1. When the line ends with the word, min keeps substr from starting past the end, and
        // the result is empty.
        const auto end = static_cast<std::size_t>(m_vWords[index].end() - m_line.begin());
        return m_line.substr(std::min(end + 1, m_line.size()));
    }

private:
    std::string_view m_line;
    std::vector<std::string_view> m_vWords;
};

Json describeNode(const engine::Node* node) {
    const engine::Rect rect = node->worldRect();
    return Json::object({{"name", Json::string(node->name())},
                         {"shown", Json::boolean(node->isShown())},
                         {"enabled", Json::boolean(node->isEnabled())},
                         {"text", Json::string(node->text())},
                         {"image", Json::string(node->imageName())},
                         {"rect", Json::array(std::vector{rect.x, rect.y, rect.width, rect.height}, Json::number)}});
}

Json describeCall(const JavaCall& call) {
    // The reply is a flat array, the method first and then its arguments. An argument is either an
    // int or a string, so std::get cannot fail once get_if has found no int.
    std::vector<Json> parts{Json::string(call.method)};
    for (const auto& argument : call.arguments) {
        const int* number = std::get_if<int>(&argument);
        parts.push_back(number ? Json::number(*number) : Json::string(std::get<std::string>(argument)));
    }
    return Json::array(parts);
}

Json describeScene(const Client& client) {
    return Json::object({{"scene", Json::number(client.scene())}});
}

Json doWait(Client& client, const Words& words) {
    client.wait(words.number<std::uint32_t>(1));
    return describeScene(client);
}

Json doUntil(Client& client, const Words& words) {
    // The time is the client's virtual time. The condition is tested before the first frame, so a
    // node that is already shown succeeds at once.
    if (!client.waitUntil([&] { return isShown(words[1]); }, words.number<std::uint32_t>(2))) {
        throw Error(words[1], "was not shown in time");
    }
    return describeScene(client);
}

Json doGet(Client&, const Words& words) {
    // An edit box has the name of the picture that it stands on, and is the one of the two that has something to say.
    const engine::Node& node = nodeAt(words[1]);
    // The cast gives null both when there is no child of that name and when it is not an edit box;
    // the node itself is described then.
    const engine::Node* box = dynamic_cast<const engine::EditBox*>(node.childByName(node.name()));
    return describeNode(box ? box : &node);
}

Json doTree(Client&, const Words&) {
    return Json::object({{"nodes", Json::array(shownNodes(), describeNode)}});
}

Json doHand(Client&, const Words&) {
    const uiCardList& hand = ownHand();
    // Gives the whole hand and the checked cards separately, so a caller can see what a pick has
    // changed.
    return Json::object({{"cards", Json::array(hand.getCards(), Json::number)},
                         {"selected", Json::array(hand.getCheckedCards(), Json::number)}});
}

Json doStore(Client& client, const Words& words) {
    return Json::object({{"value", Json::string(client.java().stored(words[1]))}});
}

Json doEvents(Client& client, const Words&) {
    return Json::object({{"sounds", Json::array(client.audio().takePlayed(), Json::string)},
                         {"java", Json::array(client.java().takeCalls(), describeCall)},
                         {"missing", Json::array(engine::takeMissing(), Json::string)}});
}

void doTap(Client&, const Words& words) {
    tap(words[1]);
}

void doType(Client&, const Words& words) {
    // Takes the text from the raw line, so blanks inside it survive; splitting it into words would
    // lose them.
    type(words[1], words.after(1));
}

void doPick(Client&, const Words& words) {
    uiCardList::Cards cards;
    // Word 0 is the command itself. With no further words the list stays empty and is passed to
    // pick like that.
    for (std::size_t index = 1; index < words.size(); ++index) cards.push_back(words.number<PokerDef::Card>(index));
    pick(cards);
}

void doShot(Client& client, const Words& words) {
    // Everything after the command is one file name, which may therefore contain blanks.
    client.shot(std::string(words.after(0)));
}

void doNotify(Client&, const Words& words) {
    MsgBoxInvoke::ButtonClickReturn(words.number(1), words.number(2));
}

void doPaid(Client&, const Words& words) {
    // The code from the line is passed on as the result of a recharge, as if the Java side had
    // reported it.
    MsgBoxInvoke::RechargeResultReturn(QX_NOTIFY_ID_RECHARGE, words.number(1), "");
}

void doNet(Client& client, const Words& words) {
    client.java().setNetwork(words.flag(1));
}

void doBackground(Client& client, const Words& words) {
    client.setBackground(words.flag(1));
}

void doEnter(Client& client, const Words& words) {
    client.enter(words.number(1));
}

// Wraps a function that returns nothing in one with the signature of Command::run. The function is
// a template argument, so each wrapper is an ordinary function whose address fits the constant
// table.
template <void (*act)(Client&, const Words&)>
Json silently(Client& client, const Words& words) {
    act(client, words);
    return Json::object();
}

struct Command {
    /// Its name and a word for each argument. A last word that ends in "..." stands for any number of them.
    std::string_view form;
    Json (*run)(Client&, const Words&);
};

// The forms serve three ends: the first word is the name to match, the number of words is the
// number required, and the text is the usage message. A changed form must keep step with the
// indexes that its function reads.
constexpr Command kCommands[] = {
    {"wait MS", doWait},
    {"until PATH MS", doUntil},
    {"get PATH", doGet},
    {"tree", doTree},
    {"tap PATH", silently<doTap>},
    {"type PATH TEXT...", silently<doType>},
    {"hand", doHand},
    {"pick BYTE...", silently<doPick>},
    {"shot FILE...", silently<doShot>},
    {"notify ID INDEX", silently<doNotify>},
    {"paid CODE", silently<doPaid>},
    {"net 0|1", silently<doNet>},
    {"background 0|1", silently<doBackground>},
    {"store KEY", doStore},
    {"events", doEvents},
    {"enter KIND", silently<doEnter>},
};

Json dispatch(Client& client, const Words& words) {
    // Has to come before the loop, which reads words[0].
    if (words.size() == 0) throw Error("the line is empty");

    for (const Command& command : kCommands) {
        // The form is split by the same class as the line, so the two counts can be compared
        // directly.
        const Words form(command.form);
        if (form[0] != words[0]) continue;

        // "until PATH MS" needs exactly three words. "type PATH TEXT..." has three too, but fits
        // from two upwards, since the open last word may stand for none.
        const bool fits = command.form.ends_with("...") ? words.size() + 1 >= form.size() : words.size() == form.size();
        if (!fits) throw Error("usage: " + std::string(command.form));
        return command.run(client, words);
    }
    throw Error(words[0], "is not a command");
}

}  // namespace

std::string runCommand(Client& client, std::string_view line) {
    // A line from a file with Windows line ends still carries its carriage return, which would
    // otherwise stick to the last word.
    if (line.ends_with('\r')) line.remove_suffix(1);
    try {
        // text() is called inside the try as well, so a standard exception raised while the reply
        // is written out also becomes an error object. The caller gets a JSON text either way and
        // can go on with the next line.
        return dispatch(client, Words(line)).text();
    } catch (const std::exception& error) {
        return Json::object({{"error", Json::string(error.what())}}).text();
    }
}

}  // namespace drive
