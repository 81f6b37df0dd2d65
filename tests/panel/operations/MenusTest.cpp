// The menus, Ctrl shortcuts, top row and list rows of the started panel: the held-shortcut guard,
// the press state shared with the hot areas, pause time, pattern, guide, All Clear, the
// frequency-database program and the programmable scan preferences' reset of the scan position.
#include "tests/panel/ButtonBench.h"

#include "link/FreqRules.h"
#include "link/windows/HelpTopic.h"
#include "link/windows/frmMsgDialog.h"
#include "link/windows/frmVersion.h"
#include "panel/operations/FreqSearch.h"
#include "panel/operations/Menus.h"
#include "panel/window/frmPicture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>

namespace {

using Commands = std::vector<std::string>;

// Leaves the record as the bench supplies it, which starts the panel in a tune mode: there Ctrl+L
// sends an ATF command on each press instead of a scan command.
void DirectTuneRecord(LastStatData&) {}

// Two pages with one channel each, both selected, so the panel starts in a running memory scan.
// With page 1 still selected, a test can take page 2 out of the scan and put it back.
void MemoryScanRecord(LastStatData& r) {
    r.RestoreMode = ModeMemScanRun;
    r.ScanKind = ModeMemScanRun;
    r.Pages[1].Channels[1] = {151'000'000, ModeNFM, 0, QString()};
    r.Pages[2].Channels[1] = {152'000'000, ModeNFM, 0, QString()};
    r.PageSelected[1] = r.PageSelected[2] = 1;
    r.ScanPos.MemScanPage = 1;
    r.ScanPos.MemScanChannel = 1;
}

// Adds held and released Ctrl shortcuts to the bench. Presses and releases are separate calls
// because the guard under test lasts from the first press until the key comes up, so a test that
// leaves out LetGo leaves the key held.
class MenusTest : public ButtonBench {
protected:
    // Ctrl with a letter pressed n times without a release, as a held key repeats.
    void HoldCtrl(Qt::Key key, int n) {
        for (int i = 0; i < n; ++i)
            QTest::keyPress(Handle(), key, Qt::ControlModifier);
    }
    void LetGo(Qt::Key key) { QTest::keyRelease(Handle(), key, Qt::ControlModifier); }
};

// Ctrl+S toggles between scan and tune, so a repeat that slipped through would show twice: as a
// second command and as a mode back in scan. Five presses must give one AJ00 and end in the tune
// mode.
TEST_F(MenusTest, CtrlSHeldActsOnceUntilReleased) {
    Open(MemoryScanRecord);
    HoldCtrl(Qt::Key_S, 5);
    EXPECT_EQ(Sent(), Commands{"AJ00"});
    EXPECT_EQ(CurPanelMode, ModeMemoryTune);
    // The guard's value depends on the shortcut held: Ctrl+S leaves 2 here, while Ctrl+L leaves 1
    // in the test further down. Zero means that neither is held.
    EXPECT_EQ(KeyRepeatGuard, 2);
    LetGo(Qt::Key_S);
    EXPECT_EQ(KeyRepeatGuard, 0);
    HoldCtrl(Qt::Key_S, 1);
    // Sent() keeps adding up since Open, so the 2 is the AJ00 from the held key plus one command
    // from the new press.
    EXPECT_EQ(Sent().size(), 2u) << "pressed again, it acts again";
    EXPECT_TRUE(IsScanMode(CurPanelMode));
    LetGo(Qt::Key_S);
}

// Ctrl+S held from before the end of the start-up. The X server sends each repeat as a release and
// a press at the same time; when the program was busy the release is not marked as a repeat, and
// such a release must not count as the key coming up. The events go to the window as the window
// system hands them on, each press's shortcut then acting as Qt's shortcut map makes it act.
TEST_F(MenusTest, CtrlSHeldAcrossTheEndOfTheStartUpActsOnceWhateverItsRepeatsAreMarked) {
    // Builds the key event by hand so that the test chooses both its timestamp and its repeat
    // mark, the two things that tell a repeat from a real release here. sendEvent delivers it
    // before returning, so the event can live on the stack.
    const auto key = [this](QEvent::Type type, quint64 time, bool autoRepeat) {
        QKeyEvent e(type, Qt::Key_S, Qt::ControlModifier, QString(), autoRepeat);
        e.setTimestamp(time);
        QCoreApplication::sendEvent(window.get(), &e);
    };
    // An event sent straight to the window does not pass through Qt's shortcut map, so the action
    // is triggered by hand. The ShortcutOverride goes first because the window must have seen the
    // key before the action asks whether it is a repeat.
    const auto press = [&](quint64 time, bool autoRepeat) {
        key(QEvent::ShortcutOverride, time, autoRepeat);
        window->CmnuOperationsScan->trigger();
    };
    // The steps of the start are written out instead of calling Open, because the first key event
    // has to arrive after the window exists but before FormLoad runs.
    StoreRecord(MemoryScanRecord);
    UsePorts({1});
    window = std::make_unique<frmMain>();
    AttachMainWindow(*window);
    InstallScanOps();
    // The null signal receiver and slot match every connection of the poll timer's timeout, so its
    // ticks run nothing and cannot add commands between the key events.
    QObject::disconnect(PanelTimers().CtmrChkScannerStatus, &QTimer::timeout, nullptr, nullptr);
    // The key goes down while the panel starts, its window not yet in front: no shortcut acts.
    key(QEvent::ShortcutOverride, 1000, false);
    ASSERT_TRUE(FormLoad(*window));
    ASSERT_EQ(CurPanelMode, ModeMemScanRun);
    // Drops what the start-up sent, so that the comparison below sees just the commands caused by
    // the key.
    Mark();
    // Its repeats, 40 ms apart, their releases marked or not.
    quint64 time = 1500;
    for (int i = 0; i < 12; ++i, time += 40) {
        // Marks the pairs 1, 4, 7 and 10 as repeats and leaves the other eight unmarked, so marked
        // and unmarked releases follow each other in both orders. Each release has the same
        // timestamp as the press after it.
        const bool marked = i % 3 == 1;
        key(QEvent::KeyRelease, time, marked);
        press(time, marked);
    }
    EXPECT_EQ(Sent(), Commands{"AJ00"});
    EXPECT_EQ(CurPanelMode, ModeMemoryTune);
    // Let go, and pressed again later: it acts again.
    key(QEvent::KeyRelease, time + 100, false);
    // The loop leaves time at 1500 + 12 * 40 = 1980, so the last press was at 1940 and this
    // release came at 2080. No press shares its timestamp, and the guard has to open.
    EXPECT_EQ(KeyRepeatGuard, 0);
    press(time + 300, false);
    EXPECT_EQ(Sent().size(), 2u);
    EXPECT_TRUE(IsScanMode(CurPanelMode));
}

// Stepping is meant to repeat with the held key, while in a scan the same shortcut sends AS1 and
// must act once. The same four presses therefore give four commands in the first half and one in
// the second.
TEST_F(MenusTest, CtrlLHeldStepsOnEveryRepeatInATuneModeAndOnceInAScan) {
    Open(DirectTuneRecord);
    HoldCtrl(Qt::Key_L, 4);
    ASSERT_EQ(Sent().size(), 4u);
    for (const std::string& c : Sent())
        EXPECT_EQ(c.substr(0, 3), "ATF");
    // The guard is set even though all four presses acted: it records that the key is down, and
    // the mode decides whether a repeat is let through.
    EXPECT_EQ(KeyRepeatGuard, 1);
    LetGo(Qt::Key_L);

    Open(MemoryScanRecord);
    HoldCtrl(Qt::Key_L, 4);
    EXPECT_EQ(Sent(), Commands{"AS1"});
    LetGo(Qt::Key_L);
}

// The guard reacts to the exact combination. Ctrl+Shift+S must not count as Ctrl+S, and Ctrl+A is
// no guarded shortcut, so neither sets it nor sends a command.
TEST_F(MenusTest, OtherShiftStatesAndKeysLeaveTheGuardAlone) {
    Open(MemoryScanRecord);
    QTest::keyPress(Handle(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(KeyRepeatGuard, 0);
    QTest::keyPress(Handle(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(KeyRepeatGuard, 0);
    EXPECT_EQ(Sent(), Commands{});
}

// Triggering the action without a key event is what a mouse choice amounts to. The guard stays 0,
// so the second choice is not taken for a repeat: the first stops the scan with AJ00 and the
// second starts it again with AJ01.
TEST_F(MenusTest, AnItemChosenWithTheMouseActsEveryTime) {
    Open(MemoryScanRecord);
    f().CmnuOperationsScan->trigger();
    f().CmnuOperationsScan->trigger();
    EXPECT_EQ(KeyRepeatGuard, 0);
    const Commands sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], "AJ00");
    EXPECT_EQ(sent[1].substr(0, 4), "AJ01");
}

// While a hot-area button is held the Operations items, the top row and the number buttons do
// nothing; the tune and preference entries still open their windows.
TEST_F(MenusTest, AHeldButtonBlocksOperationsAndTopRowButNotWindows) {
    std::vector<std::string> opened;
    Open(MemoryScanRecord);
    // Recorders take the place of the windows, so nothing opens on the screen. The requested tab
    // is read at the moment of the call, which ties each entry to the item that caused it.
    PanelWindows().Tune = [&] { opened.push_back("tune " + std::to_string(TuneTabRequest)); };
    PanelWindows().SkipPref = [&] { opened.push_back("skip"); };
    Press(ButtonScan, {19, 19});
    ASSERT_TRUE(f().ButtonHeld);
    for (QAction* a : {f().CmnuOperationsPower, f().CmnuOperationsPlus, f().CmnuOperationsPriority})
        a->trigger();
    f().CsscPrgScan->click();
    f().CsscTune->click();
    f().CsscNo[2]->click();
    EXPECT_EQ(Sent(), Commands{});
    // A click on number button 2 that got through would have taken page 2 out of the scan, which
    // the command list alone might not show.
    EXPECT_EQ(LastStat.PageSelected[2], 1);
    EXPECT_EQ(opened, std::vector<std::string>{});
    f().CmnuOperationsTuneDirect->trigger();
    f().CmnuPrefSkipFreq->trigger();
    // Only the menu entry left a tune request, with tab 0. The top row's Tune button asks for tab
    // 3, so a click on it that got through would show as "tune 3".
    EXPECT_EQ(opened, (std::vector<std::string>{"tune 0", "skip"}));
    Release(ButtonScan, {19, 19});
    // Letting go at the point of the press completes the button's click. The AJ00 shows that the
    // blocked items and the opened windows did not cancel the hold.
    EXPECT_EQ(Sent(), Commands{"AJ00"});
}

// The button of the scan kind already running must neither send a command nor change the mode. The
// second half pins which tab each way of opening the tune window asks for: 3 from the top row, 1
// for preset, 2 for intel.
TEST_F(MenusTest, TopRowStartsAnotherScanKindButNotTheOneRunning) {
    Open(MemoryScanRecord);
    f().CsscMemScan->click();
    EXPECT_EQ(Sent(), Commands{});
    EXPECT_EQ(CurPanelMode, ModeMemScanRun);

    std::vector<int> tabs;
    Open(DirectTuneRecord);
    PanelWindows().Tune = [&] { tabs.push_back(TuneTabRequest); };
    f().CsscTune->click();
    f().CmnuOperationsTunePreset->trigger();
    f().CmnuOperationsTuneIntel->trigger();
    EXPECT_EQ(tabs, (std::vector<int>{3, 1, 2}));
}

TEST_F(MenusTest, ListTitlesActOnTheLeftButtonOnly) {
    Open(MemoryScanRecord);
    ASSERT_TRUE(f().CsscNo[2]->isVisible());
    PanelLabel* title = f().ClblTitle[2];
    // The click is sent to the window's handle, so the point inside the title has to be converted
    // to window coordinates first. The right button is noted as 2 but must leave the page's
    // selection alone.
    QTest::mouseClick(Handle(), Qt::RightButton, {}, title->mapTo(window.get(), QPoint(20, 5)));
    EXPECT_EQ(f().TitleMouseButton, 2);
    EXPECT_EQ(LastStat.PageSelected[2], 1);
    QTest::mouseClick(Handle(), Qt::LeftButton, {}, title->mapTo(window.get(), QPoint(20, 5)));
    EXPECT_EQ(f().TitleMouseButton, 1);
    EXPECT_EQ(LastStat.PageSelected[2], 0) << "the page left the scan's selection";
    EXPECT_EQ(QApplication::focusWidget(), f().CsscNo[2]);
    f().CsscNo[2]->click();
    EXPECT_EQ(LastStat.PageSelected[2], 1);
    // The page is selected again before this, so one toggle ends at 0. Counting both presses of
    // the double click would toggle twice and end at 1.
    QTest::mouseDClick(Handle(), Qt::LeftButton, {}, title->mapTo(window.get(), QPoint(20, 5)));
    EXPECT_EQ(LastStat.PageSelected[2], 0) << "a double click is one click";
}

TEST_F(MenusTest, AllClearSendsOnlyAfterOk) {
    Open(DirectTuneRecord);
    f().CmnuOptAllClearMem->trigger();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0], QStringLiteral("Are you sure you want to delete all memories programmed in receiver?"));
    EXPECT_EQ(MsgRequest.Buttons, MsgOKCancel);
    EXPECT_EQ(MsgRequest.Icon, MsgIconQuestion);
    // The second of the OK and Cancel buttons is the default, so pressing Enter without reading
    // the question deletes nothing.
    EXPECT_EQ(MsgRequest.DefaultButton, MsgDefault2);
    f().CmnuOptAllClearSkip->trigger();
    EXPECT_EQ(dialogs.back(),
              QStringLiteral("Are you sure you want to delete all skip frequencies programmed in receiver?"));
    EXPECT_EQ(Sent(), (Commands{"AA0", "AA1"}));

    // In Power Off Mode the receiver is switched on around the command.
    f().CmnuOperationsPower->trigger();
    ASSERT_EQ(CurPanelMode, ModePowerOff);
    Mark();
    f().CmnuOptAllClearSkip->trigger();
    // The receiver is off, so the command needs AP1 before it, and the closing AP0 puts it back as
    // it was. The order matters as much as the content.
    EXPECT_EQ(Sent(), (Commands{"AP1", "AA1", "AP0"}));

    Mark();
    answerCancel = true;
    f().CmnuOptAllClearMem->trigger();
    f().CmnuOptAllClearSkip->trigger();
    // Mark starts the list of dialogs anew as well, so the 2 counts just the two cancelled
    // questions. The panel is still in Power Off Mode: a cancel must not even send the AP1.
    EXPECT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(Sent(), Commands{});
}

TEST_F(MenusTest, HelpAndVersionItemsOpenTheirWindows) {
    Open(DirectTuneRecord);
    bool versionShown = false;
    // The version window is modal, so trigger() does not return until it is closed. The closing
    // step is queued beforehand and runs in the window's own event loop; queued afterwards, it
    // would never be reached.
    QTimer::singleShot(0, [&] {
        if (auto* v = qobject_cast<frmVersion*>(QApplication::activeModalWidget())) {
            versionShown = true;
            v->CcmdOk->click();
        }
    });
    f().CmnuHelpVerInfo->trigger();
    EXPECT_TRUE(versionShown);

    const auto helpWindow = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("HelpWindow") && w->isVisible())
                return w;
        // The cast gives both return statements the type QWidget*, which the lambda's deduced
        // return type requires.
        return static_cast<QWidget*>(nullptr);
    };
    f().CmnuHelpContents->trigger();
    QWidget* help = helpWindow();
    ASSERT_NE(help, nullptr);
    // Closed so that the next lookup, which accepts visible windows only, can find a help window
    // only if the key word item has shown one.
    help->close();
    f().CmnuHelpKeyWord->trigger();
    EXPECT_NE(helpWindow(), nullptr);
    EXPECT_EQ(MainHelpDialog().HelpCommand, platform::help::HelpCommandKey);
    EXPECT_TRUE(MainHelpDialog().HelpKey.isEmpty());
    if (QWidget* w = helpWindow())
        w->close();
}

