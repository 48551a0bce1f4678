/*
 * Builds the lobby as one struct that owns the context, the shared helpers and the pages. Members
 * are constructed from top to bottom, and a page is handed the others it needs through its
 * constructor, so each has to stand below whatever it is given. Destruction runs the other way, so
 * what a page was handed outlives it.
 */
#pragma once

#include "lobby/account/RealNamePage.h"
#include "lobby/account/RegisterPage.h"
#include "lobby/account/UpgradePage.h"
#include "lobby/activities/ActivityPage.h"
#include "lobby/activities/LotteryPage.h"
#include "lobby/friends/InvitationPage.h"
#include "lobby/friends/RankingPage.h"
#include "lobby/help/FeedbackPage.h"
#include "lobby/help/HelpPage.h"
#include "lobby/help/UpdateBoxes.h"
#include "lobby/home/HomePage.h"
#include "lobby/home/RoomsPage.h"
#include "lobby/login/LoginPage.h"
#include "lobby/login/ResetPasswordPage.h"
#include "lobby/news/NoticePage.h"
#include "lobby/news/PopNoticePage.h"
#include "lobby/news/SpeakerPage.h"
#include "lobby/private/CreateRoomPage.h"
#include "lobby/private/PrivateRoomsPage.h"
#include "lobby/safebox/SafeBoxPage.h"
#include "lobby/settings/SettingsPage.h"
#include "lobby/shop/ExchangePage.h"
#include "lobby/shop/RechargePage.h"
#include "lobby/tasks/TaskPage.h"

/// Every page of the lobby. They are made, and hear their hooks, in this order; a page that works with another is
/// handed it.
struct LobbyPages {
    // Only the context takes the root. The initializers below build the rest from it, which is why
    // it has to stay the first member.
    explicit LobbyPages(uiBase& root) : context(root) {}

    LobbyContext context;
    TextChecks textChecks{context};

    // The way to a table
    LoginPage login{context};
    HomePage home{context};
    RoomsPage rooms{context};
    // One object goes to both of the private room pages, so that they work on the same terms.
    PrivateTerms privateTerms;
    PrivateRoomsPage privateRooms{context, rooms, privateTerms};
    CreateRoomPage createRoom{context, privateTerms};

    // Accounts
    AccountForms forms{context.root()};
    Availability availability{context, textChecks};
    SmsVerifier sms{context};
    // Resetting, registering and upgrading are all handed this page, so it precedes the three of
    // them.
    SwitchAccountPage switchAccount{context, login, forms};
    ResetPasswordPage resetPassword{context, login, switchAccount, sms};
    RealNamePage realName{context, forms};
    ModifyPage modify{context, login, availability};
    AccountPage account{context, login, home, modify, forms};
    RegisterPage registration{context, login, switchAccount, account, sms, availability};
    UpgradePage upgrade{context, login, switchAccount, home, forms, sms, availability};
    SettingsPage settings{context};

    // Beans
    SafeBoxPage safeBox{context};
    ExchangePage exchange{context};
    Checkout checkout{context, login};
    RechargePage recharge{context, checkout};
    // Signing in, sharing and the tasks are handed this page. The tasks also take the other two,
    // and so come last.
    AwardPage awards{context};
    SignInPage signIn{context, awards};
    SharePage sharing{context, awards};
    TaskPage tasks{context, rooms, awards, signIn, sharing};

    // News and activities
    PopNoticePage popNotice{context, sharing};
    NoticePage notices{context};
    SpeakerPage speaker{context, textChecks};
    LotteryPage lottery{context};
    ActivityPage activities{context, lottery};

    // Help, friends and updates
    FeedbackPage feedback{context};
    HelpPage help{context, feedback};
    RankingPage ranking{context};
    InvitationPage invitation{context};
    UpdateBoxes updates{context};
};
