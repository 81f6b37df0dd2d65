// Hosting the seven hot areas: creation from the stored form, their Enabled and HintText, and
// their mouse events routed to the panel buttons.
#include "panel/window/HotAreas.h"

#include "link/Debug.h"
#include "link/Types.h"
#include "panel/rules/MainFormData.h"
#include "panel/window/frmMain.h"
#include "platform/com/HostedControl.h"
#include "platform/com/ServerLoader.h"

#include <QObject>
#include <QPointer>
#include <QVariant>

#include <array>
#include <memory>

namespace {

using platform::com::HostedControl;

// Owns the hosted controls for the window's life; a child of the window, so it goes with it.
class HotAreaHost : public QObject {
public:
    explicit HotAreaHost(QObject* parent) : QObject(parent) { setObjectName(QStringLiteral("HotAreaHost")); }
    std::array<std::unique_ptr<HostedControl>, StoredHotAreaCount> controls;
};

// The panel may set a hot area while the window is being taken down; a gone control is skipped.
HostedControl* Live(const QPointer<HotAreaHost>& host, int button) {
    return host ? host->controls[static_cast<std::size_t>(button)].get() : nullptr;
}

QString lastError;

HotAreaHost* HostOf(const frmMain& f) { return f.findChild<HotAreaHost*>(QStringLiteral("HotAreaHost"), Qt::FindDirectChildrenOnly); }

int ArgInt(const QVariantList& args, int i) { return i < args.size() ? args.at(i).toInt() : 0; }

void Route(frmMain& f, int button, platform::com::DispId id, const QVariantList& args) {
    switch (id) {
    case platform::com::DISPID_MOUSEDOWN:
        if (ArgInt(args, 0) == 1 && f.Commands.ButtonPress)
            f.Commands.ButtonPress(button);
        break;
    case platform::com::DISPID_DBLCLICK:
        if (f.Commands.ButtonPress)
            f.Commands.ButtonPress(button);
        break;
    case platform::com::DISPID_MOUSEMOVE:
        if (f.Commands.ButtonMove)
            f.Commands.ButtonMove(button, ArgInt(args, 2), ArgInt(args, 3));
        break;
    case platform::com::DISPID_MOUSEUP:
        if (f.Commands.ButtonRelease)
            f.Commands.ButtonRelease(button, ArgInt(args, 0));
        break;
    default: // Click is not used: the release decides
        break;
    }
}

} // namespace

int CreateHotAreas(frmMain& f) {
    lastError.clear();
    auto* host = new HotAreaHost(&f);
    int created = 0;
    QString firstError;
    for (int b = ButtonScan; b <= ButtonPower; ++b) {
        const StoredHotArea& stored = StoredHotAreas()[static_cast<std::size_t>(b)];
        platform::com::HRESULT hr = 0;
        platform::com::ExcepInfo excep;
        auto control = HostedControl::CreateFromStoredForm(HotAreaStoredForm(b), f.Surface,
                                                           HotAreaPixels(stored).topLeft(), true, &hr, &excep);
        if (!control) {
            // The loader's words say which file is wrong; an error raised while loading the
            // control's properties comes with its own description.
            QString why = hr == platform::com::STG_E_READFAULT ? QStringLiteral("its stored form cannot be read")
                                                              : platform::com::LastServerError();
            if (why.isEmpty())
                why = excep.description.isEmpty() ? QStringLiteral("the control could not be made") : excep.description;
            lastError = QStringLiteral("%1: 0x%2 %3")
                            .arg(QString::fromLatin1(stored.name))
                            .arg(static_cast<quint32>(hr), 8, 16, QLatin1Char('0'))
                            .arg(why);
            DebugPrint(QStringLiteral("CreateHotAreas() error: ") + lastError);
            if (firstError.isEmpty())
                firstError = why;
            continue;
        }
        control->Widget()->setObjectName(QString::fromLatin1(stored.name));
        control->Widget()->raise();
        control->onEvent = [&f, b](platform::com::DispId id, const QVariantList& args) { Route(f, b, id, args); };
        host->controls[static_cast<std::size_t>(b)] = std::move(control);
        const QPointer<HotAreaHost> guard(host);
        f.HotArea(b).Attach(
            [guard, b](bool on) {
                if (HostedControl* c = Live(guard, b)) c->Put(HotAreaDispEnabled, on);
            },
            [guard, b](const QString& hint) {
                if (HostedControl* c = Live(guard, b)) c->Put(HotAreaDispHintText, hint);
            });
        ++created;
    }
    // One warning for the lot: the seven usually fail for the same reason.
    if (created == 0)
        qWarning("The panel buttons could not be created: %s", qPrintable(firstError));
    else if (created < StoredHotAreaCount)
        qWarning("%d of the %d panel buttons could not be created: %s", StoredHotAreaCount - created,
                 StoredHotAreaCount, qPrintable(firstError));
    return created;
}

QWidget* HotAreaWidget(const frmMain& f, int button) {
    HotAreaHost* host = HostOf(f);
    if (!host || button < ButtonScan || button > ButtonPower)
        return nullptr;
    const auto& c = host->controls[static_cast<std::size_t>(button)];
    return c ? c->Widget() : nullptr;
}

QString HotAreaCreateError() { return lastError; }

void DestroyHotAreas(frmMain& f) {
    for (int b = ButtonScan; b <= ButtonPower; ++b)
        f.HotArea(b).Detach();
    delete HostOf(f);
}