TEST_F(MenusTest, PauseTimeSendsOnlyForTheOtherEntry) {
    Open(DirectTuneRecord);
    ASSERT_TRUE(f().CmnuPrefPauseUSS->isChecked());
    f().CmnuPrefPauseUSS->trigger();
    EXPECT_EQ(Sent(), Commands{});
    EXPECT_TRUE(f().CmnuPrefPauseUSS->isChecked()) << "the chosen entry stays checked";
    f().CmnuPrefPause5sec->trigger();
    EXPECT_EQ(Sent(), Commands{"AF1"});
    EXPECT_EQ(LastStat.PauseTime, 1);
    EXPECT_TRUE(f().CmnuPrefPause5sec->isChecked());
    EXPECT_FALSE(f().CmnuPrefPauseUSS->isChecked());
    // Equal cache keys mean the very same picture, so this checks that the icon is the five-second
    // one drawn for the current pattern, without comparing pixels.
    EXPECT_EQ(f().CimgPauseIcon->PictureKey(), f().Picture().CimgPauseIcon5Sec(LastStat.Pattern).cacheKey());
    f().CmnuPrefPauseUSS->trigger();
    EXPECT_EQ(Sent(), (Commands{"AF1", "AF0"}));
    EXPECT_EQ(LastStat.PauseTime, 0);
}

