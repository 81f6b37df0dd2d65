// The help window's place beside its owner.
#include "platform/help/HelpPlacement.h"

#include <algorithm>

namespace platform::help {

namespace {

// The start of a span of length own, moved into [low, low + room).
int Within(int start, int own, int low, int room) {
    return std::max(low, std::min(start, low + room - own));
}

} // namespace

QPoint HelpWindowPosition(const QRect& owner, const QSize& own, const QRect& screen) {
    QPoint place;
    if (owner.isEmpty()) {
        place = {screen.left() + (screen.width() - own.width()) / 2,
                 screen.top() + (screen.height() - own.height()) / 2};
    } else if (owner.right() + 1 + own.width() <= screen.right() + 1) {
        place = {owner.right() + 1, owner.top()};
    } else if (owner.left() - own.width() >= screen.left()) {
        place = {owner.left() - own.width(), owner.top()};
    } else {
        place = {owner.left() + (owner.width() - own.width()) / 2,
                 owner.top() + (owner.height() - own.height()) / 2};
    }
    return {Within(place.x(), own.width(), screen.left(), screen.width()),
            Within(place.y(), own.height(), screen.top(), screen.height())};
}

} // namespace platform::help
