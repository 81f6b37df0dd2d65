// The registered identities of QUARN32: type library, control class, interfaces, property page.
#pragma once

#include "platform/com/Guid.h"
#include "platform/com/StandardPages.h"

#include <QString>

namespace quarn {

using platform::com::Clsid;
using platform::com::Guid;
using platform::com::GuidOf;
using platform::com::Iid;

inline const Guid LIBID_QuarnLib = GuidOf("{4F2B71C3-6E19-11D0-8A35-00608C5D2E47}");
inline const Clsid CLSID_QuarnArea = GuidOf("{4F2B71C0-6E19-11D0-8A35-00608C5D2E47}");
inline const Iid DIID__DQuarnArea = GuidOf("{4F2B71C1-6E19-11D0-8A35-00608C5D2E47}");
inline const Iid DIID__DQuarnAreaEvents = GuidOf("{4F2B71C2-6E19-11D0-8A35-00608C5D2E47}");
inline const Clsid CLSID_QuarnAreaPropPage = GuidOf("{4F2B71C4-6E19-11D0-8A35-00608C5D2E47}");
// The platform's standard colour and picture pages the control also names.
inline const Clsid CLSID_StockColorPage = platform::com::CLSID_StdColorPage;
inline const Clsid CLSID_StockPicturePage = platform::com::CLSID_StdPicturePage;

inline const QString kControlProgId = QStringLiteral("NORVICK.QuarnShapeArea");
inline const QString kPropPageProgId = QStringLiteral("NORVICK.QuarnShapeAreaPropPage");
inline const QString kTypeLibHelpFile = QStringLiteral("HOLMBT.HLP");

constexpr std::uint16_t kTypeLibMajor = 1;
constexpr std::uint16_t kTypeLibMinor = 0;
// OLEMISC_RECOMPOSEONRESIZE | CANTLINKINSIDE | INSIDEOUT | ACTIVATEWHENVISIBLE | SETCLIENTSITEFIRST
constexpr std::uint32_t kQuarnMiscStatus = 0x20191;
constexpr int kToolboxBitmapId = 1;
constexpr std::uint32_t kPersistVersion = 0x00010000;

} // namespace quarn
