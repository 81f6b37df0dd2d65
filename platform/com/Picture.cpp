// The picture object of the COM layer.
#include "platform/com/Picture.h"

#include <atomic>

namespace platform::com {

// Serves a picture as a reference-counted object that pairs a type with a pixmap, both set at
// construction. CreatePicture returns it in a ComPtr, and from then on AddRef and Release decide
// its lifetime.
const Iid IID_IPicture = GuidOf("{7BF80980-BF32-101A-8BBB-00AA00300CAB}");

namespace {

class PictureObject final : public IPicture {
public:
    PictureObject(PictureType type, const QPixmap& image) : type_(type), image_(image) {}

    HRESULT QueryInterface(const Iid& iid, void** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        if (iid != IID_IUnknown && iid != IID_IPicture) return E_NOINTERFACE;
        *out = static_cast<IPicture*>(this);
        // The caller of a successful query owes one Release for this reference.
        AddRef();
        return S_OK;
    }
    std::uint32_t AddRef() override { return ++refs_; }
    std::uint32_t Release() override {
        const std::uint32_t n = --refs_;
        if (n == 0) delete this;
        return n;
    }
    PictureType Type() const override { return type_; }
    QPixmap Image() const override { return image_; }

private:
    // Starts at zero, so construction itself takes no reference.
    std::atomic<std::uint32_t> refs_{0};
    PictureType type_;
    QPixmap image_;
};

} // namespace

ComPtr<IPicture> CreatePicture(PictureType type, const QPixmap& image) {
    return ComPtr<IPicture>(new PictureObject(type, image));
}

} // namespace platform::com
