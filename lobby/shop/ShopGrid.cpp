#include "lobby/shop/ShopGrid.h"

#include "runtime/util/GetFormatString.h"

namespace {

constexpr std::size_t kColumns = 3;

}  // namespace

void ShopGrid::show(std::size_t count, const Fill& fill) {
    for (engine::Node* cell : m_vCells) cell->removeFromParent();
    m_vCells.clear();
    const std::size_t rows = (count + kColumns - 1) / kColumns;
    m_view.setInnerSize({0, static_cast<float>(rows) * m_pattern.size().height});

    std::vector<ListPictures::Cell> pictures;
    for (std::size_t position = 0; position < count; ++position) {
        engine::Node& cell = addCell(position);
        pictures.push_back({fill(cell, position), cell.get<engine::Widget>("Image_exchange")});
    }
    m_pictures.show(pictures);
}

engine::Node& ShopGrid::addCell(std::size_t position) {
    engine::Node& cell = *m_vCells.emplace_back(&engine::addClone(m_view, m_pattern));
    cell.setName(GetFormatString("str_%d", position));
    cell.get<engine::Widget>("Button_bg").setClickCallback([this, position](engine::Widget&) {
        m_onClickedEvent(position);
    });

    const float x = m_view.get(GetFormatString("Node_%d", position % kColumns + 1)).position().x;
    const std::size_t row = position / kColumns;
    cell.setPlacement([&view = m_view, x, row](engine::Node& placed) {
        placed.setPosition({x, view.innerSize().height - static_cast<float>(row) * placed.size().height});
    });
    return cell;
}
