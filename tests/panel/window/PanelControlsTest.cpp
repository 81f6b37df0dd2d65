// The panel's small controls repaint when a colour, caption or picture changes, and not when the
// same value is set again (the scan sets the list's colours on every pass).
#include "panel/window/PanelControls.h"
#include "support/PaintCounter.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Each call makes a new pixmap, so the test builds red and blue once and hands the same two
// objects to the setters every time.
QPixmap Filled(const QColor& colour) {
    QPixmap p(8, 8);
    p.fill(colour);
    return p;
}

TEST(PanelControlsTest, ASetterRepaintsOnlyWhenTheValueChanges) {
    // The controls are created with this widget as parent, so it deletes them and must outlive the
    // cases that point to them.
    QWidget top;
    top.resize(200, 100);
    auto* button = new ThreeDButton(&top, QStringLiteral("CsscNo1"), QStringLiteral("1"));
    auto* label = new PanelLabel(&top, QStringLiteral("ClblTitle1"), true);
    auto* image = new PanelImage(&top, QStringLiteral("CimgSkip"));
    auto* surface = new PanelSurface(&top);
    // The surface was created last and would otherwise lie on top of its siblings.
    surface->lower();
    const QPixmap red = Filled(Qt::red), blue = Filled(Qt::blue);
    struct Case {
        const char* what;
        QWidget* control;
        std::function<void(bool)> set; // the first value, or a second one
    };
    // The button and the label serve three cases each and keep their earlier values, so a case
    // must change one property only.
    const Case cases[] = {
        {"number button caption colour", button, [&](bool other) { button->SetForeColor(other ? Qt::white : Qt::black); }},
        {"number button face", button, [&](bool other) { button->SetFaceColor(other ? Qt::gray : Qt::lightGray); }},
        {"top-row button picture", button, [&](bool other) { button->SetPicture(other ? blue : red); }},
        {"title caption", label, [&](bool other) { label->SetCaption(other ? QStringLiteral("B") : QStringLiteral("A")); }},
        {"title colour", label, [&](bool other) { label->SetForeColor(other ? Qt::white : Qt::black); }},
        {"title background", label, [&](bool other) { label->SetBackColor(other ? Qt::cyan : Qt::yellow); }},
        {"mark picture", image, [&](bool other) { image->SetPicture(other ? blue : red); }},
        {"background picture", surface, [&](bool other) { surface->SetPicture(other ? blue : red); }},
    };
    top.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&top));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first value may well cause a repaint; it is processed before the counter is
        // installed, so it is not counted.
        c.set(false);
        QCoreApplication::processEvents();
        PaintCounter paints;
        c.control->installEventFilter(&paints);
        // Qt delivers an update through the event loop, so the count means something only after
        // events were processed.
        c.set(false);
        QCoreApplication::processEvents();
        EXPECT_EQ(paints.paints, 0) << "the same value again";
        c.set(true);
        // The paint for a real change may take a while to arrive, so it is awaited for up to 5 s.
        QTRY_VERIFY_WITH_TIMEOUT(paints.paints > 0, 5000);
        // The counter ends with this pass of the loop, and the same control may return in the next
        // case with a new one.
        c.control->removeEventFilter(&paints);
    }
}

} // namespace
