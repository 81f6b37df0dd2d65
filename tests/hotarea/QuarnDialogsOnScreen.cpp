// The control's own windows as a person sees them on an X server with a window manager: the
// property frame shows the whole page, the about line is not cut, Japanese texts are glyphs.
#include "QuarnTestSupport.h"

#include "hotarea/DialogUnits.h"
#include "hotarea/StringTable.h"

#include "platform/com/StoredForm.h"

#include "support/ScreenPixels.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace platform::com;
using namespace quarn;
using namespace quarn::test;

namespace {

class QuarnDialogsOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        screen::RequireXServer();
        ASSERT_EQ(TempRegistry::Register(), S_OK);
        host_.resize(300, 200);
        ASSERT_TRUE(screen::ShowAndWaitExposed(&host_));
        HRESULT hr = E_FAIL;
        control_ = HostedControl::CreateFromStoredForm(WriteStoredForm(CLSID_QuarnArea, BuildStream(ScanFields())),
                                                       &host_, {55, 108}, false, &hr);
        ASSERT_EQ(hr, S_OK);
    }
    void TearDown() override {
        control_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FreeUnusedLibraries();
    }

    // Runs call, which shows a modal window; once that window is on the screen, inspect looks
    // at it and the window is closed.
    void WhileShown(const std::function<void(QWidget*)>& inspect, const std::function<void()>& call) {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            QWidget* w = QApplication::activeModalWidget();
            seen = w != nullptr;
            if (!w) return;
            EXPECT_TRUE(screen::ShowAndWaitExposed(w));
            inspect(w);
            w->close();
        });
        call();
        EXPECT_TRUE(seen);
    }

    QWidget host_;
    std::unique_ptr<HostedControl> control_;
};

QRect GlobalRect(const QWidget* w) { return {w->mapToGlobal(QPoint(0, 0)), w->size()}; }

bool IsInk(QRgb c) { return qGray(c) < 128; }

// The right-most column of the image that holds a dark pixel, or -1.
int LastInkColumn(const QImage& image) {
    for (int x = image.width() - 1; x >= 0; --x)
        for (int y = 0; y < image.height(); ++y)
            if (IsInk(image.pixel(x, y))) return x;
    return -1;
}

TEST_F(QuarnDialogsOnScreen, PropertyFrameShowsEveryControlOfItsPages) {
    WhileShown(
        [](QWidget* frame) {
            auto* tabs = frame->findChild<QTabWidget*>();
            ASSERT_TRUE(tabs);
            QWidget* holder = tabs->currentWidget();
            ASSERT_TRUE(holder);
            const QRect visible = GlobalRect(holder).intersected(GlobalRect(frame));
            for (const char* id : {"203", "205", "207", "214", "210", "202", "204"}) {
                SCOPED_TRACE(id);
                auto* control = holder->findChild<QWidget*>(QString::fromLatin1(id));
                ASSERT_TRUE(control);
                EXPECT_TRUE(visible.contains(GlobalRect(control))) << "not wholly inside the frame's page";
            }
            // The file name box is seen: its white field, and the name typed into it.
            auto* file = holder->findChild<QLineEdit*>(QStringLiteral("203"));
            file->setText(QStringLiteral("MMMMMMMM"));
            screen::Painted();
            const QImage box = screen::PixelsOf(file);
            screen::Keep(screen::PixelsOfFrame(frame), "property-frame");
            const int area = box.width() * box.height();
            EXPECT_GT(screen::CountNear(box, file->palette().color(QPalette::Base), 8), area / 2);
            int ink = 0;
            for (int y = 0; y < box.height(); ++y)
                for (int x = 0; x < box.width(); ++x) ink += IsInk(box.pixel(x, y));
            EXPECT_GT(ink, 40) << "the typed name is not on the screen";

            // The standard colour and picture pages, each wholly inside the frame.
            struct Page {
                int tab;
                std::vector<const char*> controls;
                const char* shot;
            } pages[] = {{1, {"PropertyName", "ColorSet", "ColorPalette", "ColorSwatch", "EditCustomColor"}, "colour-page"},
                         {2, {"PropertyName", "Picture", "Browse", "Clear"}, "picture-page"}};
            for (const Page& p : pages) {
                tabs->setCurrentIndex(p.tab);
                screen::Settle();
                QWidget* shown = tabs->currentWidget();
                const QRect inside = GlobalRect(shown).intersected(GlobalRect(frame));
                for (const char* name : p.controls) {
                    SCOPED_TRACE(name);
                    auto* control = shown->findChild<QWidget*>(QString::fromLatin1(name));
                    ASSERT_TRUE(control);
                    EXPECT_TRUE(control->isVisible());
                    EXPECT_TRUE(inside.contains(GlobalRect(control))) << "not wholly inside the frame's page";
                }
                screen::Keep(screen::PixelsOfFrame(frame), p.shot);
            }
        },
        [&] { EXPECT_EQ(control_->Object()->ShowProperties(&host_), S_OK); });
}

