// libFuzzer entry: any bytes as a ShapeString; a failed read must keep no block, a good one
// must build, scale and free cleanly.
#include "hotarea/ShapeParser.h"
#include "hotarea/ShapeRegion.h"

#include <QString>

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quarn;
    const int before = LiveShapeBlocks();
    ShapeData record;
    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (ParseShapeString(record, text)) {
        QRegion region;
        MakeShapeRegion(record, region);
        ShapeData scaled;
        if (ScaleShape(scaled, record, 80, 36)) MakeShapeRegion(scaled, region);
        FreeShape(scaled);
    }
    FreeShape(record);
    if (LiveShapeBlocks() != before) {
        std::fprintf(stderr, "shape blocks kept after a read\n");
        std::abort();
    }
    return 0;
}
