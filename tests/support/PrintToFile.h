// The print dialog's stand-in for a test that prints: it chooses printing to the test's own file,
// as a user picks "Print to File (PDF)" and types a name, and confirms. On a machine with a default
// printer the dialog opens on that printer, whatever file the printer held; accepting it as it
// stands would print there.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QString>
#include <gtest/gtest.h>

inline void PrintToFile(QPrintDialog& dialog, const QString& file) {
    auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    if (!printers || !name) {
        ADD_FAILURE() << "the print dialog has no printer list or file name box";
        dialog.reject();
        return;
    }
    // The file entry comes after the printers.
    const int toFile = printers->findText(QStringLiteral("Print to File (PDF)"));
    printers->setCurrentIndex(toFile >= 0 ? toFile : printers->count() - 1);
    name->setText(file);
    dialog.accept();
}
