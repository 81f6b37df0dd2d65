// The memory scan preferences window: the ten pages of the working bank as pressable rows, the
// list file commands, export and import of the bank, and OK committing it into the record.
#pragma once

#include "editors/PressRows.h"

#include <QDialog>
#include <array>
#include <functional>

class QFrame;
class QLabel;
class QPushButton;

// Shows the page data window for CurMemPageNo modally over owner; the install fills it in.
std::function<void(QWidget* owner)>& MemPageDataWindow();

// The key catcher: takes the focus out of sight and moves the selection with Up and Down.
class MemPrefKeyInput : public QWidget {
public:
    explicit MemPrefKeyInput(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::StrongFocus); }
    std::function<bool(int key)> OnKeyDown; // true swallows the key

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

class frmMemPref : public QDialog {
    Q_OBJECT
public:
    explicit frmMemPref(QWidget* parent = nullptr);

    QPushButton* CcmdNewFile = nullptr;
    QPushButton* CcmdOpen = nullptr;
    QPushButton* CcmdSave = nullptr;
    QPushButton* CcmdSaveAsFile = nullptr;
    QPushButton* CcmdExport = nullptr;
    QPushButton* CcmdImport = nullptr;
    QPushButton* CcmdOk = nullptr;
    QPushButton* CcmdCancel = nullptr;
    QPushButton* CcmdHelp = nullptr;
    QLabel* ClblPage = nullptr;
    QLabel* ClblTitle = nullptr;
    std::array<QFrame*, 4> ClinPage{};
    std::array<QLabel*, 11> CsspPageNo{}; // 1 to 10
    std::array<QLabel*, 11> CsspTitle{};
    std::array<QLabel*, 11> ClblShadow{};
    MemPrefKeyInput* CpicKeyInput = nullptr;
    PressRowList* Rows = nullptr;

    bool OkPressed = false;

    void RefreshPageList();
    void SelectPage(int page);
    void DrawPageButtonDown(int page);
    void OpenPageData();
    bool IsMemoryEmpty() const;

    void NewFileClick();
    void OpenClick();
    void SaveClick();
    void SaveAsFileClick();
    void ExportClick();
    void ImportClick();
    void OkClick();
    void CancelClick();
    void HelpClick();

public slots:
    void StopButtonDown();
    void SetControlEnabled();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    void InitMemPref();
    // The unload rule: OK, an unchanged bank or the committed file close at once; else the question.
    bool QueryUnload();
    void Unload();
};
