// The printed page's overflow rule.
#include "link/PrintTarget.h"

// Breaks the page even when exactly three lines remain, then returns to the top left corner and
// prints three empty lines, leaving the 12-point font set.
void PrinterNewPageIfFull(PrintTarget& printer) {
    if (printer.CurrentY() + 3 * printer.TextHeight(QStringLiteral("ABC")) < printer.ScaleHeight())
        return;
    printer.NewPage();
    printer.SetFont(QStringLiteral("Courier New"), 10);
    printer.PrintLine(QStringLiteral(" "));
    printer.SetCurrentX(0);
    printer.SetCurrentY(0);
    printer.SetFont(QStringLiteral("Courier New"), 12);
    for (int i = 0; i < 3; ++i)
        printer.PrintLine(QString());
}
