// Shared set-up of the panel window tests: the start-up tables, a default record in a temporary
// program folder, cleared shared flags, and a fresh main window.
#pragma once

#include "link/Globals.h"
#include "link/Tables.h"
#include "panel/PanelState.h"
#include "panel/laststat/LastStatFile.h"
#include "panel/operations/ModeRefresh.h"
#include "panel/operations/PanelReset.h"
#include "panel/rules/ColorPatterns.h"
#include "panel/rules/EnableTable.h"
#include "panel/window/frmMain.h"
#include "platform/clock/Clock.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class PanelFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        panel::ResetSharedState();
        AppPath = dir.path() + QStringLiteral("/");
        InitBandData();
        InitLastStat(LastStat);
        f = std::make_unique<frmMain>();
    }
    void TearDown() override {
        f.reset();
        platform::clock::Reset();
    }

    // A channel of the bank.
    static void SetChannel(int page, int ch, double mhz, I2 mode, I2 delay, const QString& title) {
        MemoryChannel& c = LastStat.Pages[page].Channels[ch];
        c.Freq = mhz * 1e6;
        c.Mode = mode;
        c.Delay = delay;
        c.Title = title;
    }

    void Enter(PanelMode mode) { EnterPanelMode(*f, mode); }
    // The control's own Visible state, whether or not the window is shown yet.
    static bool Shown(const QWidget* w) { return !w->isHidden(); }

    QTemporaryDir dir;
    std::unique_ptr<frmMain> f;
};