TEST_F(MenusTest, PatternAndGuideFollowTheRecord) {
    Open(DirectTuneRecord);
    const int first = LastStat.Pattern;
    // Picks a pattern sure to differ from the current one: 2, or 3 when 2 is already shown. The
    // test thus does not depend on which pattern the record starts with.
    const int other = first == 2 ? 3 : 2;
    const qint64 before = f().Surface->Picture().cacheKey();
    f().CmnuViewPat[static_cast<std::size_t>(first)]->trigger();
    EXPECT_EQ(f().Surface->Picture().cacheKey(), before) << "the pattern shown is not drawn again";
    EXPECT_TRUE(f().CmnuViewPat[static_cast<std::size_t>(first)]->isChecked());
    f().CmnuViewPat[static_cast<std::size_t>(other)]->trigger();
    EXPECT_EQ(LastStat.Pattern, other);
    EXPECT_NE(f().Surface->Picture().cacheKey(), before);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(f().CmnuViewPat[static_cast<std::size_t>(i)]->isChecked(), i == other) << i;

    const bool guide = LastStat.Guide == 1;
    f().CmnuViewGuide->trigger();
    EXPECT_EQ(LastStat.Guide == 1, !guide);
    EXPECT_EQ(f().CmnuViewGuide->isChecked(), !guide);
    // The hint follows the guide: if it was on at first, it is off now and the hint text must be
    // empty, so isEmpty() equals the old value. After the second toggle the relation is reversed.
    EXPECT_EQ(f().QuarnAreaScan.HintText().isEmpty(), guide);
    f().CmnuViewGuide->trigger();
    EXPECT_EQ(LastStat.Guide == 1, guide);
    EXPECT_EQ(f().QuarnAreaScan.HintText().isEmpty(), !guide);
}

