// The memory page data window: the title and 30 slots of one page of the working bank, edited on
// a copy (EditPage) through the channel window, sorting, dragging, the reference table and Delete;
// OK writes the copy back into WorkMemPages, Cancel drops it.
#pragma once

#include "editors/memory/MemPageRules.h"
#include "platform/forms/CommonDialog.h"

#include <QDialog>
#include <QListWidget>
#include <array>
#include <functional>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The channel list: reports presses, releases and double clicks after the list has moved its
// selection for them.
class ChannelListBox : public QListWidget {
    Q_OBJECT
public:
    using QListWidget::QListWidget;
    std::function<void(QMouseEvent*)> MouseDown;
    std::function<void(QMouseEvent*)> MouseUp;
    std::function<void()> DblClick;

    // Rows as tall as the list's inside divided by rows, the list shortened to whole rows, so
    // exactly that many are in view.
    void SetVisibleRows(int rows);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// Opens the channel window over the page window; tests replace it. Unset: the real window.
std::function<void(int selectedSlot, const QString& pageTitleText, QWidget* owner)>& MemChannelWindow();

class frmMemPrefData : public QDialog {
    Q_OBJECT
public:
    explicit frmMemPrefData(QWidget* parent = nullptr);

    QLabel* ClblPageNo = nullptr;
    std::array<QFrame*, 2> ClinPage{};
    QLineEdit* CtxtPageTitle = nullptr;
    QLabel* ClblNo = nullptr;
    std::array<QPushButton*, 4> CcmdSort{};
    ChannelListBox* ClstMemoryChannel = nullptr;
    QPushButton* CcmdNew = nullptr;
    QPushButton* CcmdEdit = nullptr;
    QPushButton* CcmdDelete = nullptr;
    QPushButton* CcmdReference = nullptr;
    QPushButton* CcmdPrint = nullptr;
    QPushButton* CcmdEnd = nullptr;
    QPushButton* CcmdCancel = nullptr;
    QPushButton* CcmdHelp = nullptr;
    platform::forms::CommonDialog CdlgCommon;

    SortState Sort;
    I2 DragSourceSlot = 0;

    // True when all 30 slots of EditPage have a frequency.
    bool IsFullPage() const;

    void InitPageData();
    void RefreshChannelList();
    void FillChannelList();
    int TopRow() const;
    void SetTopRow(int row);

    void SortClick(int index);
    void NewClick();
    void EditClick();
    void DeleteClick();
    void ReferenceClick();
    void PrintClick();
    void OkClick();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ListMouseDown(QMouseEvent* event);
    void ListMouseUp(QMouseEvent* event);
    void ShowChannelWindow();
};
