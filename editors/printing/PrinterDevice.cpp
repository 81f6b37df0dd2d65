// Printing lines with QPainter on the program's QPrinter.
#include "editors/printing/PrinterDevice.h"

#include <QFontMetricsF>
#include <QPrinter>

namespace {

// The run-time error a printer that cannot print raises.
constexpr int PrinterErrorNumber = 482;

} // namespace

QPrinter& ProgramPrinter() {
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

QtPrintDevice::QtPrintDevice(QPrinter& printer) : printer_(printer) {
    font_ = QFont(QStringLiteral("Courier New"));
    font_.setStyleHint(QFont::TypeWriter);
}

QtPrintDevice::~QtPrintDevice() {
    // A document a failure left open is ended here, so the printer is free for the next one.
    if (painter_.isActive())
        painter_.end();
}

void QtPrintDevice::Begin() {
    if (begun_)
        return;
    if (ended_ || !painter_.begin(&printer_))
        throw PrinterFailure(PrinterErrorNumber, QStringLiteral("Printer error"));
    begun_ = true;
    painter_.setFont(font_);
}

double QtPrintDevice::ToDevice(double units) const {
    const double inches = millimetres_ ? units / 25.4 : units / 1440.0;
    return inches * printer_.resolution();
}

double QtPrintDevice::FromDevice(double pixels) const {
    const double inches = pixels / printer_.resolution();
    return millimetres_ ? inches * 25.4 : inches * 1440.0;
}

double QtPrintDevice::ScaleHeight() const {
    return FromDevice(printer_.pageRect(QPrinter::DevicePixel).height());
}

double QtPrintDevice::TextHeight(const QString&) const {
    // One line of the current font, whatever the sample.
    return FromDevice(QFontMetricsF(font_, &printer_).height());
}

void QtPrintDevice::SetFont(const QString& name, double points) {
    font_ = QFont(name);
    font_.setStyleHint(QFont::TypeWriter);
    font_.setPointSizeF(points);
    if (begun_)
        painter_.setFont(font_);
}

void QtPrintDevice::PrintLine(const QString& text) {
    Begin();
    const QFontMetricsF metrics(font_, &printer_);
    if (!text.isEmpty())
        painter_.drawText(QPointF(ToDevice(x_), ToDevice(y_) + metrics.ascent()), text);
    y_ += FromDevice(metrics.height());
    x_ = 0;
}

void QtPrintDevice::NewPage() {
    Begin();
    if (!printer_.newPage())
        throw PrinterFailure(PrinterErrorNumber, QStringLiteral("Printer error"));
    x_ = 0;
    y_ = 0;
}

void QtPrintDevice::SetScaleMillimetres() {
    const double x = x_, y = y_;
    const bool was = millimetres_;
    millimetres_ = true;
    if (!was) {
        // The position stays where it is on the paper.
        x_ = x * 25.4 / 1440.0;
        y_ = y * 25.4 / 1440.0;
    }
}

void QtPrintDevice::EndDoc() {
    Begin();
    painter_.end();
    ended_ = true;
}
