// Counts the paint events of the widgets it is installed on, as a filter.
#pragma once

#include <QEvent>
#include <QObject>

// Counts one widget's paints.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};