// The MousePointer list drops to 77 dialog units below the top of its field, as designed, and
// scrolls the items that do not fit: the screen changes down to there only, and a scroll bar
// stands at the list's right edge.
TEST_F(QuarnDialogsOnScreen, MousePointerListDropsToItsDesignedHeightWithAScrollBar) {
    WhileShown(
        [](QWidget* frame) {
            auto* pointer = frame->findChild<QComboBox*>(QStringLiteral("214"));
            ASSERT_TRUE(pointer);
            const DialogUnits du(pointer->parentWidget()->font());
            const int rowHeight = QFontMetrics(pointer->font()).height();
            // The screen across the field's width, from its top to the screen's bottom.
            const QRect field = GlobalRect(pointer);
            const QRect screenRect = QGuiApplication::primaryScreen()->geometry();
            const QRect below(field.topLeft(), QPoint(field.right(), screenRect.bottom()));
            const QImage closed = screen::Pixels(below);
            pointer->showPopup();
            QWidget* popup = pointer->view()->window();
            ASSERT_TRUE(screen::ShowAndWaitExposed(popup, 20000));
            // Dropped and drawn: changed, and the same on two looks in a row.
            QImage open = closed;
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    const QImage now = screen::Pixels(below);
                    const bool drawn = now != closed && now == open;
                    open = now;
                    return drawn;
                },
                20000));
            screen::Keep(screen::Pixels(frame->frameGeometry().united(popup->frameGeometry())), "mouse-pointer-list");
            // The list's last row: the lowest row the drop changed.
            int last = -1;
            for (int y = 0; y < open.height(); ++y)
                for (int x = 0; x < open.width(); ++x)
                    if (open.pixel(x, y) != closed.pixel(x, y)) {
                        last = y;
                        break;
                    }
            ASSERT_GT(last, field.height()) << "no list is seen below the field";
            const int designedBottom = du.Y(77);
            EXPECT_LE(last, designedBottom) << "the list drops past its designed height";
            EXPECT_GT(last, designedBottom - 2 * rowHeight) << "the list is short of its designed height";

            // A scroll bar down the list's right edge: there the list's own background gives way
            // to the bar's groove and handle. The background is the list's commonest colour.
            const QRect list(0, field.height() + rowHeight + 4, open.width(), last - field.height() - rowHeight - 8);
            ASSERT_GT(list.height(), rowHeight);
            std::map<QRgb, int> counts;
            for (int y = list.top(); y <= list.bottom(); ++y)
                for (int x = 0; x < open.width(); ++x) ++counts[open.pixel(x, y)];
            QRgb background = 0;
            int most = 0;
            for (const auto& [colour, n] : counts)
                if (n > most) {
                    most = n;
                    background = colour;
                }
            const int bar = pointer->view()->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
            int other = 0;
            int all = 0;
            for (int y = list.top(); y <= list.bottom(); ++y)
                for (int x = open.width() - bar; x < open.width() - 2; ++x, ++all)
                    other += open.pixel(x, y) != background;
            EXPECT_GT(other * 3, all) << "no scroll bar at the list's right edge";
            popup->hide();
        },
        [&] { EXPECT_EQ(control_->Object()->ShowProperties(&host_), S_OK); });
}

