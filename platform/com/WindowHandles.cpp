// The table of window handles; an entry goes when its widget is destroyed.
#include "platform/com/WindowHandles.h"

#include <QPointer>
#include <QWidget>

#include <map>

namespace platform::com {

namespace {

// Pairs widgets with numbers in one process-wide table, counting up by 4: 0x10000, then 0x10004.
// QPointer turns null when its widget is destroyed, so an old handle gives null, not a dangling
// pointer.
struct Table {
    std::uint32_t next = 0x10000;
    std::map<std::uint32_t, QPointer<QWidget>> widgets;
};

Table& Handles() {
    static Table t;
    return t;
}

} // namespace

std::uint32_t WindowHandleOf(QWidget* widget) {
    if (!widget) return 0;
    auto& t = Handles();
    for (auto it = t.widgets.begin(); it != t.widgets.end();) {
        // Clearing dead entries on the way keeps the table from filling up with them.
        if (!it->second) it = t.widgets.erase(it);
        else if (it->second == widget) return it->first;
        else ++it;
    }
    const std::uint32_t h = t.next;
    t.next += 4;
    t.widgets.emplace(h, widget);
    return h;
}

QWidget* WidgetOfHandle(std::uint32_t handle) {
    auto& t = Handles();
    const auto it = t.widgets.find(handle);
    return it == t.widgets.end() ? nullptr : it->second.data();
}

} // namespace platform::com