TEST_F(MenusTest, FrequencySearchTriesTheStoredPathThenThePickedOne) {
    struct Case {
        const char* what;
        QString stored;
        bool runs;                      // whether a run of a path naming the program succeeds
        std::vector<QString> picks;     // what the dialog answers, in turn; empty text: cancel
        std::vector<QString> ran;       // the paths run
        int dialogs;
        QString remembered;
    };
    const QString prog = QStringLiteral("/opt/db/lumdexer.exe");
    const Case cases[] = {
        {"blank: the dialog at once, cancelled", QStringLiteral("   "), true, {QString()}, {}, 1, QString()},
        {"stored and started", QStringLiteral("  /opt/db/lumdexer.exe "), true, {}, {prog}, 0, prog},
        {"capitals are the same name", QStringLiteral("/opt/db/LUMDEXER.EXE"), true, {}, {QStringLiteral("/opt/db/LUMDEXER.EXE")}, 0,
         QStringLiteral("/opt/db/LUMDEXER.EXE")},
        {"another program is never run", QStringLiteral("/bin/sh"), true, {QString()}, {}, 1, QString()},
        {"a failed start leads to the dialog", prog, false, {QStringLiteral("/mnt/cd/lumdexer.exe"), QString()},
         {prog, QStringLiteral("/mnt/cd/lumdexer.exe")}, 2, QString()},
        {"a picked file of another name asks again", QString(), true,
         {QStringLiteral("/mnt/cd/other.exe"), QStringLiteral("/mnt/cd/lumdexer.exe")},
         {QStringLiteral("/mnt/cd/lumdexer.exe")}, 2, QStringLiteral("/mnt/cd/lumdexer.exe")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<QString> ran;
        std::size_t asked = 0;
        const QString remembered = FreqSearchLoop(
            c.stored,
            [&](const QString& path) {
                ran.push_back(path);
                return c.runs;
            },
            [&](QString& path) {
                // Running out of scripted answers counts as a cancel. A loop that asks too often
                // therefore still ends, and shows up as a wrong dialog count rather than reading
                // past the list.
                if (asked >= c.picks.size() || c.picks[asked].isEmpty()) {
                    ++asked;
                    return false;
                }
                path = c.picks[asked++];
                return true;
            });
        EXPECT_EQ(ran, c.ran);
        EXPECT_EQ(static_cast<int>(asked), c.dialogs);
        EXPECT_EQ(remembered, c.remembered);
    }
}

// The menu item with nothing stored: the file dialog at once; choosing the program there starts it
// and remembers its path, cancelling stores nothing.
TEST_F(MenusTest, FrequencySearchAsksForTheProgramAndRemembersTheOneStarted) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString program = tmp.path() + QStringLiteral("/Lumdexer.EXE");
    QFile script(program);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nexit 0\n");
    script.close();
    // The owner's execute permission is needed for the start to succeed; without it the third
    // trigger below would bring up the dialog again.
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    Open(DirectTuneRecord);
    LastStat.FreqSearchPath.clear();
    std::vector<QString> titles;
    bool choose = false;
    QTimer picker;
    picker.setInterval(5);
    // trigger() blocks while the file dialog is open, so a repeating timer answers it from the
    // dialog's event loop. Ticks with no such dialog do nothing, which lets one timer serve all
    // three triggers; each dialog answered adds one title.
    QObject::connect(&picker, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d)
            return;
        titles.push_back(d->windowTitle());
        if (choose) {
            d->selectFile(program);
            // accept() is protected in QFileDialog, so it is called by name through the
            // meta-object.
            QMetaObject::invokeMethod(d, "accept");
        } else {
            d->reject();
        }
    });
    picker.start();
    f().CmnuOptFreqSearch->trigger();
    EXPECT_EQ(titles, std::vector<QString>{QStringLiteral("Select Frequency Database")});
    EXPECT_TRUE(LastStat.FreqSearchPath.isEmpty());

    choose = true;
    f().CmnuOptFreqSearch->trigger();
    EXPECT_EQ(titles.size(), 2u);
    EXPECT_EQ(LastStat.FreqSearchPath, program);
    f().CmnuOptFreqSearch->trigger();
    EXPECT_EQ(titles.size(), 2u) << "the remembered program starts without the dialog";
}

