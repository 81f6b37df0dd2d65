// Calls by dispatch id and the server-side member table dispatch.
#include "platform/com/Dispatch.h"

namespace platform::com {

// Carries property reads, property writes and method calls by dispatch id from a caller to a
// server's code. GetProperty, PutProperty and CallMethod each make one Invoke with a fixed kind
// and argument shape. On the server's side InvokeMember picks the table entry for the id and runs
// its function for that kind. An AutomationError thrown there ends in InvokeMember and comes back
// as a result code plus ExcepInfo.
const Iid IID_IUnknown = GuidOf("{00000000-0000-0000-C000-000000000046}");
const Iid IID_IDispatch = GuidOf("{00020400-0000-0000-C000-000000000046}");

AutomationError::AutomationError(SCODE scode, QString description, std::uint32_t helpContext)
    : info{scode, std::move(description), {}, {}, helpContext}, what_(info.description.toUtf8()) {}

const char* AutomationError::what() const noexcept { return what_.constData(); }

HRESULT GetProperty(IDispatch* object, DispId id, QVariant* out, ExcepInfo* excep) {
    if (!object || !out) return E_POINTER;
    return object->Invoke(id, InvokeKind::PropertyGet, {}, out, excep);
}

HRESULT PutProperty(IDispatch* object, DispId id, const QVariant& value, ExcepInfo* excep) {
    if (!object) return E_POINTER;
    return object->Invoke(id, InvokeKind::PropertyPut, {value}, nullptr, excep);
}

HRESULT CallMethod(IDispatch* object, DispId id, const QVariantList& args, ExcepInfo* excep) {
    if (!object) return E_POINTER;
    return object->Invoke(id, InvokeKind::Method, args, nullptr, excep);
}

QVariant VariantFromUnknown(IUnknown* object) {
    // The pointer is stored as an IUnknown address, and UnknownFromVariant must cast back to that
    // same type. Under multiple inheritance another base could have a different address.
    return QVariant::fromValue(static_cast<void*>(object));
}

IUnknown* UnknownFromVariant(const QVariant& value) {
    if (value.metaType() != QMetaType::fromType<void*>()) return nullptr;
    return static_cast<IUnknown*>(value.value<void*>());
}

HRESULT InvokeMember(const std::vector<DispatchMember>& table, DispId id, InvokeKind kind,
                     const QVariantList& args, QVariant* result, ExcepInfo* excep) {
    const DispatchMember* member = nullptr;
    // The scan does not stop at a match, so of two entries with the same id the later one wins.
    for (const auto& m : table)
        if (m.id == id) member = &m;
    if (!member) return DISP_E_MEMBERNOTFOUND;
    try {
        switch (kind) {
        case InvokeKind::PropertyGet:
            if (!member->get) return DISP_E_MEMBERNOTFOUND;
            if (!args.isEmpty()) return DISP_E_BADPARAMCOUNT;
            // Without a result pointer the getter is not run at all, yet the call succeeds.
            if (result) *result = member->get();
            return S_OK;
        case InvokeKind::PropertyPut:
            if (!member->put) return DISP_E_MEMBERNOTFOUND;
            if (args.size() != 1) return DISP_E_BADPARAMCOUNT;
            member->put(args.front());
            return S_OK;
        case InvokeKind::Method:
            if (!member->invoke) return DISP_E_MEMBERNOTFOUND;
            member->invoke(args);
            return S_OK;
        }
    } catch (const AutomationError& e) {
        if (excep) *excep = e.info;
        return DISP_E_EXCEPTION;
    }
    return DISP_E_MEMBERNOTFOUND;
}

} // namespace platform::com
