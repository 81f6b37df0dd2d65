// Automation: calls by dispatch id (get, put, invoke), automation errors, and a server-side member table.
#pragma once

#include "platform/com/Unknown.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <cstdint>
#include <exception>
#include <functional>
#include <vector>

namespace platform::com {

using DispId = std::int32_t;

// Stock dispatch ids the controls use.
constexpr DispId DISPID_ENABLED = -514;
constexpr DispId DISPID_HWND = -515;
constexpr DispId DISPID_ABOUTBOX = -552;
constexpr DispId DISPID_CLICK = -600;
constexpr DispId DISPID_DBLCLICK = -601;
constexpr DispId DISPID_MOUSEDOWN = -605;
constexpr DispId DISPID_MOUSEMOVE = -606;
constexpr DispId DISPID_MOUSEUP = -607;
constexpr DispId DISPID_AMBIENT_USERMODE = -709;

enum class InvokeKind { Method = 1, PropertyGet = 2, PropertyPut = 4 };

// What an automation error carries back to the caller.
struct ExcepInfo {
    SCODE scode = 0;
    QString description;
    QString source;
    QString helpFile;
    std::uint32_t helpContext = 0;
};

// Raised inside a server's property or method code; the dispatch layer turns it into
// DISP_E_EXCEPTION with the ExcepInfo filled.
class AutomationError : public std::exception {
public:
    AutomationError(SCODE scode, QString description, std::uint32_t helpContext = 0);
    const char* what() const noexcept override;
    ExcepInfo info;

private:
    QByteArray what_;
};

extern const Iid IID_IDispatch;

class IDispatch : public IUnknown {
public:
    // args are in call order; result may be null. On DISP_E_EXCEPTION *excep describes the error.
    virtual HRESULT Invoke(DispId id, InvokeKind kind, const QVariantList& args, QVariant* result,
                           ExcepInfo* excep) = 0;
};

HRESULT GetProperty(IDispatch* object, DispId id, QVariant* out, ExcepInfo* excep = nullptr);
HRESULT PutProperty(IDispatch* object, DispId id, const QVariant& value, ExcepInfo* excep = nullptr);
HRESULT CallMethod(IDispatch* object, DispId id, const QVariantList& args = {},
                   ExcepInfo* excep = nullptr);

// Interface pointers travel in a QVariant as a plain pointer; the caller keeps its reference
// for the length of the call.
QVariant VariantFromUnknown(IUnknown* object);
IUnknown* UnknownFromVariant(const QVariant& value);

// Server side: the members of one dispatch interface as a table.
struct DispatchMember {
    DispId id;
    std::function<QVariant()> get;                    // empty: not readable
    std::function<void(const QVariant&)> put;         // empty: read-only
    std::function<void(const QVariantList&)> invoke;  // empty: not a method
};

// Finds the member and runs it, catching AutomationError into *excep.
HRESULT InvokeMember(const std::vector<DispatchMember>& table, DispId id, InvokeKind kind,
                     const QVariantList& args, QVariant* result, ExcepInfo* excep);

} // namespace platform::com
