/*
 * Checks how settings are looked up: first in the writable folder's file, then in the packaged
 * one.
 */
#include <gtest/gtest.h>

#include "engine/base/Files.h"
#include "engine/base/TempFolder.h"
#include "runtime/util/Settings.h"

namespace {

TEST(Settings, TheWritableFileOverridesThePackagedOneKeyByKey) {
    const engine::TempFolder package;
    const engine::TempFolder writable;
    engine::Files::shared().configure(package.path(), writable.path());
    engine::writeFileAtomically(package.path() + "Settings.json", R"({"a": "1", "b": "2", "c": "3", "d": 4})");

    Settings::put(writable.path(), {{"a", "old"}, {"b", "kept"}});
    // A second put merges into the file, so "b" survives.
    Settings::put(writable.path(), {{"a", "new"}});
    EXPECT_EQ(Settings::get("a"), "new");
    EXPECT_EQ(Settings::get("b"), "kept");
    EXPECT_EQ(Settings::get("c"), "3");
    // The value is a number, not a string, and reads as empty.
    EXPECT_EQ(Settings::get("d"), "");

    // A file cut short is ignored, and the packaged value shows again.
    engine::writeFileAtomically(writable.path() + "Settings.json", R"({"a": "cut sho)");
    EXPECT_EQ(Settings::get("a"), "1");
}

}  // namespace
