/*
 * Wraps a table's `IGame` and forwards every call with its arguments unchanged. For all but the
 * two connection results it first runs a callback, so whoever owns the table can note that the
 * server has spoken.
 */
#pragma once

#include <functional>

#include "runtime/session/IGame.h"

/// Stands between the game connection and the table, so that whatever the server says, the table first hears that
/// it said something. What the connection itself reports passes straight through.
class GameEar final : public IGame {
public:
    // Only a reference to the table is kept, so the table must outlive this object. `heard` must
    // hold a function, since calling an empty `std::function` throws.
    GameEar(IGame& table, std::function<void()> heard) : m_table(table), m_heard(std::move(heard)) {}

    void OnRespConnectGame(int code, const std::string& text) override { m_table.OnRespConnectGame(code, text); }
    void OnRespReConnectGame(int code, const std::string& text) override { m_table.OnRespReConnectGame(code, text); }

    void OnRespStartGame(int code, const std::string& text) override {
        // Runs before the table handles the message, here and in the methods below, so whatever
        // the table does in answer comes after the note. A method added here for another server
        // message needs the same order.
        m_heard();
        m_table.OnRespStartGame(code, text);
    }
    void OnRepSystemMessage(int type, const std::string& text, int length) override {
        m_heard();
        m_table.OnRepSystemMessage(type, text, length);
    }
    void OnRespUserCome(const tagUserInfoHead& user) override {
        m_heard();
        m_table.OnRespUserCome(user);
    }
    void OnRespUserStatus(const CMD_GR_UserStatus& status) override {
        m_heard();
        m_table.OnRespUserStatus(status);
    }
    void OnRespUserFromGame(std::uint16_t sub, Payload payload) override {
        m_heard();
        m_table.OnRespUserFromGame(sub, payload);
    }
    void OnRespGame(std::uint16_t sub, Payload payload) override {
        m_heard();
        m_table.OnRespGame(sub, payload);
    }
    void OnRespFrame(std::uint16_t sub, Payload payload) override {
        m_heard();
        m_table.OnRespFrame(sub, payload);
    }
    void OnRespUserSpeakMsg(std::uint16_t type, const std::string& text) override {
        m_heard();
        m_table.OnRespUserSpeakMsg(type, text);
    }

private:
    IGame& m_table;
    std::function<void()> m_heard;
};
