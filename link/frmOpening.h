// The splash window shown without modality while the program starts: the splash picture
// with one grey message line.
#pragma once

#include <QWidget>

class QLabel;

class frmOpening : public QWidget {
    Q_OBJECT
public:
    explicit frmOpening(QWidget* parent = nullptr);

    QLabel* ClblMsg;

    // Shows the text in ClblMsg, sized to it, and repaints it at once (the start-up does not
    // return to the event loop in between).
    void SetMessage(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
};
