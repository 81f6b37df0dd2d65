// Drawing and sizing of the panel's small control kinds.
#include "panel/window/PanelControls.h"

#include <QImage>
#include <QPainter>
#include <QStyleOptionButton>
#include <QVector>

namespace {

// Every other pixel of the rectangle's edge, each once (or a corner inverted twice would vanish).
QVector<QPoint> DottedEdge(const QRect& mark) {
    QVector<QPoint> dots;
    auto dot = [&dots](int x, int y) {
        if ((x + y) % 2 == 0)
            dots.append(QPoint(x, y));
    };
    for (int x = mark.left(); x <= mark.right(); ++x) {
        dot(x, mark.top());
        if (mark.bottom() != mark.top())
            dot(x, mark.bottom());
    }
    for (int y = mark.top() + 1; y < mark.bottom(); ++y) {
        dot(mark.left(), y);
        if (mark.right() != mark.left())
            dot(mark.right(), y);
    }
    return dots;
}

// On a picture the dots are inverted, so the mark reads on a picture of any colours.
void DrawInvertedMark(QPainter& p, const QRect& mark) {
    const QVector<QPoint> dots = DottedEdge(mark);
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Difference);
    p.setPen(QPen(Qt::white, 1));
    p.drawPoints(dots.constData(), static_cast<int>(dots.size()));
    p.restore();
}

// Where the caption's ink falls when drawn centred in the rectangle: drawn once aside the same way.
QRect CaptionInk(const QFont& font, const QRect& r, const QString& text) {
    QImage ink(r.size(), QImage::Format_ARGB32_Premultiplied);
    ink.fill(Qt::transparent);
    QPainter p(&ink);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QRect(QPoint(0, 0), r.size()), Qt::AlignCenter, text);
    p.end();
    QRect box;
    for (int y = 0; y < ink.height(); ++y)
        for (int x = 0; x < ink.width(); ++x)
            if (qAlpha(ink.pixel(x, y)) != 0)
                box |= QRect(x, y, 1, 1);
    return box.translated(r.topLeft());
}

// On a caption the mark stands around the text, one pixel clear of it where the face has room,
// dotted in the caption's own colour: it reads wherever the caption reads.
void DrawCaptionMark(QPainter& p, const QRect& face, const QRect& ink, const QColor& colour) {
    if (ink.isEmpty())
        return;
    const QRect mark = ink.adjusted(-2, -2, 2, 2).intersected(face);
    const QVector<QPoint> dots = DottedEdge(mark);
    p.save();
    p.setPen(QPen(colour, 1));
    p.drawPoints(dots.constData(), static_cast<int>(dots.size()));
    p.restore();
}

} // namespace

PanelLabel::PanelLabel(QWidget* parent, const QString& name, bool autoSize)
    : QLabel(parent), autoSize_(autoSize) {
    setObjectName(name);
    setAutoFillBackground(false);
    // Without margin and indent, sizeHint covers just the text, which the auto-size in SetCaption
    // builds on.
    setMargin(0);
    setIndent(0);
    // Characters such as < in a caption are shown as they are and not read as markup.
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_TranslucentBackground, false);
}

void PanelLabel::SetCaption(const QString& text) {
    if (text != this->text())
        setText(text);
    if (autoSize_) resize(sizeHint());
}

void PanelLabel::SetForeColor(const QColor& colour) {
    if (colour == ForeColor())
        return;
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, colour);
    setPalette(pal);
}

QColor PanelLabel::ForeColor() const {
    return palette().color(QPalette::WindowText);
}

void PanelLabel::SetBackColor(const QColor& colour) {
    if (IsOpaque() && colour == BackColor())
        return;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colour);
    setPalette(pal);
    setAutoFillBackground(true);
}

// The colour stays in the palette, so BackColor still gives the last one set.
void PanelLabel::SetTransparent() {
    setAutoFillBackground(false);
}

QColor PanelLabel::BackColor() const {
    return palette().color(QPalette::Window);
}

PanelImage::PanelImage(QWidget* parent, const QString& name) : QLabel(parent) {
    setObjectName(name);
    setMargin(0);
    setAutoFillBackground(false);
}

