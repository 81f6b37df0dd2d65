// The splash window.
#include "link/windows/frmOpening.h"

#include "platform/clock/EndWake.h"
#include "platform/forms/Placement.h"
#include "platform/forms/Twips.h"
#include "resources/SplashPicture.h"

#include <QDeadlineTimer>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QWindow>

namespace forms = platform::forms;

frmOpening::frmOpening(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmOpening"));
    setFixedSize(forms::TwipsToPixels(6000), forms::TwipsToPixels(3375));

    ClblMsg = new QLabel(QStringLiteral("Connecting with receiver..."), this);
    ClblMsg->setObjectName(QStringLiteral("ClblMsg"));
    ClblMsg->setFont(QFont(QStringLiteral("Arial"), 9));
    ClblMsg->setAttribute(Qt::WA_TranslucentBackground);
    ClblMsg->setAutoFillBackground(false);
    QPalette palette = ClblMsg->palette();
    palette.setColor(QPalette::WindowText, QColor(0x8C, 0x8C, 0x8C));
    ClblMsg->setPalette(palette);
    ClblMsg->move(forms::TwipsToPixels(285), forms::TwipsToPixels(2730));
    ClblMsg->adjustSize();

    forms::CentreOnScreen(this);
}

namespace {

// Ends a wait as soon as the window system exposes the watched window.
class ExposeWatch : public QObject {
public:
    ExposeWatch(QWindow* window, QEventLoop& loop) : window_(window), loop_(loop) {
        window_->installEventFilter(this);
    }
    ~ExposeWatch() override { window_->removeEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Expose)
            loop_.quit(); // the window paints itself on this event before the loop returns
        return false;
    }

private:
    QWindow* window_;
    QEventLoop& loop_;
};

} // namespace

void frmOpening::SetMessage(const QString& text) {
    ClblMsg->setText(text);
    ClblMsg->adjustSize();
    if (!isVisible())
        return;
    // Under a window manager the window is mapped some time after show(); painting before it is
    // exposed puts nothing on the screen.
    WaitUntilExposed();
    repaint();
    // The server has drawn the picture and the text before the slow work that follows begins.
    QGuiApplication::sync();
}

void frmOpening::WaitUntilExposed() {
    QWindow* window = windowHandle();
    if (window == nullptr || exposeGivenUp_)
        return;
    const QDeadlineTimer deadline(ExposeLimitMs);
    while (!window->isExposed()) {
        // Once the program is ending its event loops no longer run: nothing more would come.
        if (deadline.hasExpired() || platform::clock::EndAsked()) {
            exposeGivenUp_ = true;
            return;
        }
        QEventLoop loop;
        ExposeWatch watch(window, loop);
        QTimer::singleShot(static_cast<int>(deadline.remainingTime()), &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
}

void frmOpening::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, programart::SplashPicture());
}
