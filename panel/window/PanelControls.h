// The small control kinds the front panel is built from: labels that size themselves to their
// caption, images that size themselves to their picture, the moving strip, 3-D command buttons and
// the surface that carries the background picture. Their setters leave a control alone when the
// value is the one it already has: the scan sets the same colours and pictures on every pass, and
// each repaint would cost an image sent to the window system.
#pragma once

#include "platform/forms/ServerPictures.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

// A transparent label. With auto-size on, SetCaption fits the label to its text with the left
// edge kept; write captions through SetCaption so that happens.
class PanelLabel : public QLabel {
public:
    PanelLabel(QWidget* parent, const QString& name, bool autoSize);
    void SetCaption(const QString& text);
    QString Caption() const { return text(); }
    void SetForeColor(const QColor& colour);
    QColor ForeColor() const;
    // Opaque with this background colour, or transparent.
    void SetBackColor(const QColor& colour);
    void SetTransparent();
    bool IsOpaque() const { return autoFillBackground(); }
    QColor BackColor() const;
    bool AutoSize() const { return autoSize_; }

private:
    bool autoSize_;
};

// An image control: shows its picture at its own size.
class PanelImage : public QLabel {
public:
    PanelImage(QWidget* parent, const QString& name);
    void SetPicture(const QPixmap& picture);
    // The key of the picture last set, so tests and callers can tell which one is shown.
    qint64 PictureKey() const { return picture_.cacheKey(); }
    const QPixmap& Picture() const { return picture_; }

private:
    QPixmap picture_;
};

// A picture that changes many times a second (the scanning strip): drawn in one pass, opaque, so a
// new picture repaints the strip alone and nothing that lies under it.
class PanelStrip : public QWidget {
public:
    PanelStrip(QWidget* parent, const QString& name);
    // Shows the picture at its own size at the next paint.
    void SetPicture(const QPixmap& picture);
    // Shows the picture on the screen at once, without waiting for the window system, for
    // callers that hold the event loop up: on an X server the server copies it from its own
    // copy of the picture; elsewhere the strip is painted and flushed.
    void ShowNow(const QPixmap& picture);
    qint64 PictureKey() const { return picture_.cacheKey(); }
    const QPixmap& Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void SetOpaque();

    QPixmap picture_;
    platform::forms::ServerPictures server_;
};

// A raised 3-D command button with a caption or a picture. Disabled, it is drawn flat; its caption
// turns grey unless a caption colour was set (the list's number buttons keep their colour).
class ThreeDButton : public QPushButton {
public:
    ThreeDButton(QWidget* parent, const QString& name, const QString& caption = QString());
    void SetPicture(const QPixmap& picture);
    const QPixmap& Picture() const { return picture_; }
    void SetForeColor(const QColor& colour);
    QColor ForeColor() const { return fore_; }
    void SetFaceColor(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
    QColor fore_{0, 0, 0};
    QColor face_{192, 192, 192};
    bool foreSet_ = false;
};

// The main window's client area, covered by its background picture.
class PanelSurface : public QWidget {
public:
    explicit PanelSurface(QWidget* parent);
    void SetPicture(const QPixmap& picture);
    const QPixmap& Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};
