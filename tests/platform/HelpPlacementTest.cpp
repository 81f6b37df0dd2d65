// Where the help window opens: beside its owner, centred on it, and never off the screen.
#include "platform/help/HelpPlacement.h"

#include <gtest/gtest.h>

namespace {

using platform::help::HelpWindowPosition;

TEST(HelpPlacement, BesideOrCentredOnTheOwnerAndWhollyOnTheScreen) {
    const QRect screen(0, 0, 1280, 1024);
    const QSize help(600, 500);
    struct Case {
        const char* name;
        QRect owner;
        QRect screen;
        QPoint expected;
    };
    const Case cases[] = {
        {"room on the right", {100, 200, 400, 300}, screen, {500, 200}},
        {"just room on the right", {0, 100, 680, 300}, screen, {680, 100}},
        {"room on the left only", {700, 150, 400, 300}, screen, {100, 150}},
        {"just room on the left", {600, 150, 680, 300}, screen, {0, 150}},
        {"no room on either side: centred on the owner", {300, 300, 700, 400}, screen, {350, 250}},
        {"beside but low: lifted onto the screen", {50, 800, 400, 200}, screen, {450, 524}},
        {"centred but high: lowered onto the screen", {300, 0, 700, 200}, screen, {350, 0}},
        {"no owner: centred on the screen", {}, screen, {340, 262}},
        {"a screen that does not start at 0", {1380, 100, 400, 300}, {1280, 0, 1280, 1024}, {1780, 100}},
        {"larger than the screen: its top-left kept on it", {0, 0, 100, 100}, {0, 0, 500, 400}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QPoint place = HelpWindowPosition(c.owner, help, c.screen);
        EXPECT_EQ(place, c.expected);
        if (help.width() <= c.screen.width() && help.height() <= c.screen.height()) {
            EXPECT_TRUE(c.screen.contains(QRect(place, help))) << "off the screen";
        }
    }
}

} // namespace
