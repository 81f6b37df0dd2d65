// A window's caption as the window manager draws it: the width of its text in the title bar,
// read from the screen.
#pragma once

#include "support/ScreenPixels.h"

#include <QString>
#include <QTest>
#include <QWidget>

#include <algorithm>

namespace screen {

// The title bar of a shown top-level window, from the screen.
inline QImage TitleBar(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    return Pixels(QRect(frame.topLeft(), QSize(frame.width(), window->geometry().top() - frame.top())));
}

// The width of the caption's text in the title bar of a shown, active window: the columns where
// the bar differs from the same bar with a blank caption.
inline int CaptionTextWidth(QWidget* window, const char* keep) {
    const QString caption = window->windowTitle();
    const QImage with = TitleBar(window);
    // A blank: with no title at all the window manager shows the program's name. Each change is
    // waited for until the bar is drawn anew, however long a busy machine takes.
    window->setWindowTitle(QStringLiteral(" "));
    QImage without;
    if (!QTest::qWaitFor([&] { return (without = TitleBar(window)) != with; }, 20000)) return 0;
    window->setWindowTitle(caption);
    if (!QTest::qWaitFor([&] { return TitleBar(window) == with; }, 20000)) return 0;
    Keep(with, keep);
    int first = -1;
    int last = -1;
    for (int x = 0; x < std::min(with.width(), without.width()); ++x)
        for (int y = 0; y < std::min(with.height(), without.height()); ++y)
            if (with.pixel(x, y) != without.pixel(x, y)) {
                if (first < 0) first = x;
                last = x;
                break;
            }
    return first < 0 ? 0 : last - first + 1;
}

} // namespace screen
