/*
 * Gives a test the shared director with a fresh scene in it, and moves time on frame by frame
 * through play().
 */
#pragma once

#include <gmock/gmock.h>

#include <cmath>

#include "engine/base/Files.h"
#include "engine/base/TempFolder.h"
#include "engine/scene/Director.h"
#include "runtime/platform/MemoryJava.h"

/// An empty running scene, with the built package behind it and the Java side in memory.
class OnScreen : public testing::Test {
protected:
    OnScreen() {
        engine::Files::shared().configure(engine::packageBesideProgram(), m_writable.path());
        m_director.replaceScene(std::make_unique<engine::Scene>());
        // Puts the new scene in place, so that scene() has one to return when the derived fixture
        // is built.
        m_director.step();
    }

    ~OnScreen() override {
        // The members are destroyed after this body, so the last step still has the folder and the
        // Java side.
        m_director.end();
        m_director.step();
    }

    engine::Scene& scene() const { return *m_director.runningScene(); }
    engine::TouchDispatcher& finger() const { return m_director.touches(); }

    void play(double seconds) const {
        // Rounded, because a quotient just under a whole number would otherwise lose a frame.
        for (long frame = std::lround(seconds / engine::kFrameSeconds); frame > 0; --frame) m_director.step();
    }

    engine::Director& m_director = engine::Director::shared();
    engine::TempFolder m_writable;
    MemoryJava m_java;
};
