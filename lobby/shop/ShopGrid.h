#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/widgets/ScrollView.h"
#include "lobby/lists/ListPictures.h"

/// A shop's offers in three columns, each cell with its downloaded picture.
class ShopGrid {
public:
    /// Letters a new cell for the offer at that position, and returns the address of its picture.
    using Fill = std::function<std::string(engine::Node& cell, std::size_t position)>;
    using Tap = std::function<void(std::size_t position)>;

    /// The view holds the marks "Node_1" to "Node_3" of the columns. A cell is as high as its row.
    ShopGrid(engine::ScrollView& view, const engine::Node& pattern, ListPictures pictures, Tap tap)
        : m_view(view), m_pattern(pattern), m_pictures(std::move(pictures)), m_onClickedEvent(std::move(tap)) {}

    /// Takes the place of the cells that were there.
    void show(std::size_t count, const Fill& fill);

    engine::SpriteFrame picture(std::size_t position) const { return m_pictures.at(position); }

private:
    engine::Node& addCell(std::size_t position);

    engine::ScrollView& m_view;
    const engine::Node& m_pattern;
    ListPictures m_pictures;
    Tap m_onClickedEvent;
    std::vector<engine::Node*> m_vCells;
};
