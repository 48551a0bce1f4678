/*
 * Keeps a lottery's pictures in the writable folder and downloads those that are not there yet.
 * fetchBoard splits the server's names, starts the missing downloads and remembers one callback.
 * Each download that ends, well or badly, leads to reportIfComplete, which looks at the folder
 * itself and calls back once the whole set is present. Prize pictures go their own way through
 * fetchPrize and belong to the node that asked for them.
 */
#include "lobby/activities/LotteryFiles.h"

#include <algorithm>
#include <utility>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/http/HttpClient.h"
#include "runtime/util/CBaseFunc.h"
#include "runtime/util/GetFormatString.h"

namespace {

// The order of the fields in the server's text. kNamePartCount has to stay last, since it serves
// as their number.
enum NamePart { kAddressPrefix, kActivityName, kCardSet, kNamePartCount };

constexpr char kBackgroundEnding[] = "_bg.png";
constexpr char kTurnSheetEnding[] = "_9.plist";
/// The back, the faces, and last the texture of the turning sheet.
constexpr std::uint32_t kCardPictures = 10;

std::string pathOf(const std::string& file) {
    return engine::Files::shared().writablePath() + file;
}

bool isPresent(const std::string& file) {
    return engine::Files::shared().find(pathOf(file)).has_value();
}

std::string cardFile(const std::string& cardSet, std::uint32_t number) {
    return GetFormatString("%s_%d.png", cardSet, number);
}

/// The file is written whole or not at all, since half of one would count as present for ever.
void download(const std::string& address, const std::string& file, engine::Node& owner, std::function<void()> over) {
    const auto arrived = [file, over = std::move(over)](const engine::HttpResponse& response) {
        if (response.succeeded) engine::writeFileAtomically(pathOf(file), response.body);
        over();
    };
    engine::HttpClient::shared().get({address, file}, owner, arrived);
}

}  // namespace

void LotteryFiles::fetchBoard(std::string_view names, std::function<void()> ready) {
    // Done before the names are examined, so that after a refusal no callback of an earlier board
    // is left waiting.
    stopWaiting();
    const std::vector<std::string> parts = CBaseFunc::stovs(names, "|");
    // The count is tested first, as the two names are then read by index. Both become part of a
    // path in the writable folder and so must be plain file names.
    if (parts.size() < kNamePartCount || !engine::isPlainFileName(parts[kActivityName]) ||
        !engine::isPlainFileName(parts[kCardSet])) {
        return engine::log("refused the lottery's file names \"{}\"", names);
    }
    m_strActivityName = parts[kActivityName];
    m_strCardSet = parts[kCardSet];
    m_ready = std::move(ready);

    for (const std::string& file : boardFiles()) {
        // Nothing is put between prefix and file name, so the prefix has to bring its own final
        // slash.
        if (!isPresent(file)) download(parts[kAddressPrefix] + file, file, m_owner, [this] { reportIfComplete(); });
    }
    // Needed when nothing had to be downloaded, as no download would then report.
    reportIfComplete();
}

void LotteryFiles::fetchPrize(std::uint32_t prizeId, const std::string& address, engine::Node& owner,
                              std::function<void(const std::string&)> done) {
    if (address.empty()) return done({});
    // The prize id alone names the file, so prize 7 is "_price7.png" and its address is not asked
    // again once that file exists.
    const std::string file = GetFormatString("_price%d.png", prizeId);
    if (isPresent(file)) return done(pathOf(file));
    download(address, file, owner, [file, done = std::move(done)] { done(isPresent(file) ? pathOf(file) : ""); });
}

std::string LotteryFiles::background() const {
    return pathOf(m_strActivityName + kBackgroundEnding);
}

std::string LotteryFiles::card(std::uint32_t number) const {
    return number < kCardPictures ? pathOf(cardFile(m_strCardSet, number)) : "";
}

std::string LotteryFiles::turnSheet() const {
    return pathOf(m_strCardSet + kTurnSheetEnding);
}

// For activity "a" and card set "s" these are a_bg.png, s_0.png to s_9.png and s_9.plist, 12 files
// in all.
std::vector<std::string> LotteryFiles::boardFiles() const {
    std::vector<std::string> files{m_strActivityName + kBackgroundEnding};
    for (std::uint32_t number = 0; number < kCardPictures; ++number) files.push_back(cardFile(m_strCardSet, number));
    files.push_back(m_strCardSet + kTurnSheetEnding);
    return files;
}

void LotteryFiles::reportIfComplete() {
    // The callback is taken out before it is called. It therefore runs once however many downloads
    // report, and it may itself start another fetchBoard without having its new callback wiped.
    if (m_ready && std::ranges::all_of(boardFiles(), isPresent)) std::exchange(m_ready, nullptr)();
}
