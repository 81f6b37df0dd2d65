// The skip frequency preferences window: edits a working copy of the committed skip list, listens
// to one entry on the receiver, saves and loads list files, exports, imports and prints the list,
// and on OK commits the copy and writes it into the receiver's working skip blocks.
#pragma once

#include <QDialog>
#include <array>

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

class frmSkipPref : public QDialog {
    Q_OBJECT
public:
    explicit frmSkipPref(QWidget* parent = nullptr);

    QPushButton* CcmdNewFile = nullptr;
    QPushButton* CcmdOpen = nullptr;
    QPushButton* CcmdSave = nullptr;
    QPushButton* CcmdSaveAsFile = nullptr;
    QPushButton* CcmdNew = nullptr;
    QPushButton* CcmdExport = nullptr;
    QPushButton* CcmdImport = nullptr;
    QPushButton* CcmdDelete = nullptr;
    QPushButton* CcmdPrint = nullptr;
    QPushButton* CcmdTuneOn = nullptr;
    QPushButton* CcmdOk = nullptr;
    QPushButton* CcmdCancel = nullptr;
    QPushButton* CcmdHelp = nullptr;
    QLabel* ClblNo = nullptr;
    QLabel* ClblFreq = nullptr;
    QLabel* ClblMo = nullptr;
    std::array<QFrame*, 2> ClinPage{};
    QListWidget* ClstSkipFrequency = nullptr;

public slots:
    // Enabled states of the buttons and the Tune button's caption by the panel mode, the list and
    // the tune state. The panel calls it by name when the receiver comes on and after a link failure.
    void SetControlEnabled();
    // The committed list into the receiver's working skip blocks.
    bool SendSkipDataToRam();

public:
    // Closes the window unless the unload rule keeps it open.
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void InitSkipPref();
    void RefreshSkipList();
    void FillSkipList();

    void NewFileClick();
    void OpenClick();
    void SaveClick();
    void SaveAsFileClick();
    void NewClick();
    void DeleteClick();
    void TuneOnClick();
    void ExportClick();
    void ImportClick();
    void PrintClick();
    void OkClick();

    bool TuneOnSkipFreq();
    void TuneOffSkipFreq();
    bool QueryUnload();

    // The save question; false when the user cancelled it or the save dialog.
    bool AskToSaveChanges(bool fromImport); // the import pauses the main timers around the save
    bool SelectOpenSkipFile(QString& path);
    bool SelectSaveSkipFile(QString& path);

    bool okClicked_ = false;
    int tunedRow_ = -1; // the row being listened to
};

// Opens the window modally over the active window.
void ShowSkipPrefWindow();
