// The pressable rows of the preference and service windows.
#include "editors/PressRows.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>

// Rows count from 1 and share slots from one set to the next: with RowsPerSlotSet 10, rows 1 and
// 11 both rest at RowTop. RowsPerSlotSet must not be 0, as it is the divisor.
int PressRowGeometry::RestTop(int row) const {
    const int slot = (row - 1) % RowsPerSlotSet;
    return RowTop + RowPitch * slot;
}

QPoint PressRowGeometry::NumberRest(int row) const {
    return {RowLeft, RestTop(row)};
}

// The title starts PanelOverlap pixels inside the number panel, so their frames join. With RowLeft
// 10, NumberWidth 30 and an overlap of 1 it starts at 39.
QPoint PressRowGeometry::TitleRest(int row) const {
    return {RowLeft + NumberWidth - PanelOverlap, RestTop(row)};
}

QPoint PressRowGeometry::NumberPressed(int row) const {
    return NumberRest(row) + QPoint(PressShiftX, PressShiftY);
}

QPoint PressRowGeometry::TitlePressed(int row) const {
    return TitleRest(row) + QPoint(PressShiftX, PressShiftY);
}

// The shadow of a selected row lies where the pressed panels land. It shows at the right and
// bottom while the row is raised, and the row covers it when pressed.
QPoint PressRowGeometry::ShadowSelected(int row) const {
    return NumberPressed(row);
}

// x and y are relative to the title panel, yet the area spans the whole row, so x may be negative:
// with a number 30 wide and an overlap of 1 it starts at -29. A pressed panel has moved by the
// shift, and adding that back measures against the row at rest. Without it the edges would move
// with the press.
bool IsInTitleArea(const PressRowGeometry& g, int x, int y, bool pressed) {
    if (pressed) {
        x += g.PressShiftX;
        y += g.PressShiftY;
    }
    return y >= 0 && y < g.NumberHeight && x >= -(g.NumberWidth - g.PanelOverlap) && x < g.TitleWidth;
}

// The same row area as in IsInTitleArea, measured from the number panel, so it starts at 0.
bool IsInPageNoArea(const PressRowGeometry& g, int x, int y, bool pressed) {
    if (pressed) {
        x += g.PressShiftX;
        y += g.PressShiftY;
    }
    return y >= 0 && y < g.NumberHeight && x >= 0 && x < (g.NumberWidth - g.PanelOverlap) + g.TitleWidth;
}

PressRowWidgets MakePressRow(QWidget* parent, const QString& number, const QRect& numberRect, int titleLeft,
                             int titleWidth) {
    PressRowWidgets w;
    // The shadow is created first because later siblings stack above it.
    w.Shadow = new QLabel(parent);
    w.Shadow->setAutoFillBackground(true);
    QPalette black = w.Shadow->palette();
    black.setColor(QPalette::Window, Qt::black);
    w.Shadow->setPalette(black);
    w.Shadow->setGeometry(numberRect.left(), numberRect.top(), titleLeft + titleWidth - numberRect.left(),
                          numberRect.height());

    w.Number = new QLabel(number, parent);
    w.Number->setFrameStyle(QFrame::Panel | QFrame::Raised);
    w.Number->setAlignment(Qt::AlignCenter);
    w.Number->setAutoFillBackground(true);
    w.Number->setGeometry(numberRect);

    w.Title = new QLabel(parent);
    w.Title->setFrameStyle(QFrame::Panel | QFrame::Raised);
    w.Title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    w.Title->setAutoFillBackground(true);
    // Titles are shown literally, even when they contain something that looks like markup.
    w.Title->setTextFormat(Qt::PlainText);
    w.Title->setGeometry(titleLeft, numberRect.top(), titleWidth, numberRect.height());
    return w;
}

PressRowList::PressRowList(QWidget* window, I2& current, std::vector<PressRowWidgets> rows)
    : QObject(window), window_(window), current_(current), rows_(std::move(rows)) {
    for (const PressRowWidgets& r : rows_) {
        for (QLabel* panel : {r.Number, r.Title}) {
            // Tracking delivers moves with no button held, which lets MouseMove select a row by
            // hovering.
            panel->setMouseTracking(true);
            panel->installEventFilter(this);
        }
    }
}

// Takes the geometry from where the panels stand now, so it must run while the first two rows are
// at rest and before any row is drawn. Number panels at y 10 and 34 give a pitch of 24, and a
// single row gives 0. An empty list throws at rows_.at(0).
void PressRowList::InitLayout(int rowsPerSlotSet) {
    const PressRowWidgets& first = rows_.at(0);
    geo_.RowLeft = first.Number->x();
    geo_.RowTop = first.Number->y();
    geo_.RowPitch = rows_.size() > 1 ? rows_[1].Number->y() - first.Number->y() : 0;
    geo_.NumberWidth = first.Number->width();
    geo_.NumberHeight = first.Number->height();
    geo_.TitleWidth = first.Title->width();
    geo_.PressShiftX = 2;
    geo_.PressShiftY = 2;
    geo_.PanelOverlap = 1;
    geo_.RowsPerSlotSet = rowsPerSlotSet;
    RowHeld = false;
}