// The program is started as a file, never through a shell, in its own folder; the current folder
// stays as it was whether or not it started.
TEST_F(MenusTest, TheFrequencyDatabaseProgramRunsWithoutAShellInItsFolder) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    // The folder's name holds a space and a semicolon. A shell given this path unquoted would cut
    // it at the semicolon and run touch, leaving a file whose name begins with "pwned".
    const QString folder = tmp.path() + QStringLiteral("/db; touch pwned");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString program = folder + QStringLiteral("/lumdexer.exe");
    QFile script(program);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The script writes to a relative name, so the file's place shows the folder it ran in, and
    // its content names that folder too.
    script.write("#!/bin/sh\npwd > started.txt\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString here = QDir::currentPath();

    EXPECT_FALSE(RunFreqSearchProgram(folder + QStringLiteral("/missing/lumdexer.exe")));
    EXPECT_EQ(QDir::currentPath(), here);
    ASSERT_TRUE(RunFreqSearchProgram(program));
    EXPECT_EQ(QDir::currentPath(), here);
    const QString marker = folder + QStringLiteral("/started.txt");
    // The script runs as a process of its own, so its file may appear after the call has returned.
    // The wait is 200 rounds of 10 ms, about two seconds, and ends early once the file exists.
    for (int i = 0; i < 200 && !QFile::exists(marker); ++i)
        QTest::qWait(10);
    QFile started(marker);
    ASSERT_TRUE(started.open(QIODevice::ReadOnly));
    // pwd may report the folder with symbolic links resolved, so the expected path is resolved as
    // well.
    EXPECT_EQ(QString::fromLocal8Bit(started.readAll()).trimmed(), QDir(folder).canonicalPath());
    EXPECT_FALSE(QFile::exists(tmp.path() + QStringLiteral("/pwned")));
    EXPECT_FALSE(QFile::exists(here + QStringLiteral("/pwned")));
}

