#pragma once

#include "engine/widgets/Slider.h"
#include "lobby/safebox/SafeBox.h"
#include "lobby/shell/LobbyPage.h"
#include "runtime/services/records/SafeBoxRecords.h"

/// The dialog that moves beans to and from the deposit. The server hears nothing of a move until it is confirmed.
class SafeBoxPage : public LobbyPage {
public:
    explicit SafeBoxPage(LobbyContext& context);

    void addRoutes(ClickRouter& router) override;
    void onConfig(std::string_view key, const std::string& value) override;

    void onRespGetBankInfoRestlt(const CMD_GP_UserBankInfoRep& reply);
    void onRespGetBankChargeRestlt(const CMD_GP_UserBankChargeRep& reply);

private:
    void open();
    void close();
    void valueChanged();
    void takeTyped(bool (SafeBox::*set)(SafeBox::Beans), const engine::EditBox& box);
    void RefrishBankPannel();
    void showAmounts();
    void confirm();

    engine::Node& m_dialog;
    engine::Node& m_panel;
    engine::Slider& m_slider;
    engine::EditBox& m_carriedBox;
    engine::EditBox& m_depositBox;
    int m_iBankReserve = 0;
    SafeBox m_box;
};
