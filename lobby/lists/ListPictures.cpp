/*
 * Fills the cells of a list with pictures, reusing those already held and downloading the rest.
 * Each new list replaces the entries and raises m_dwListSerial, and a finished download finds its
 * entry by position, provided that the serial is still the same. The picture is then written to
 * disk, cached as a texture and set on its cell.
 */
#include "lobby/lists/ListPictures.h"

#include <algorithm>
#include <utility>

#include "engine/base/Files.h"
#include "engine/graphics/TextureCache.h"
#include "engine/http/HttpClient.h"
#include "runtime/util/GetFormatString.h"

void ListPictures::show(const std::vector<Cell>& cells) {
    ++m_dwListSerial;
    const std::vector<Entry> earlier = std::exchange(m_vEntries, {});
    for (const Cell& cell : cells) {
        // Only pictures that have arrived are carried over. Two cells of the new list that share
        // an address not yet held are downloaded separately.
        const auto known = std::ranges::find_if(
            earlier, [&](const Entry& entry) { return entry.picture && entry.cell.address == cell.address; });
        const Entry& entry =
            m_vEntries.emplace_back(Entry{cell, known != earlier.end() ? known->picture : engine::SpriteFrame{}});
        if (cell.image) cell.image->setFrame(entry.picture);
        if (!entry.picture) download(m_vEntries.size() - 1);
    }
    hideLoadingTextIfComplete();
}

engine::SpriteFrame ListPictures::at(std::size_t position) const {
    return position < m_vEntries.size() ? m_vEntries[position].picture : engine::SpriteFrame{};
}

void ListPictures::download(std::size_t position) {
    // A position means nothing in a later list, so an answer requested under serial 3 is dropped
    // once the serial is 4.
    const auto arrived = [this, position, serial = m_dwListSerial](const engine::HttpResponse& response) {
        if (response.succeeded && serial == m_dwListSerial) onDownloadComplete(position, response.body);
    };
    engine::HttpClient::shared().get({m_vEntries[position].cell.address, m_strTag}, m_loadingText, arrived);
}

void ListPictures::onDownloadComplete(std::size_t position, const std::string& body) {
    const std::string file = engine::Files::shared().writablePath() + GetFormatString(m_strFilePattern, position);
    engine::writeFileAtomically(file, body);

    Entry& entry = m_vEntries[position];
    entry.picture = engine::SpriteFrame::whole(file, engine::TextureCache::shared().addFromMemory(file, body));
    if (entry.cell.image) entry.cell.image->setFrame(entry.picture);
    hideLoadingTextIfComplete();
}

void ListPictures::hideLoadingTextIfComplete() {
    const auto hasPicture = [](const Entry& entry) { return static_cast<bool>(entry.picture); };
    // A failed download leaves its entry empty, and the text then stays as it is, as it does for
    // an empty list.
    if (!m_vEntries.empty() && std::ranges::all_of(m_vEntries, hasPicture)) m_loadingText.setVisible(false);
}
