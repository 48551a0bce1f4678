#pragma once

#include <gmock/gmock.h>

#include "runtime/platform/MsgBoxInvoke.h"

class ListenerMethods : public MsgBoxListern {
public:
    virtual ~ListenerMethods() { MsgBoxInvoke::ReleaseListener(this); }

    MOCK_METHOD(void, OnMessageBoxNotify, (int, int), (override));
    MOCK_METHOD(void, OnRechargeResultNotify, (int, int, std::string_view), (override));
};

/// A listener to the Java side's reports that fails the test on any that it did not expect.
using MockListener = testing::StrictMock<ListenerMethods>;
