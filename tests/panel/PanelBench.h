// A started main window in a temporary program folder, with emulated receivers or missing devices
// on COM1 to COM4, the manual clock, and system message boxes recorded instead of shown.
#pragma once

#include "emulator/Install.h"
#include "link/AppPath.h"
#include "link/CommPort.h"
#include "link/Globals.h"
#include "link/PanelHooks.h"
#include "link/Session.h"
#include "link/Tables.h"
#include "link/windows/WindowServices.h"
#include "panel/PanelState.h"
#include "panel/laststat/LastStatFile.h"
#include "panel/operations/PanelReset.h"
#include "panel/operations/ScanOps.h"
#include "panel/operations/ScanOpsInstall.h"
#include "panel/operations/StartUp.h"
#include "panel/operations/StartUpNotices.h"
#include "panel/window/PanelTimers.h"
#include "panel/window/frmMain.h"
#include "platform/clock/Clock.h"

#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

class PanelBench : public ::testing::Test {
protected:
    // Which ports hold an emulated receiver; the others name a device that does not exist.
    void UsePorts(std::initializer_list<int> emulated) {
        for (int n = 1; n <= 4; ++n) {
            const std::string var = "TARNVALE_COM" + std::to_string(n);
            setenv(var.c_str(), "/nonexistent/tarnvale-no-port", 1);
        }
        for (int n : emulated) {
            const std::string var = "TARNVALE_COM" + std::to_string(n);
            setenv(var.c_str(), "emulator", 1);
            rx(n).power = false;
        }
    }

    // The reset of every layer the test uses; benches of the windows above override it.
    virtual void ResetLayers() { panel::ResetSharedState(); }

    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        ResetLayers();
        setenv("TARNVALE_HOME", home.path().toLocal8Bit().constData(), 1);
        emulator::Install();
        platform::clock::SetManual(true);
        // The bench runs without the control library: the buttons' notice is kept apart.
        SetSystemMessageSink([this](const QString& text, MessageIcon) {
            (text.startsWith(HotAreaNoticeLead) ? hotAreaNotices : messages).push_back(text);
        });
        InstanceCaption = QStringLiteral("Tarnvale test %1").arg(getpid());
        UsePorts({});
    }

    void TearDown() override {
        window.reset();
        CloseCommPort();
        ResetLayers();
        for (int n = 1; n <= 4; ++n)
            unsetenv(("TARNVALE_COM" + std::to_string(n)).c_str());
        unsetenv("TARNVALE_HOME");
    }

    emulator::Receiver& rx(int port) { return emulator::ReceiverOn(port); }

    // Writes a record into the program folder before the start; edit starts from the defaults.
    void StoreRecord(const std::function<void(LastStatData&)>& edit) {
        setenv("TARNVALE_HOME", home.path().toLocal8Bit().constData(), 1);
        InitAppPath();
        InitBandData(); // the default bands go into the record
        LastStatData record;
        InitLastStat(record);
        edit(record);
        LastStat = record;
        ASSERT_TRUE(SaveLastStat());
        LastStat = LastStatData{};
    }

    LastStatData StoredRecord() {
        LastStatData record;
        EXPECT_TRUE(ReadLastStat(record));
        return record;
    }

    bool Start() {
        window = std::make_unique<frmMain>();
        AttachMainWindow(*window);
        InstallScanOps();
        return FormLoad(*window);
    }

    // The receiver on COM1, the panel started in direct tune (or the mode the edit stores), with
    // the status poll left to the test and the receiver's log emptied.
    void StartPanel(const std::function<void(LastStatData&)>& edit = {}) {
        StoreRecord([&](LastStatData& r) {
            r.RestoreMode = ModeDirectTune;
            r.DirectTunePos = {162'550'000, ModeNFM, 3};
            if (edit)
                edit(r);
        });
        UsePorts({1});
        ASSERT_TRUE(Start());
        QObject::disconnect(PanelTimers().CtmrChkScannerStatus, &QTimer::timeout, nullptr, nullptr);
        rx(1).ClearLog();
    }

    QTemporaryDir home;
    std::unique_ptr<frmMain> window;
    std::vector<QString> messages;
    std::vector<QString> hotAreaNotices;
};
