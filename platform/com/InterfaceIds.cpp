// Identifiers of the interfaces of the COM layer.
#include "platform/com/ClassFactory.h"
#include "platform/com/Control.h"
#include "platform/com/Events.h"
#include "platform/com/Persist.h"
#include "platform/com/PropertyPage.h"

namespace platform::com {

// Defines the ids by which the interfaces are asked for, and converts between pixels and HIMETRIC.
// The ids are parsed by GuidOf during static initialisation, so a malformed text aborts the
// program before it gets going.
const Iid IID_IClassFactory = GuidOf("{00000001-0000-0000-C000-000000000046}");
const Iid IID_IEventSource = GuidOf("{B196B284-BAB4-101A-B69C-00AA00341D07}");
const Iid IID_IPropertyNotifySink = GuidOf("{9BFBBC02-EFF1-101A-84ED-00AA00341D07}");
const Iid IID_IPersistStreamInit = GuidOf("{7FD52380-4E07-101B-AE2D-08002B2EC713}");
const Iid IID_IControlSite = GuidOf("{00000118-0000-0000-C000-000000000046}");
const Iid IID_IOleControlObject = GuidOf("{B196B288-BAB4-101A-B69C-00AA00341D07}");
const Iid IID_IPerPropertyBrowsing = GuidOf("{376BD3AA-3845-101B-84ED-08002B2EC713}");
const Iid IID_IPropertyPage = GuidOf("{B196B28D-BAB4-101A-B69C-00AA00341D07}");

int PixelsToHimetric(int pixels) {
    // 2540 HIMETRIC per inch, 96 pixels per inch.
    const long long v = static_cast<long long>(pixels) * 2540;
    // Adding half the divisor rounds to the nearest unit: 1 pixel is (2540 + 48) / 96 = 26.
    // Negative values subtract it, because integer division truncates towards zero.
    return static_cast<int>(v >= 0 ? (v + 48) / 96 : (v - 48) / 96);
}

int HimetricToPixels(int himetric) {
    // Widened first so the product cannot overflow. 26 HIMETRIC gives (2496 + 1270) / 2540 = 1, so
    // a pixel size survives the round trip.
    const long long v = static_cast<long long>(himetric) * 96;
    return static_cast<int>(v >= 0 ? (v + 1270) / 2540 : (v - 1270) / 2540);
}

} // namespace platform::com
