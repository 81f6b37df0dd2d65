// Picture objects as properties carry them: a type (none, bitmap, icon) and the image.
#pragma once

#include "platform/com/Unknown.h"

#include <QPixmap>

namespace platform::com {

extern const Iid IID_IPicture;

enum PictureType : std::int16_t {
    PICTYPE_NONE = 0,
    PICTYPE_BITMAP = 1,
    PICTYPE_METAFILE = 2,
    PICTYPE_ICON = 3,
};

class IPicture : public IUnknown {
public:
    virtual PictureType Type() const = 0;
    // The image behind the picture's handle.
    virtual QPixmap Image() const = 0;
};

// A new picture holding one reference for the caller.
ComPtr<IPicture> CreatePicture(PictureType type, const QPixmap& image);

} // namespace platform::com
