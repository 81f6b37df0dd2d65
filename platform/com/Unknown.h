// The reference-counted interface every object of the COM layer offers, and a smart pointer for it.
#pragma once

#include "platform/com/Guid.h"
#include "platform/com/HResult.h"

#include <cstdint>
#include <utility>

namespace platform::com {

extern const Iid IID_IUnknown;

class IUnknown {
public:
    virtual HRESULT QueryInterface(const Iid& iid, void** out) = 0;
    virtual std::uint32_t AddRef() = 0;
    virtual std::uint32_t Release() = 0;

protected:
    virtual ~IUnknown() = default;
};

// Holds one reference; Attach takes over a reference handed out by a Create or QueryInterface.
template <class T>
class ComPtr {
public:
    ComPtr() = default;
    ComPtr(T* p) : p_(p) { if (p_) p_->AddRef(); }
    ComPtr(const ComPtr& o) : ComPtr(o.p_) {}
    ComPtr(ComPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    ~ComPtr() { Reset(); }
    ComPtr& operator=(ComPtr o) noexcept { std::swap(p_, o.p_); return *this; }

    static ComPtr Attach(T* p) { ComPtr c; c.p_ = p; return c; }
    void Reset() { if (p_) std::exchange(p_, nullptr)->Release(); }
    T* Get() const { return p_; }
    T* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }
    // For out-parameters: releases what is held and gives the slot.
    void** PutVoid() { Reset(); return reinterpret_cast<void**>(&p_); }
    T** Put() { Reset(); return &p_; }

    template <class U>
    ComPtr<U> As(const Iid& iid) const {
        ComPtr<U> out;
        if (p_) p_->QueryInterface(iid, out.PutVoid());
        return out;
    }

private:
    T* p_ = nullptr;
};

} // namespace platform::com
