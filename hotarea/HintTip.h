// The hint tip: a tooltip over the control's client rectangle, centred under it, with HintText.
#pragma once

#include <QRect>
#include <QString>

class QHelpEvent;
class QWidget;

namespace quarn {

class CHintTipCtrl {
public:
    // Made when the control's window is created; remembers whether that worked.
    bool Create(QWidget* window, const QString& text);
    bool IsCreated() const { return created_; }
    void SetText(const QString& text) { text_ = text; }
    void SetRect(const QRect& rect) { rect_ = rect; }
    const QString& Text() const { return text_; }
    // A tooltip request from the window system: shows the text centred under the tool, or
    // hides any tip when the text is empty.
    void Show(const QHelpEvent* request);

private:
    bool created_ = false;
    QWidget* window_ = nullptr;
    QString text_;
    QRect rect_;
};

} // namespace quarn
