#pragma once

#include "lobby/home/HomePage.h"
#include "lobby/home/RoomsPage.h"
#include "lobby/login/LoginPage.h"
#include "lobby/tasks/SharePage.h"

/// Every page of the lobby. They are made, and hear their hooks, in this order; a page that works with another is
/// handed it.
struct LobbyPages {
    explicit LobbyPages(uiBase& root) : context(root) {}

    LobbyContext context;

    // The way to a table
    LoginPage login{context};
    HomePage home{context};
    RoomsPage rooms{context};

    // Accounts

    // Beans
    SharePage sharing{context};

    // News and activities

    // Help, friends and updates
};