void PanelImage::SetPicture(const QPixmap& picture) {
    if (picture.cacheKey() == picture_.cacheKey())
        return;
    picture_ = picture;
    setPixmap(picture);
    if (!picture.isNull()) resize(picture.size());
}

PanelStrip::PanelStrip(QWidget* parent, const QString& name) : QWidget(parent) {
    setObjectName(name);
}

void PanelStrip::SetOpaque() {
    // Opaque only while the picture covers the strip; until then what lies under it shows.
    setAttribute(Qt::WA_OpaquePaintEvent, !picture_.isNull() && !picture_.hasAlphaChannel());
    if (!picture_.isNull() && picture_.size() != size())
        resize(picture_.size());
}

void PanelStrip::SetPicture(const QPixmap& picture) {
    if (picture.cacheKey() == picture_.cacheKey() && !picture.isNull())
        return;
    picture_ = picture;
    SetOpaque();
    update();
}

void PanelStrip::ShowNow(const QPixmap& picture) {
    picture_ = picture;
    SetOpaque();
    // What the window system keeps of the strip catches up at its next paint of it.
    if (!server_.Draw(*this, picture_))
        repaint();
}

void PanelStrip::paintEvent(QPaintEvent*) {
    if (picture_.isNull())
        return;
    QPainter p(this);
    p.drawPixmap(0, 0, picture_);
}

ThreeDButton::ThreeDButton(QWidget* parent, const QString& name, const QString& caption)
    : QPushButton(caption, parent) {
    setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);
}

void ThreeDButton::SetPicture(const QPixmap& picture) {
    if (picture.cacheKey() == picture_.cacheKey())
        return;
    picture_ = picture;
    update();
}

void ThreeDButton::SetForeColor(const QColor& colour) {
    if (foreSet_ && colour == fore_)
        return;
    fore_ = colour;
    foreSet_ = true;
    update();
}

void ThreeDButton::SetFaceColor(const QColor& colour) {
    if (colour == face_)
        return;
    face_ = colour;
    update();
}

void ThreeDButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, face_);
    const bool raised = isEnabled() && !isDown();
    const QColor light = raised ? face_.lighter(150) : face_.darker(150);
    const QColor dark = raised ? face_.darker(300) : face_.lighter(150);
    const QColor mid = face_.darker(150);
    // Outer bevel, then the inner shadow of a raised button.
    p.setPen(light);
    p.drawLine(r.left(), r.top(), r.right() - 1, r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
    p.setPen(dark);
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
    if (raised) {
        p.setPen(mid);
        p.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
        p.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
    }
    const int shift = isDown() ? 1 : 0;
    if (!picture_.isNull()) {
        const QPoint at((width() - picture_.width()) / 2 + shift,
                        (height() - picture_.height()) / 2 + shift);
        p.drawPixmap(at, picture_);
        if (hasFocus())
            DrawInvertedMark(p, r.adjusted(3, 3, -4, -4));
    } else if (!text().isEmpty()) {
        const QColor caption = isEnabled() || foreSet_ ? fore_ : QColor(128, 128, 128);
        const QRect textRect = r.translated(shift, shift);
        p.setFont(font());
        p.setPen(caption);
        p.drawText(textRect, Qt::AlignCenter, text());
        // The face inside the bevel and its inner shadow.
        if (hasFocus())
            DrawCaptionMark(p, r.adjusted(1, 1, -2, -2), CaptionInk(font(), textRect, text()), caption);
    } else if (hasFocus()) {
        DrawInvertedMark(p, r.adjusted(3, 3, -4, -4));
    }
}

PanelSurface::PanelSurface(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PanelSurface"));
}

void PanelSurface::SetPicture(const QPixmap& picture) {
    if (picture.cacheKey() == picture_.cacheKey())
        return;
    picture_ = picture;
    update();
}

// Without a picture the surface is plain dark grey; with one, it is drawn unscaled from the top
// left corner.
void PanelSurface::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (picture_.isNull())
        p.fillRect(rect(), QColor(64, 64, 64));
    else
        p.drawPixmap(0, 0, picture_);
}
