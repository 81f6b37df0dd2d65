// Registry keys of classes, program ids and type libraries, laid out as the Windows registry has them.
#include "platform/com/Registration.h"

#include "platform/com/RegistryStore.h"

namespace platform::com {

namespace {

// Registering, removing and looking up a class all build its key here, so they agree on the path.
QString ClassKey(const Clsid& clsid) { return QStringLiteral("CLSID\\") + clsid.ToString(); }

// Both parts are hexadecimal without padding: version 1.10 becomes "1.a", and 16.0 becomes "10.0".
QString VersionText(std::uint16_t major, std::uint16_t minor) {
    return QStringLiteral("%1.%2").arg(major, 0, 16).arg(minor, 0, 16);
}

QString TypeLibKey(const Guid& libid, std::uint16_t major, std::uint16_t minor) {
    return QStringLiteral("TypeLib\\") + libid.ToString() + u'\\' + VersionText(major, minor);
}

// One text for the whole process, handed out by reference so that Change can write what
// LastRegistryError later reads.
QString& LastError() {
    static QString text;
    return text;
}

// Loads the store, lets `edit` change it, and saves it.
template <class Edit>
HRESULT Change(Edit edit) {
    // Cleared first, so a problem from an earlier change does not outlive a later one that
    // succeeds.
    LastError().clear();
    RegistryStore store;
    if (!store.Load()) {
        LastError() = StoreProblemText(store);
        return REGDB_E_WRITEREGDB;
    }
    const HRESULT hr = edit(store);
    // A refused edit returns before Save, so the file stays as it was; the error text stays empty,
    // since the store itself had no problem.
    if (Failed(hr)) return hr;
    if (!store.Save()) {
        LastError() = StoreProblemText(store);
        return REGDB_E_WRITEREGDB;
    }
    return S_OK;
}

} // namespace

// Gives a copy. The look-ups below never touch this text, even when they cannot load the store.
QString LastRegistryError() { return LastError(); }

// Links the class both ways: the class key names its program id, and the program id's key holds
// the class id that ClsidFromProgId reads. All values go out in one save, so a failed save
// registers none of them.
HRESULT RegisterControlClass(const ControlClassRegistration& reg) {
    return Change([&](RegistryStore& s) {
        const QString key = ClassKey(reg.clsid);
        s.SetValue(key, {}, reg.userTypeName);
        s.SetValue(key + QStringLiteral("\\InprocServer32"), {}, reg.serverPath);
        s.SetValue(key + QStringLiteral("\\ProgID"), {}, reg.progId);
        // Default value with empty text: the key's presence alone is the mark, as with Insertable
        // below.
        s.SetValue(key + QStringLiteral("\\Control"), {}, {});
        if (reg.insertable) s.SetValue(key + QStringLiteral("\\Insertable"), {}, {});
        s.SetValue(key + QStringLiteral("\\ToolboxBitmap32"), {},
                   QStringLiteral("%1, %2").arg(reg.serverPath).arg(reg.toolboxBitmapId));
        s.SetValue(key + QStringLiteral("\\MiscStatus"), {}, QStringLiteral("0"));
        // Stored as decimal text, so a status of 0x20 is written as "32".
        s.SetValue(key + QStringLiteral("\\MiscStatus\\1"), {}, QString::number(reg.miscStatus));
        s.SetValue(key + QStringLiteral("\\TypeLib"), {}, reg.typeLib.ToString());
        s.SetValue(key + QStringLiteral("\\Version"), {},
                   VersionText(reg.versionMajor, reg.versionMinor));
        s.SetValue(reg.progId, {}, reg.userTypeName);
        s.SetValue(reg.progId + QStringLiteral("\\CLSID"), {}, reg.clsid.ToString());
        return S_OK;
    });
}

HRESULT RegisterPropertyPageClass(const Clsid& clsid, const QString& name, const QString& serverPath) {
    return Change([&](RegistryStore& s) {
        const QString key = ClassKey(clsid);
        s.SetValue(key, {}, name);
        s.SetValue(key + QStringLiteral("\\InprocServer32"), {}, serverPath);
        return S_OK;
    });
}

// RemoveTree's result is ignored, which makes removing an absent class a success; the store is
// still saved.
HRESULT UnregisterClass(const Clsid& clsid, const QString& progId) {
    return Change([&](RegistryStore& s) {
        s.RemoveTree(ClassKey(clsid));
        if (!progId.isEmpty()) s.RemoveTree(progId);
        return S_OK;
    });
}

HRESULT RegisterTypeLib(const TypeLibRegistration& reg) {
    return Change([&](RegistryStore& s) {
        const QString key = TypeLibKey(reg.libid, reg.versionMajor, reg.versionMinor);
        s.SetValue(key, {}, reg.name);
        // The path sits under language 0 and the platform name; LoadRegTypeLib reads this same
        // subkey, so the two must change together.
        s.SetValue(key + QStringLiteral("\\0\\linux64"), {}, reg.path);
        s.SetValue(key + QStringLiteral("\\FLAGS"), {}, QStringLiteral("0"));
        s.SetValue(key + QStringLiteral("\\HELPDIR"), {}, reg.helpDir);
        return S_OK;
    });
}

HRESULT UnregisterTypeLib(const Guid& libid, std::uint16_t major, std::uint16_t minor) {
    return Change([&](RegistryStore& s) {
        // Returning the failure here makes Change skip the save.
        if (!s.RemoveTree(TypeLibKey(libid, major, minor))) return TYPE_E_LIBNOTREGISTERED;
        // The library's key goes when its last version does.
        const QString libKey = QStringLiteral("TypeLib\\") + libid.ToString();
        // The trailing backslash matches only keys below the library, not its own key. Lower case
        // is needed because Keys gives names as first written.
        const QString below = (libKey + u'\\').toLower();
        bool more = false;
        for (const QString& k : s.Keys())
            if (k.toLower().startsWith(below)) more = true;
        // With 1.0 and 1.1 registered, removing 1.0 leaves the library's key and removing 1.1 then
        // clears it. The result is ignored because RegisterTypeLib writes only below this key, so
        // it may have no entry of its own.
        if (!more) s.RemoveTree(libKey);
        return S_OK;
    });
}

// An unreadable store, an absent program id and text that does not parse as a class id all give
// the same error, and the output is left untouched.
HRESULT ClsidFromProgId(const QString& progId, Clsid* out) {
    if (!out) return E_POINTER;
    RegistryStore s;
    if (!s.Load()) return REGDB_E_CLASSNOTREG;
    const auto text = s.Value(progId + QStringLiteral("\\CLSID"));
    const auto g = text ? Guid::FromString(*text) : std::nullopt;
    if (!g) return REGDB_E_CLASSNOTREG;
    *out = *g;
    return S_OK;
}

HRESULT ServerPathOfClass(const Clsid& clsid, QString* out) {
    if (!out) return E_POINTER;
    RegistryStore s;
    if (!s.Load()) return REGDB_E_CLASSNOTREG;
    const auto path = s.Value(ClassKey(clsid) + QStringLiteral("\\InprocServer32"));
    // An empty path counts as not registered, so success always comes with a path to use.
    if (!path || path->isEmpty()) return REGDB_E_CLASSNOTREG;
    *out = *path;
    return S_OK;
}

// The version must match exactly: a request for 1.0 is not answered by 1.1.
HRESULT LoadRegTypeLib(const Guid& libid, std::uint16_t major, std::uint16_t minor,
                       std::uint32_t /*lcid: one language-neutral entry is kept*/,
                       TypeLibRegistration* out) {
    if (!out) return E_POINTER;
    RegistryStore s;
    if (!s.Load()) return TYPE_E_LIBNOTREGISTERED;
    const QString key = TypeLibKey(libid, major, minor);
    const auto name = s.Value(key);
    const auto path = s.Value(key + QStringLiteral("\\0\\linux64"));
    // Name and path are both required, while a missing help folder just becomes an empty string.
    if (!name || !path) return TYPE_E_LIBNOTREGISTERED;
    *out = {libid, major, minor, *name, *path, s.Value(key + QStringLiteral("\\HELPDIR")).value_or(QString())};
    return S_OK;
}

} // namespace platform::com
