// What the page-overflow rule needs of the printing window's printer, and the rule.
#pragma once

#include <QString>

// What PrinterNewPageIfFull needs of the printing window's printer (units of the printer's scale).
class PrintTarget {
public:
    virtual ~PrintTarget() = default;
    virtual double CurrentY() const = 0;
    virtual void SetCurrentX(double x) = 0;
    virtual void SetCurrentY(double y) = 0;
    virtual double ScaleHeight() const = 0; // the page's inner height
    virtual double TextHeight(const QString& text) const = 0;
    virtual void SetFont(const QString& name, double points) = 0;
    virtual void PrintLine(const QString& text) = 0;
    virtual void NewPage() = 0;
};
// A new page when fewer than three lines of the current font are left on it.
void PrinterNewPageIfFull(PrintTarget& printer);