void PressRowList::SetTitleColours(int row, bool highlighted) {
    QLabel* title = Row(row).Title;
    const QPalette app = QApplication::palette();
    QPalette p = title->palette();
    p.setColor(QPalette::Window, app.color(highlighted ? QPalette::Highlight : QPalette::Base));
    p.setColor(QPalette::WindowText, app.color(highlighted ? QPalette::HighlightedText : QPalette::Text));
    title->setPalette(p);
}

void PressRowList::DrawRowPlain(int row) {
    const PressRowWidgets& r = Row(row);
    r.Number->move(geo_.NumberRest(row));
    r.Title->move(geo_.TitleRest(row));
    SetTitleColours(row, false);
    r.Shadow->move(geo_.NumberRest(row));
}

void PressRowList::SelectRow(int row) {
    if (row < 1 || row > RowCount())
        return;
    // The old row is put back before current_ changes. current_ may be out of range, in which case
    // there is nothing to put back.
    if (current_ != row && current_ >= 1 && current_ <= RowCount())
        DrawRowPlain(current_);
    const PressRowWidgets& r = Row(row);
    r.Number->move(geo_.NumberRest(row));
    r.Title->move(geo_.TitleRest(row));
    SetTitleColours(row, true);
    r.Shadow->move(geo_.ShadowSelected(row));
    current_ = static_cast<I2>(row);
}

void PressRowList::DrawRowPressed(int row) {
    const PressRowWidgets& r = Row(row);
    r.Number->move(geo_.NumberPressed(row));
    r.Title->move(geo_.TitlePressed(row));
    r.Shadow->move(geo_.ShadowSelected(row));
}

// The pressed state is read from the panel's position, not stored, so PressShiftX must not be 0.
bool PressRowList::IsDrawnPressed(int row) const {
    return Row(row).Number->x() != geo_.RowLeft;
}

// Ends a hold without opening the row. The current row is drawn raised again.
void PressRowList::StopButtonDown() {
    RowHeld = false;
    SelectRow(current_);
}

// A set AcceptsMouse replaces the active window check altogether.
bool PressRowList::Accepts(int row) const {
    if (AcceptsMouse)
        return AcceptsMouse(row);
    return QApplication::activeWindow() == window_;
}

// Only draws the row pressed. current_ changes later, on a move outside the row or on release.
void PressRowList::MouseDown(int row, Qt::MouseButton button) {
    if (!Accepts(row) || button != Qt::LeftButton)
        return;
    RowHeld = true;
    HeldRow = row;
    DrawRowPressed(row);
}

void PressRowList::MouseMove(int row, bool onTitle, QPoint pos) {
    if (!Accepts(row))
        return;
    const bool pressed = IsDrawnPressed(row);
    const bool inside = onTitle ? IsInTitleArea(geo_, pos.x(), pos.y(), pressed)
                                : IsInPageNoArea(geo_, pos.x(), pos.y(), pressed);
    // Dragging off the held row raises it but leaves RowHeld set, so dragging back presses it
    // again.
    if (RowHeld && HeldRow == row && inside) {
        DrawRowPressed(row);
        return;
    }
    SelectRow(row);
}

void PressRowList::MouseUp(int row, Qt::MouseButton button) {
    if (!Accepts(row) || button != Qt::LeftButton)
        return;
    // This must be read before SelectRow, which moves the row back to rest.
    const bool wasPressed = IsDrawnPressed(row);
    RowHeld = false;
    SelectRow(row);
    if (wasPressed) {
        // The blink drops any pending state of the panels before the row opens.
        const PressRowWidgets& r = Row(row);
        r.Title->setEnabled(false);
        r.Title->setEnabled(true);
        r.Number->setEnabled(false);
        r.Number->setEnabled(true);
        if (OnOpen)
            OnOpen(row);
    } else if (OnReleasedOutside) {
        OnReleasedOutside();
    }
}

// Returns the row number from 1, or 0 for a panel of no row. onTitle is set only when a row is
// found.
int PressRowList::RowOf(QObject* panel, bool& onTitle) const {
    for (int i = 0; i < RowCount(); ++i) {
        const PressRowWidgets& r = rows_[static_cast<std::size_t>(i)];
        if (panel == r.Title || panel == r.Number) {
            onTitle = panel == r.Title;
            return i + 1;
        }
    }
    return 0;
}

bool PressRowList::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type t = event->type();
    if (t != QEvent::MouseButtonPress && t != QEvent::MouseMove && t != QEvent::MouseButtonRelease &&
        t != QEvent::MouseButtonDblClick)
        return QObject::eventFilter(watched, event);
    bool onTitle = false;
    const int row = RowOf(watched, onTitle);
    if (row == 0)
        return QObject::eventFilter(watched, event);
    auto* me = static_cast<QMouseEvent*>(event);
    switch (t) {
    case QEvent::MouseButtonPress:
        MouseDown(row, me->button());
        break;
    case QEvent::MouseButtonDblClick:
        // The second press of a double click raises no press of its own.
        break;
    case QEvent::MouseMove:
        MouseMove(row, onTitle, me->position().toPoint());
        break;
    default:
        MouseUp(row, me->button());
        break;
    }
    // Mouse events on a row stop here, even those of other buttons, so the labels never handle
    // them.
    return true;
}

// A doubled ampersand, the escape used in label captions, becomes one: "A && B" shows as "A & B".
void SetRowCaption(QLabel* panel, const QString& labelText) {
    QString shown = labelText;
    shown.replace(QStringLiteral("&&"), QStringLiteral("&"));
    panel->setText(shown);
}