// A stored scan position is only good while the band's edges stay the same. If the current band
// changes, the scan starts again from the edge it moves away from: with 140 to 174 MHz, at 140 MHz
// and indicator 0 going up, at 174 MHz and indicator 9 going down.
TEST_F(MenusTest, ProgrammableScanPreferencesRestartAChangedCurrentBand) {
    struct Case {
        const char* what;
        int band;
        bool down;
        double newLower; // 0: the band is left as it was
        double freq;
        int indicator;
    };
    const double kept = 151'500'000;
    const Case cases[] = {
        {"unchanged band keeps the position", 1, false, 0, kept, 4},
        {"changed edge, upward: the lower edge", 1, false, 140'000'000, 140'000'000, 0},
        {"changed edge, downward: the upper edge", 1, true, 140'000'000, 174'000'000, 9},
        {"no current band: nothing compared", 0, false, 140'000'000, kept, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(DirectTuneRecord);
        LastStat.Bands[1].Lower = 150'000'000;
        LastStat.Bands[1].Upper = 174'000'000;
        LastStat.ScanPos.PrgScanBand = static_cast<I2>(c.band);
        LastStat.ScanPos.PrgScanDown = c.down ? 1 : 0;
        LastStat.ScanPos.PrgScanFreq = kept;
        LastStat.ScanPos.PrgScanIndicator = 4;
        int shown = 0;
        // Stands in for the preferences window and edits the band while it is "open", so the menu
        // item can notice the change only by comparing the edges from before and after the call.
        PanelWindows().ProgPref = [&] {
            ++shown;
            if (c.newLower != 0)
                LastStat.Bands[1].Lower = c.newLower;
        };
        f().CmnuPrefPrgScan->trigger();
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(LastStat.ScanPos.PrgScanFreq, c.freq);
        EXPECT_EQ(LastStat.ScanPos.PrgScanIndicator, c.indicator);
    }
}

} // namespace
