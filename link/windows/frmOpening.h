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

    // Shows the text in ClblMsg, sized to it, and puts the window on the screen at once, picture
    // and text, since the start-up goes on without returning to the event loop.
    void SetMessage(const QString& text);

    // How long a shown splash waits for the window system to expose it before it paints anyway.
    static constexpr int ExposeLimitMs = 2000;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void WaitUntilExposed();

    bool exposeGivenUp_ = false; // a display that never exposed the window is not waited for again
};
