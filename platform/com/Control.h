// The interfaces between a control and the window that hosts it.
#pragma once

#include "platform/com/TypeLib.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <vector>

class QWidget;

namespace platform::com {

extern const Iid IID_IControlSite;
extern const Iid IID_IOleControlObject;
extern const Iid IID_IPerPropertyBrowsing;

// Miscellaneous status bits a control answers to its host.
constexpr std::uint32_t OLEMISC_RECOMPOSEONRESIZE = 0x1;
constexpr std::uint32_t OLEMISC_CANTLINKINSIDE = 0x10;
constexpr std::uint32_t OLEMISC_INSIDEOUT = 0x80;
constexpr std::uint32_t OLEMISC_ACTIVATEWHENVISIBLE = 0x100;
constexpr std::uint32_t OLEMISC_SETCLIENTSITEFIRST = 0x20000;

// Implemented by the host for each control it holds.
class IControlSite : public IUnknown {
public:
    // Run time (true) as opposed to design time (false).
    virtual bool AmbientUserMode() = 0;
};

// What a host asks of a control object.
class IOleControlObject : public IUnknown {
public:
    virtual HRESULT SetClientSite(IControlSite* site) = 0;
    // Places the control's window in the host's window and shows it; the first call creates it.
    virtual HRESULT Activate(QWidget* parent, const QRect& pixels) = 0;
    virtual QWidget* Window() = 0;
    // The extent in HIMETRIC (0.01 mm).
    virtual HRESULT SetExtent(const QSize& himetric) = 0;
    virtual QSize Extent() = 0;
    // The host tells the control an ambient property (such as user mode) changed.
    virtual HRESULT OnAmbientPropertyChange(DispId id) = 0;
    virtual std::uint32_t MiscStatus() = 0;
    virtual QString UserTypeName() = 0;
    virtual std::vector<Clsid> PropertyPageIds() = 0;
    // The type library as registered; fails when it is not registered.
    virtual HRESULT GetTypeLib(std::uint32_t lcid, const TypeLibInfo** out) = 0;
    // The Properties verb: shows the control's property pages, modal over owner.
    virtual HRESULT ShowProperties(QWidget* owner) = 0;
};

// What a property browser asks of a control for properties with named values.
class IPerPropertyBrowsing : public IUnknown {
public:
    virtual HRESULT GetDisplayString(DispId id, QString* out) = 0;
    virtual HRESULT GetPredefinedStrings(DispId id, QStringList* names, std::vector<std::uint32_t>* cookies) = 0;
    virtual HRESULT GetPredefinedValue(DispId id, std::uint32_t cookie, QVariant* out) = 0;
};

// Pixels at 96 dots per inch to HIMETRIC and back, rounded to the nearest.
int PixelsToHimetric(int pixels);
int HimetricToPixels(int himetric);

} // namespace platform::com
