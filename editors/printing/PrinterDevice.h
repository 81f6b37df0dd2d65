// The program's printer: the QPrinter that the printer dialogs set up, and a device over it with
// the operations the reports use (font, current x and y, millimetre scale, lines, pages, end).
#pragma once

#include "editors/printing/PrintReports.h"

#include <QFont>
#include <QPainter>

class QPrinter;

// The one printer of the program, as the printer dialogs leave it.
QPrinter& ProgramPrinter();

class QtPrintDevice : public PrintDevice {
public:
    explicit QtPrintDevice(QPrinter& printer);
    ~QtPrintDevice() override;

    double CurrentY() const override { return y_; }
    void SetCurrentX(double x) override { x_ = x; }
    void SetCurrentY(double y) override { y_ = y; }
    double ScaleHeight() const override;
    double TextHeight(const QString& text) const override;
    void SetFont(const QString& name, double points) override;
    void PrintLine(const QString& text) override;
    void NewPage() override;
    void SetScaleMillimetres() override;
    void EndDoc() override;

private:
    void Begin();
    double ToDevice(double units) const;
    double FromDevice(double pixels) const;

    QPrinter& printer_;
    QPainter painter_;
    QFont font_;
    bool begun_ = false;
    bool ended_ = false;
    bool millimetres_ = false; // else twips, the printer's scale before the frame sets it
    double x_ = 0;
    double y_ = 0;
};
