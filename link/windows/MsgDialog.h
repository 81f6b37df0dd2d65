// The program's own modal message box: its request record, ShowMsgDialog, and the pure text wrap
// and layout rules of its window, kept apart from the window so they are tested without painting.
#pragma once

#include "link/Types.h"

#include <QString>
#include <functional>
#include <vector>

// The program's title: caption of the message dialog and of every system message box.
inline const QString ProgramTitle = QStringLiteral("Korvel Scanning Receiver Controller");

// Button sets.
enum MsgButtons : I2 { MsgOK = 0, MsgOKCancel = 1, MsgYesNoCancel = 3, MsgYesNo = 4 };
// Icons: 32 question; any other value shows the exclamation (callers pass 48).
enum MsgIcon : I2 { MsgIconQuestion = 32, MsgIconExclamation = 48 };
// Default button: first, second, third.
enum MsgDefault : I2 { MsgDefault1 = 0, MsgDefault2 = 256, MsgDefault3 = 512 };
// Results.
enum MsgResult : I2 { MsgResultOK = 1, MsgResultCancel = 2, MsgResultYes = 6, MsgResultNo = 7 };

struct MsgDialogRequest {
    QString Text; // may hold CR and LF line ends
    I2 Buttons = MsgOK;
    I2 Icon = MsgIconExclamation;
    I2 DefaultButton = MsgDefault1;
    I2 Result = MsgResultCancel;
};

// Written by ShowMsgDialog, read and answered by frmMsgDialog.
extern MsgDialogRequest MsgRequest;

// Shows the message modally and returns MsgResultOK, MsgResultCancel, MsgResultYes or MsgResultNo.
// Quietens the panel first (no held button, hot areas off, no pressed editor row), clears
// KeyRepeatGuard, and turns the hot areas back on however the window closed.
I2 ShowMsgDialog(const QString& text, I2 buttons, I2 icon, I2 defaultButton = MsgDefault1);

// --- pure rules of the window ----------------------------------------------------------------

// Wrap width in pixels for a screen of the given width: 62.5 % of it less 82.
int MsgWrapWidth(int screenWidthPx);

// Pixel width of one line of text (no line ends) in the window's font.
using TextWidthFn = std::function<int(const QString&)>;

// Width of the widest line of a text whose lines end in CR, LF or CR LF.
int WidestLineWidth(const QString& text, const TextWidthFn& width);

// Breaks the text with CR LF so no line is wider than wrapWidth: at the last blank of the line
// (which the line end replaces), else before the character that passed the width.
QString WrapMsgText(const QString& text, int wrapWidth, const TextWidthFn& width);

// The message buttons, in their left-to-right order.
enum class MsgButton { OK, Yes, No, Cancel };

// Result a button stores.
I2 MsgButtonResult(MsgButton button);

struct MsgLayoutInput {
    I2 Buttons = MsgOK;
    I2 Icon = MsgIconExclamation;
    I2 DefaultButton = MsgDefault1;
    int LabelWidth = 0;   // pixels, the sized label
    int LabelHeight = 0;  // pixels
    int LetterHeight = 0; // pixels, height of "A" in the window's font
    int CaptionWidth = 0; // pixels, the outer width that shows the caption whole
};

struct MsgLayout {
    int WidthTwips = 0; // outer window size
    int HeightTwips = 0;
    int InnerWidth = 0; // client size in pixels
    int InnerHeight = 0;
    int LabelLeft = 0;
    int LabelTop = 0;
    bool Question = false; // question icon shown, else the exclamation
    int IconLeft = 0;
    int IconTop = 0;
    int ButtonTop = 0;
    struct Placed {
        MsgButton Button;
        int Left;
    };
    std::vector<Placed> Shown;                  // left to right
    std::vector<MsgButton> TabOrder;            // first has the focus
    MsgButton CancelButton = MsgButton::Cancel; // the one Esc presses
};

// Button size in pixels (1125 x 315 twips) and the gap between buttons.
inline constexpr int MsgButtonWidth = 75;
inline constexpr int MsgButtonHeight = 21;
inline constexpr int MsgButtonGap = 6;

MsgLayout LayoutMsgDialog(const MsgLayoutInput& in);

// Left of the first shown button for n buttons on an inner width.
int GetFirstButtonLeft(int innerWidth, int buttonCount);
