#pragma once

#include <string>
#include <vector>

#include "engine/widgets/Widget.h"

/// The downloaded pictures of a list's cells, by position. A picture is fetched once and kept for as long as the
/// lists that follow still name its address.
class ListPictures {
public:
    struct Cell {
        std::string address;
        engine::NodeRef<engine::Widget> image;
    };

    /// `filePattern` names a picture's file in the writable folder by its position. `loadingText` is hidden once every
    /// cell has its picture.
    ListPictures(std::string filePattern, std::string tag, engine::Node& loadingText)
        : m_strFilePattern(std::move(filePattern)), m_strTag(std::move(tag)), m_loadingText(loadingText) {}

    /// Fills the cells of a new list, at once or as their downloads finish.
    void show(const std::vector<Cell>& cells);

    /// Empty when there is no such position, or its picture has not arrived.
    engine::SpriteFrame at(std::size_t position) const;

private:
    struct Entry {
        Cell cell;
        engine::SpriteFrame picture;
    };

    void download(std::size_t position);
    void onDownloadComplete(std::size_t position, const std::string& body);
    void hideLoadingTextIfComplete();

    std::string m_strFilePattern;
    std::string m_strTag;
    engine::Node& m_loadingText;
    std::vector<Entry> m_vEntries;
    unsigned m_dwListSerial = 0;
};
