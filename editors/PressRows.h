// Lists of pressable rows: a number panel and a title panel over a black shadow label, drawn plain,
// selected or pressed, with the highlight following the pointer and a press released inside opening
// the row. The geometry and hit tests are pure; PressRowList moves the widgets of one window.
#pragma once

#include "link/Types.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>
#include <vector>

class QLabel;
class QWidget;

// Row places in the unit of the widgets that hold them. Rows count from 1; rows beyond
// RowsPerSlotSet reuse the places of the first set (rows on a second tab).
struct PressRowGeometry {
    int RowLeft = 0;
    int RowTop = 0;
    int RowPitch = 0;
    int NumberWidth = 0;  // Wn
    int NumberHeight = 0; // Hn
    int TitleWidth = 0;   // Wt
    int PressShiftX = 2;
    int PressShiftY = 2;
    int PanelOverlap = 1;
    int RowsPerSlotSet = 1 << 15;

    int RestTop(int row) const;
    QPoint NumberRest(int row) const;
    QPoint TitleRest(int row) const;
    QPoint NumberPressed(int row) const;
    QPoint TitlePressed(int row) const;
    QPoint ShadowSelected(int row) const; // also the shadow of a pressed row
};

// The pointer relative to the title panel (x, y); pressed: the row is drawn moved by the shift.
// Both tests describe the whole row's rectangle at rest.
bool IsInTitleArea(const PressRowGeometry& g, int x, int y, bool pressed);
// The pointer relative to the number panel.
bool IsInPageNoArea(const PressRowGeometry& g, int x, int y, bool pressed);

// The three widgets of one row.
struct PressRowWidgets {
    QLabel* Number = nullptr;
    QLabel* Title = nullptr;
    QLabel* Shadow = nullptr;
};

// Makes one row's widgets on parent: the number panel at numberRect, the title panel from
// titleLeft with titleWidth at the same top and height, the shadow behind both.
PressRowWidgets MakePressRow(QWidget* parent, const QString& number, const QRect& numberRect, int titleLeft,
                             int titleWidth);

// The row mechanism of one window. current is the window's shared current-row global
// (CurMemPageNo, CurProgBandNo, CurServiceNo), kept equal to the selected row.
class PressRowList : public QObject {
public:
    PressRowList(QWidget* window, I2& current, std::vector<PressRowWidgets> rows);

    // Takes RowLeft, RowTop and RowPitch from the number panels of rows 1 and 2 and the panel sizes
    // from row 1; RowHeld := false.
    void InitLayout(int rowsPerSlotSet = 1 << 15);
    PressRowGeometry& Geometry() { return geo_; }
    const PressRowGeometry& Geometry() const { return geo_; }

    int RowCount() const { return static_cast<int>(rows_.size()); }
    const PressRowWidgets& Row(int row) const { return rows_[static_cast<std::size_t>(row - 1)]; }

    void SelectRow(int row);
    void DrawRowPressed(int row);
    // Puts a row at rest in the plain look without touching the current row.
    void DrawRowPlain(int row);
    bool IsDrawnPressed(int row) const;
    // RowHeld := false, then the current row selected again (a pressed row pops back).
    void StopButtonDown();

    bool RowHeld = false;
    int HeldRow = 1;

    // Release inside a pressed row, after the row was selected and its panels blinked.
    std::function<void(int row)> OnOpen;
    // Release outside the held row.
    std::function<void()> OnReleasedOutside;
    // Whether the mouse on a row counts; by default only while the window is the active window.
    std::function<bool(int row)> AcceptsMouse;

    // The row's mouse handlers, with the pointer relative to the panel that raised the event.
    void MouseDown(int row, Qt::MouseButton button);
    void MouseMove(int row, bool onTitle, QPoint pos);
    void MouseUp(int row, Qt::MouseButton button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Accepts(int row) const;
    void SetTitleColours(int row, bool highlighted);
    int RowOf(QObject* panel, bool& onTitle) const;

    QWidget* window_;
    I2& current_;
    std::vector<PressRowWidgets> rows_;
    PressRowGeometry geo_;
};

// Shows a label caption made by ToLabelText on a row panel. The toolkit's labels draw "&" as it
// stands, so the doubling meant for mnemonic captions is undone here.
void SetRowCaption(QLabel* panel, const QString& labelText);
