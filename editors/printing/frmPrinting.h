// The printing banner: shown modally after a printer dialog was confirmed, it prints the report
// that PrintKind names in its first activation and unloads itself 50 ms later.
#pragma once

#include "editors/printing/PrintReports.h"
#include "link/Types.h"

class QPrinter;
class QWidget;

enum PrintKindValue : I2 { PrintMemoryPage = 0, PrintSkipList = 1, PrintServiceData = 2, PrintIntelMemory = 3 };

// Set by the window that offers printing, read by the banner.
extern I2 PrintKind;

// The report of kind, built from what the open windows show; false for a kind that prints nothing.
bool BuildReport(I2 kind, ReportLines& report);

// Prints the report of PrintKind on printer; a failure ends it with a system message.
void RunPrintJob(QPrinter& printer);

// The banner over parent, modal, printing on ProgramPrinter(); returns once it has closed.
void ShowPrintingWindow(QWidget* parent = nullptr);
