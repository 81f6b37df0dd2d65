// Result codes of the COM layer (HRESULT/SCODE) with the values the Windows platform gave them.
#pragma once

#include <cstdint>

namespace platform::com {

using HRESULT = std::int32_t;
using SCODE = std::int32_t;

// Codes with the top bit set do not fit a positive 32-bit integer. The cast keeps the bits and
// makes them negative, which is what Failed tests: 0x80004005 becomes -2147467259.
constexpr HRESULT MakeCode(std::uint32_t value) { return static_cast<HRESULT>(value); }

constexpr HRESULT S_OK = 0;
// A success code that means "no", as when IsDirty reports an unmodified control. Compare with S_OK
// where the answer matters, because Succeeded is true for both.
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_NOTIMPL = MakeCode(0x80004001);
constexpr HRESULT E_NOINTERFACE = MakeCode(0x80004002);
constexpr HRESULT E_POINTER = MakeCode(0x80004003);
constexpr HRESULT E_FAIL = MakeCode(0x80004005);
constexpr HRESULT E_UNEXPECTED = MakeCode(0x8000FFFF);
constexpr HRESULT E_OUTOFMEMORY = MakeCode(0x8007000E);
constexpr HRESULT E_INVALIDARG = MakeCode(0x80070057);
constexpr HRESULT DISP_E_MEMBERNOTFOUND = MakeCode(0x80020003);
constexpr HRESULT DISP_E_TYPEMISMATCH = MakeCode(0x80020005);
// The details are in the caller's ExcepInfo, if it passed one; this code alone does not tell which
// automation error was raised.
constexpr HRESULT DISP_E_EXCEPTION = MakeCode(0x80020009);
constexpr HRESULT DISP_E_BADPARAMCOUNT = MakeCode(0x8002000E);
constexpr HRESULT CLASS_E_NOAGGREGATION = MakeCode(0x80040110);
constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = MakeCode(0x80040111);
constexpr HRESULT REGDB_E_WRITEREGDB = MakeCode(0x80040151);
constexpr HRESULT REGDB_E_CLASSNOTREG = MakeCode(0x80040154);
constexpr HRESULT TYPE_E_LIBNOTREGISTERED = MakeCode(0x8002801D);
constexpr HRESULT CO_E_DLLNOTFOUND = MakeCode(0x8004F029);
constexpr HRESULT CO_E_ERRORINDLL = MakeCode(0x800401F9);
constexpr HRESULT SELFREG_E_TYPELIB = MakeCode(0x80040200);
constexpr HRESULT SELFREG_E_CLASS = MakeCode(0x80040201);
// CreateFromStoredForm reports this when the stored form cannot be read, before it creates a
// control.
constexpr HRESULT STG_E_READFAULT = MakeCode(0x8003001E);

// Automation errors raised by controls: the error number in the low word of 0x800A0000.
constexpr SCODE AutomationScode(std::uint16_t number) { return MakeCode(0x800A0000u | number); }

// Only the sign counts, so S_FALSE (1) passes as success.
constexpr bool Succeeded(HRESULT hr) { return hr >= 0; }
constexpr bool Failed(HRESULT hr) { return hr < 0; }

} // namespace platform::com
