// The window services: pressed rows in loaded windows, the close command, text and combo box
// helpers, and the system message box's sink.
#include "link/windows/WindowServices.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A stand-in for the editors' windows.
class PressWindow : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;
    // Counts the calls, so a window reached twice would fail the test as well as one that was
    // missed.
    int Stops = 0;
public slots:
    void StopButtonDown() { ++Stops; }
};

// Three of the five names are reached. The window frmSkipPref is loaded but not on the list, and
// the last name differs from the first just in its case.
TEST(LoadedWindowsTest, StopAllButtonDownReachesOnlyTheNamedWindows) {
    std::vector<std::unique_ptr<PressWindow>> windows;
    for (const char* name : {"frmMemPref", "frmProgPref", "frmServiceScanData", "frmSkipPref", "frmmempref"}) {
        windows.push_back(std::make_unique<PressWindow>());
        windows.back()->setObjectName(QString::fromLatin1(name));
    }
    StopAllButtonDown();
    EXPECT_EQ(windows[0]->Stops, 1);
    EXPECT_EQ(windows[1]->Stops, 1);
    EXPECT_EQ(windows[2]->Stops, 1);
    EXPECT_EQ(windows[3]->Stops, 0);
    EXPECT_EQ(windows[4]->Stops, 0); // names compare case-sensitively

    // Loaded means that the window object exists, not that it is visible: none of these is ever
    // shown, and destroying one is what makes its name unknown.
    EXPECT_TRUE(IsFormLoaded(QStringLiteral("frmSkipPref")));
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("frmskippref")));
    windows[3].reset();
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("frmSkipPref")));
}

TEST(ControlServicesTest, CloseMenuTakesTheCloseButtonAway) {
    QDialog window;
    window.show();
    DisableCloseMenu(&window);
    // Qt hides a window when its flags are changed, so this checks that the window is shown again
    // afterwards.
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowTitleHint));
    // Only the button in the title bar is gone; the program itself can still close the window.
    window.close();
    EXPECT_FALSE(window.isVisible());
}

TEST(ControlServicesTest, TextAndComboHelpers) {
    QLineEdit box(QStringLiteral("162.5500"));
    // Starts from a partial selection, "62", so that the helper has to replace one rather than
    // find none.
    box.setSelection(1, 2);
    SelectAllText(&box);
    EXPECT_EQ(box.selectedText(), QStringLiteral("162.5500"));

    QComboBox combo;
    combo.addItems({QStringLiteral("NFM"), QStringLiteral("WFM"), QStringLiteral("AM")});
    combo.show();
    SetComboDropHeight(&combo, 120, 3);
    EXPECT_EQ(combo.width(), 120);
    EXPECT_EQ(combo.maxVisibleItems(), 3);
    EXPECT_FALSE(IsComboDropped(&combo));
    SetComboExtendedUI(&combo);
    // On a plain combo box the Down key moves to the next item, here from 0 to 1, without opening
    // the list.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(&combo, &down);
    EXPECT_TRUE(IsComboDropped(&combo));
    EXPECT_EQ(combo.currentIndex(), 0); // the key dropped the list instead of moving on
    combo.hidePopup();
    EXPECT_FALSE(IsComboDropped(&combo));
}

TEST(SystemMessageTest, ASinkReplacesTheBox) {
    QString shown;
    // Starts with a different icon from the one sent, so the later check proves that the sink
    // received it.
    MessageIcon icon = MessageIcon::Information;
    SetSystemMessageSink([&](const QString& text, MessageIcon i) {
        shown = text;
        icon = i;
    });
    ShowSystemMessage(QStringLiteral("Failed to connect to receiver."), MessageIcon::Exclamation);
    // The sink refers to this test's local variables, and the next test needs the real box, so it
    // must be removed here.
    SetSystemMessageSink({});
    EXPECT_EQ(shown, QStringLiteral("Failed to connect to receiver."));
    EXPECT_EQ(icon, MessageIcon::Exclamation);
}

// Ctrl+C in the real box copies its text with line ends a shell takes, and a long command given
// to keep whole widens the box's text to hold it on one line.
TEST(SystemMessageTest, CtrlCCopiesTheTextAndKeptLinesWidenTheBox) {
    const QString command = QStringLiteral("/opt/tarnvale/program/regserver -u /opt/tarnvale/program/libQUARN32.so");
    const QString shown = QStringLiteral("To remove it again:\r\n") + command;
    QString copied;
    int labelWidth = 0;
    bool boxSeen = false;
    QTimer poke;
    // ShowSystemMessage blocks while its box is open, so the box is worked from a timer. It
    // repeats because the box may not be up at the first tick, and such a tick simply returns.
    QObject::connect(&poke, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        boxSeen = true;
        // This is the name Qt itself gives to the text label inside a QMessageBox.
        if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
            labelWidth = label->width();
        QWidget* target = box->focusWidget() ? box->focusWidget() : box;
        QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier);
        // The key press is handled before keyClick returns, so the clipboard can be read at once.
        // Accepting the box then lets the blocked call return.
        copied = QGuiApplication::clipboard()->text();
        box->accept();
    });
    poke.start(20);
    ShowSystemMessage(shown, MessageIcon::Information, {command});
    poke.stop();
    ASSERT_TRUE(boxSeen);
    // The shown text has "\r\n" after its first line, while the copied one has just "\n".
    EXPECT_EQ(copied, QStringLiteral("To remove it again:\n") + command);
    // The label must be at least as wide as the command on one line; a narrower one would have to
    // wrap it.
    EXPECT_GE(labelWidth, QFontMetrics(QApplication::font()).horizontalAdvance(command));
}

} // namespace

#include "WindowServicesTest.moc"
