// The shared window services.
#include "link/windows/WindowServices.h"

#include "link/windows/MsgDialogCaption.h"
#include "platform/clock/EndWake.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QWidget>

#include <algorithm>

// --- Windows --------------------------------------------------------------------------------

namespace {

// Hidden windows count too, since Qt lists every top-level widget that exists. The name match is
// exact and case-sensitive, and several windows may share a name.
QList<QWidget*> LoadedWindows(const QString& name) {
    QList<QWidget*> found;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == name)
            found.append(window);
    return found;
}

// The down-arrow key drops the list instead of moving the selection.
class ExtendedUiFilter : public QObject {
public:
    using QObject::QObject;

protected:
    // Returning true swallows the key, so the combo never sees it and its selection stays put. A
    // Down key with any modifier, including one from the numeric keypad, goes on to the combo.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            auto* combo = qobject_cast<QComboBox*>(watched);
            if (combo && key->key() == Qt::Key_Down && key->modifiers() == Qt::NoModifier &&
                !IsComboDropped(combo)) {
                combo->showPopup();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void StopAllButtonDown() {
    static const QStringList names{QStringLiteral("frmMemPref"), QStringLiteral("frmProgPref"),
                                   QStringLiteral("frmServiceScanData")};
    // The slot is found by its name at run time, so no window's class is needed here. The direct
    // connection runs each slot before this function returns.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (names.contains(window->objectName()))
            QMetaObject::invokeMethod(window, "StopButtonDown", Qt::DirectConnection);
}

bool IsFormLoaded(const QString& name) { return !LoadedWindows(name).isEmpty(); }

void DisableCloseMenu(QWidget* window) {
    if (!window)
        return;
    // Read before the flags change, because setWindowFlags itself hides the window and the old
    // state would be lost.
    const bool visible = window->isVisible();
    Qt::WindowFlags flags = window->windowFlags();
    // CustomizeWindowHint turns off the default title bar hints, so the title must be asked for
    // again by name.
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    flags &= ~Qt::WindowCloseButtonHint;
    window->setWindowFlags(flags);
    // Changing the flags hides a shown window; bring it back as it was.
    if (visible)
        window->show();
}

void SelectAllText(QLineEdit* box) {
    if (box)
        box->setSelection(0, static_cast<int>(box->text().length()));
}

void SetComboExtendedUI(QComboBox* combo) {
    // The combo is the filter's parent and deletes it, so the caller has nothing to keep or free.
    if (combo)
        combo->installEventFilter(new ExtendedUiFilter(combo));
}

bool IsComboDropped(QComboBox* combo) {
    // The list lives in a popup window of its own, so it is that window's visibility, not the
    // combo's, that tells whether it is dropped.
    return combo && combo->view() && combo->view()->window()->isVisible();
}

void SetComboDropHeight(QComboBox* combo, int widthPixels, int rows) {
    if (!combo)
        return;
    // An empty list gives -1 here, and the combo's font height then stands in. The height only
    // decides whether to go on; the list is sized by its row count.
    int itemHeight = combo->view()->sizeHintForRow(0);
    if (itemHeight <= 0)
        itemHeight = combo->fontMetrics().height();
    if (itemHeight <= 0)
        return;
    combo->resize(widthPixels, combo->height());
    combo->setMaxVisibleItems(rows);
}

// --- System message box ---------------------------------------------------------------------

namespace {

SystemMessageSink& MessageSink() {
    // Created on first use and returned by reference, so SetSystemMessageSink replaces the same
    // object that ShowSystemMessage tests.
    static SystemMessageSink sink;
    return sink;
}

QMessageBox::Icon BoxIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Information:
        return QMessageBox::Information;
    }
    // Reached only by a value outside the enum.
    return QMessageBox::NoIcon;
}

// Ctrl+C in the box copies its text with line ends of one character, as a shell takes a pasted
// command. (The box copies nothing of itself on this platform.)
class PlainCopy : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy))
            return false;
        QString text = static_cast<QMessageBox*>(watched)->text();
        QGuiApplication::clipboard()->setText(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        return true;
    }
};

// The box's text is at least as wide as the widest line to keep whole. The box caps its own width
// (the screen's up to 1024 pixels, else the screen's less 480 up to 1000) and breaks anywhere past
// it, so the label stays inside that.
void KeepLinesWhole(QMessageBox& box, const QStringList& lines) {
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label || lines.isEmpty())
        return;
    const QFontMetrics metrics(label->font());
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const QScreen* screen = box.screen();
    const int screenWidth = screen ? screen->availableGeometry().width() : 0;
    const int boxLimit = screenWidth <= 1024 ? screenWidth : std::min(screenWidth - 480, 1000);
    const int room = screen ? boxLimit - 120 : widest; // less the icon and the margins
    label->setMinimumWidth(std::min(widest + 2, std::max(room, 0)));
}

} // namespace

void ShowSystemMessage(const QString& text, MessageIcon icon, const QStringList& wholeLines) {
    if (MessageSink()) {
        MessageSink()(text, icon);
        return;
    }
    // Once the program is ending nobody is left to answer: the text goes to the terminal.
    if (platform::clock::EndAsked()) {
        qWarning("%s", qUtf8Printable(text));
        return;
    }
    QMessageBox box(BoxIcon(icon), QStringLiteral("Korvel Scanning Receiver Controller"), text,
                    QMessageBox::Ok, QApplication::activeWindow());
    FitCaption(box);
    KeepLinesWhole(box, wholeLines);
    PlainCopy copy;
    box.installEventFilter(&copy);
    box.exec();
}

void SetSystemMessageSink(SystemMessageSink sink) { MessageSink() = std::move(sink); }

// --- Printer --------------------------------------------------------------------------------

bool ShowPrinterDialog(QPrinter& printer, QWidget* parent) {
    if (platform::clock::EndAsked())
        return false; // as a cancel
    QPrintDialog dialog(&printer, parent);
    // No page numbers, no selection.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    if (dialog.exec() == QDialog::Accepted)
        return true;
    // A cancel (error 32755) is silent; the dialog reports no other errors.
    return false;
}
