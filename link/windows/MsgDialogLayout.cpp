// The message window's pure rules: the wrap of its text and the layout of its controls.
#include "link/windows/MsgDialog.h"

#include "platform/forms/Twips.h"

#include <QRegularExpression>

namespace forms = platform::forms;

namespace {

// Works out the message window's line breaks, sizes and positions from plain values, without
// touching a control. LayoutMsgDialog needs the size of the finished label, so the text has to go
// through WrapMsgText before the label is measured. The layout first settles the outer size in
// twips, then derives the client size in pixels, and places the label and buttons within that.
// Text widths come from a function the caller passes in.
bool IsLineEnd(QChar c) {
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

// The line being built: everything after the last line end.
QString LastLine(const QString& text) {
    qsizetype start = text.size();
    while (start > 0 && !IsLineEnd(text[start - 1]))
        --start;
    return text.mid(start);
}

// Minimum outer sizes in twips, and the margins of the sizing rules in pixels.
constexpr int MinWidthTwips = 3420;
// At 15 twips to the pixel, the smaller minimum is 228 pixels, too narrow for three buttons and
// their gaps, which take 237.
constexpr int MinWidthThreeButtonsTwips = 4775;
constexpr int MinHeightTwips = 1815;
constexpr int LabelLeft = 65;
constexpr int LabelRightMargin = 17 + 8;
constexpr int HeightAllowance = 55;
constexpr int ButtonBottomMargin = 15;
constexpr int LabelCentringAllowance = 27;
constexpr int IconPlaceTwips = 180;

// Cancel is the button Esc presses, which need not be MsgButton::Cancel: the Yes/No set names No.
struct ButtonSet {
    std::vector<MsgButton> Shown;
    MsgButton Cancel;
};

ButtonSet ButtonsOf(I2 buttons) {
    switch (buttons) {
    case MsgOKCancel:
        return {{MsgButton::OK, MsgButton::Cancel}, MsgButton::Cancel};
    case MsgYesNoCancel:
        return {{MsgButton::Yes, MsgButton::No, MsgButton::Cancel}, MsgButton::Cancel};
    case MsgYesNo:
        return {{MsgButton::Yes, MsgButton::No}, MsgButton::No};
    default:
        // OK alone: Esc answers OK, as a system message box with only OK does.
        return {{MsgButton::OK}, MsgButton::OK};
    }
}

// Rotates the left-to-right order so that the default button comes first: MsgDefault2 turns Yes,
// No, Cancel into No, Cancel, Yes. A default the set does not have, such as MsgDefault3 with two
// buttons, gives the first button. Each case must name the same buttons as ButtonsOf.
std::vector<MsgButton> TabOrderOf(I2 buttons, I2 defaultButton) {
    using B = MsgButton;
    switch (buttons) {
    case MsgOKCancel:
        return defaultButton == MsgDefault2 ? std::vector{B::Cancel, B::OK}
                                            : std::vector{B::OK, B::Cancel};
    case MsgYesNoCancel:
        if (defaultButton == MsgDefault2) return {B::No, B::Cancel, B::Yes};
        if (defaultButton == MsgDefault3) return {B::Cancel, B::Yes, B::No};
        return {B::Yes, B::No, B::Cancel};
    case MsgYesNo:
        return defaultButton == MsgDefault2 ? std::vector{B::No, B::Yes}
                                            : std::vector{B::Yes, B::No};
    default:
        return {B::OK};
    }
}

} // namespace

int MsgWrapWidth(int screenWidthPx) {
    // Multiplying before dividing loses less to integer division: 1366 gives 853 - 82 = 771,
    // whereas dividing first would give 768.
    return screenWidthPx * 5 / 8 - 65 - 17;
}

int WidestLineWidth(const QString& text, const TextWidthFn& width) {
    // The pair is tried first, so CR LF counts as one line end and adds no empty line.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    int widest = 0;
    for (const QString& line : text.split(lineEnd))
        widest = std::max(widest, width(line));
    return widest;
}

QString WrapMsgText(const QString& text, int wrapWidth, const TextWidthFn& width) {
    QString result;
    // An index into result, which runs ahead of text as line ends are added; -1 means the current
    // line has no blank to break at.
    qsizetype lastBlank = -1;
    for (const QChar c : text) {
        result += c;
        if (IsLineEnd(c))
            lastBlank = -1;
        else if (c == QLatin1Char(' '))
            lastBlank = result.size() - 1;
        // Lines before the current one are already within the width, so measuring the current
        // line is measuring the widest.
        if (width(LastLine(result)) > wrapWidth) {
            // With characters 10 pixels wide and a limit of 50, "ab cde" breaks at the blank,
            // leaving "cde" on the new line, while "abcdef" breaks before "f".
            if (lastBlank >= 0)
                result.replace(lastBlank, 1, QStringLiteral("\r\n"));
            else
                result.insert(result.size() - 1, QStringLiteral("\r\n"));
            // The blank is now a line end, and no later one exists on the new line. A stale index
            // would make the next break overwrite that line end.
            lastBlank = -1;
        }
    }
    return result;
}

I2 MsgButtonResult(MsgButton button) {
    switch (button) {
    case MsgButton::OK:
        return MsgResultOK;
    case MsgButton::Yes:
        return MsgResultYes;
    case MsgButton::No:
        return MsgResultNo;
    case MsgButton::Cancel:
        break;
    }
    return MsgResultCancel;
}

int GetFirstButtonLeft(int innerWidth, int buttonCount) {
    // There is one gap fewer than there are buttons: two buttons take 156 pixels, so an inner
    // width of 200 puts the first at 22.
    return (innerWidth - (buttonCount * MsgButtonWidth + (buttonCount - 1) * MsgButtonGap)) / 2;
}

MsgLayout LayoutMsgDialog(const MsgLayoutInput& in) {
    MsgLayout out;
    out.WidthTwips = in.Buttons == MsgYesNoCancel ? MinWidthThreeButtonsTwips : MinWidthTwips;
    out.HeightTwips = MinHeightTwips;
    const int neededWidth = forms::PixelsToTwips(LabelLeft + in.LabelWidth + LabelRightMargin);
    if (neededWidth > out.WidthTwips) out.WidthTwips = neededWidth;
    // Wide enough that the window manager shows the whole caption, as the system boxes are.
    const int captionWidth = forms::PixelsToTwips(in.CaptionWidth);
    if (captionWidth > out.WidthTwips) out.WidthTwips = captionWidth;
    // Everything but the label takes 55 + 21 + 15 = 91 pixels, so a label up to 30 pixels high
    // fits the minimum of 1815 twips, or 121 pixels.
    const int neededHeight = forms::PixelsToTwips(HeightAllowance + in.LabelHeight +
                                                  MsgButtonHeight + ButtonBottomMargin);
    if (neededHeight > out.HeightTwips) out.HeightTwips = neededHeight;
    // The twip sizes include the window frame, so the client size can only be taken once the last
    // widening is done.
    out.InnerWidth = forms::TwipsToPixels(out.WidthTwips) - forms::DialogFrameWidthPx;
    out.InnerHeight = forms::TwipsToPixels(out.HeightTwips) - forms::DialogFrameHeightPx;

    out.Question = in.Icon == MsgIconQuestion;
    out.IconLeft = forms::TwipsToPixels(IconPlaceTwips);
    out.IconTop = forms::TwipsToPixels(IconPlaceTwips);

    out.LabelLeft = LabelLeft;
    // Above the minimum height the window grows as much as the label does, so LabelTop stays put;
    // a shorter label sits lower.
    out.LabelTop =
        (out.InnerHeight - in.LabelHeight - LabelCentringAllowance - in.LetterHeight) / 2;
    out.ButtonTop = out.InnerHeight - MsgButtonHeight - ButtonBottomMargin;

    const ButtonSet set = ButtonsOf(in.Buttons);
    int left = GetFirstButtonLeft(out.InnerWidth, static_cast<int>(set.Shown.size()));
    for (const MsgButton b : set.Shown) {
        out.Shown.push_back({b, left});
        left += MsgButtonWidth + MsgButtonGap;
    }
    out.TabOrder = TabOrderOf(in.Buttons, in.DefaultButton);
    out.CancelButton = set.Cancel;
    return out;
}