TEST_F(QuarnDialogsOnScreen, AboutLineIsSeenWholeInsideItsWindow) {
    WhileShown(
        [](QWidget* box) {
            QLabel* line = nullptr;
            for (auto* l : box->findChildren<QLabel*>())
                if (l->text().endsWith(QStringLiteral(", Version 1.01"))) line = l;
            ASSERT_TRUE(line);
            auto* ok = box->findChild<QPushButton*>(QStringLiteral("1"));
            ASSERT_TRUE(ok);
            screen::Keep(screen::PixelsOfFrame(box), "about-box");
            // The line's rows from where it starts up to the OK button (or the window's edge).
            const QRect rows = GlobalRect(line);
            const int stop = std::min(GlobalRect(box).right(), GlobalRect(ok).left() - 1);
            const QImage seen = screen::Pixels(QRect(QPoint(rows.left(), rows.top()), QPoint(stop, rows.bottom())));
            const int textEnd = QFontMetrics(line->font()).boundingRect(line->text()).right();
            ASSERT_LT(textEnd, seen.width()) << "the line runs into the OK button or past the window";
            // Its last letter, the "1" of "1.01", is drawn where the whole text ends.
            EXPECT_GE(LastInkColumn(seen), textEnd - 2);
        },
        [&] { EXPECT_EQ(control_->Call(DISPID_ABOUTBOX), S_OK); });
}

// Japanese texts of the library, half-width katakana among them, each drawn in the page's font
// beside a character no font has: every one must differ from that box and from each other.
TEST_F(QuarnDialogsOnScreen, JapaneseTextsAreDrawnAsGlyphsNotBoxes) {
    QWidget window;
    auto* row = new QHBoxLayout(&window);
    QFont font = window.font();
    font.setPointSize(12); // the page's font
    const QString caption = LoadString(IDS_QUARNAREA_PPG_CAPTION);
    QStringList texts;
    for (const QChar c : caption) texts << QString(c);
    texts << QStringLiteral("標") << QStringLiteral("準") << QStringLiteral("形");
    texts << QString(QChar(0xE000)); // the box a missing glyph is drawn as
    std::vector<QLabel*> labels;
    for (const QString& t : texts) {
        auto* l = new QLabel(t, &window);
        l->setFont(font);
        l->setFixedSize(40, 40);
        l->setAlignment(Qt::AlignCenter);
        row->addWidget(l);
        labels.push_back(l);
    }
    ASSERT_TRUE(screen::ShowAndWaitExposed(&window));
    std::vector<QImage> seen;
    for (QLabel* l : labels) seen.push_back(screen::PixelsOf(l));
    screen::Keep(screen::PixelsOf(&window), "japanese-glyphs");
    const QImage& box = seen.back();
    for (std::size_t i = 0; i + 1 < seen.size(); ++i) {
        SCOPED_TRACE(texts[static_cast<int>(i)].toStdString());
        EXPECT_NE(seen[i], box) << "drawn as the missing-glyph box";
        for (std::size_t j = i + 1; j + 1 < seen.size(); ++j) EXPECT_NE(seen[i], seen[j]) << texts[int(j)].toStdString();
    }

    // The page's caption on the frame's tab is drawn in glyphs too.
    WhileShown(
        [&](QWidget* frame) {
            auto* tabs = frame->findChild<QTabWidget*>();
            ASSERT_TRUE(tabs);
            QTabBar* bar = tabs->tabBar();
            EXPECT_EQ(bar->tabText(0), caption);
            const QImage tab = screen::Pixels(QRect(bar->mapToGlobal(bar->tabRect(0).topLeft()), bar->tabRect(0).size()));
            QLabel boxes(QString(4, QChar(0xE000)));
            boxes.setFont(bar->font());
            boxes.setAlignment(Qt::AlignCenter);
            boxes.setFixedSize(bar->tabRect(0).size());
            boxes.setAutoFillBackground(true);
            ASSERT_TRUE(screen::ShowAndWaitExposed(&boxes));
            const QImage boxesSeen = screen::PixelsOf(&boxes);
            // Compare only where ink is: columns that hold a dark pixel.
            auto inkColumns = [](const QImage& image) {
                int n = 0;
                for (int x = 0; x < image.width(); ++x)
                    for (int y = 0; y < image.height(); ++y)
                        if (IsInk(image.pixel(x, y))) {
                            ++n;
                            break;
                        }
                return n;
            };
            EXPECT_GT(inkColumns(tab), 0);
            EXPECT_NE(inkColumns(tab), inkColumns(boxesSeen)) << "the caption is drawn as four boxes";
            boxes.close();
        },
        [&] { EXPECT_EQ(control_->Object()->ShowProperties(&host_), S_OK); });
}

} // namespace
