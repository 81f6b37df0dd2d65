// Blocks, freeing, copying and scaling of shape records.
#include "hotarea/ShapeData.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace quarn {

namespace {
// Every block of a shape record is obtained and released through one pair of functions that keeps
// count of the live ones. Copying builds a whole new record in a local and frees the target only
// when nothing can fail any more. Scaling starts from such a copy, rewrites the points in place
// and then hands the result over in the same way.
int liveBlocks = 0;
// Counts down once per allocation while above 0; at 0 it is inert.
int failCountdown = 0;
} // namespace

void* AllocShapeBlock(std::size_t count, std::size_t size) {
    // With a countdown of 2 the first call lowers it to 1 and goes on, the second reaches 0 and
    // returns null, and later calls succeed again.
    if (failCountdown > 0 && --failCountdown == 0) return nullptr;
    // Dividing the limit avoids a product that could overflow: for 8-byte points, 8388608 entries
    // pass and one more is refused.
    if (size != 0 && count > kMaxShapeBlock / size) return nullptr;
    // Zero entries still get a block, so a record with an empty table still owns one.
    void* p = std::calloc(count == 0 ? 1 : count, size == 0 ? 1 : size);
    if (p) ++liveBlocks;
    return p;
}

void FreeShapeBlock(void* block) {
    if (!block) return;
    std::free(block);
    --liveBlocks;
}

int LiveShapeBlocks() { return liveBlocks; }
void FailShapeAllocationAfter(int n) { failCountdown = n; }

void FreeShape(ShapeData& record) {
    if (!record.items) return;
    // The points must be freed before the table that holds their addresses. Entries not yet filled
    // are null from the zeroed block and are passed over.
    for (std::int32_t i = 0; i < record.itemCount; ++i) FreeShapeBlock(record.items[i].points);
    FreeShapeBlock(record.items);
    record = ShapeData{};
}

bool CopyShape(ShapeData& target, const ShapeData& source) {
    ShapeData copy;
    copy.itemCount = source.itemCount;
    copy.items = static_cast<ShapeItem*>(AllocShapeBlock(static_cast<std::size_t>(source.itemCount),
                                                         sizeof(ShapeItem)));
    if (!copy.items) return false;
    for (std::int32_t i = 0; i < source.itemCount; ++i) {
        const ShapeItem& from = source.items[i];
        ShapeItem& to = copy.items[i];
        to.points = static_cast<ShapePoint*>(
            AllocShapeBlock(static_cast<std::size_t>(from.pointCount), sizeof(ShapePoint)));
        if (!to.points) {
            FreeShape(copy);
            return false;
        }
        // A source item without points may hold a null pointer, which memcpy must not be given
        // even for zero bytes.
        if (from.pointCount > 0)
            std::memcpy(to.points, from.points, static_cast<std::size_t>(from.pointCount) * sizeof(ShapePoint));
        to.type = from.type;
        to.pointCount = from.pointCount;
    }
    FreeShape(target);
    copy.width = source.width;
    copy.height = source.height;
    // Plain assignment hands over the table's address; the record has no destructor, so the local
    // frees nothing on return.
    target = copy;
    return true;
}

namespace {

std::int32_t ScaleCoordinate(std::int32_t v, double factor) {
    const double d = std::trunc(static_cast<double>(v) * factor);
    // Out-of-range products are held at the ends of the 32-bit range.
    if (!(d > std::numeric_limits<std::int32_t>::min())) return std::numeric_limits<std::int32_t>::min();
    if (!(d < std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
    // The cast is defined only for values in range, hence the two checks first. A v of -7 with
    // factor 0.5 gives -3.5 and ends as -3.
    return static_cast<std::int32_t>(d);
}

} // namespace

bool ScaleShape(ShapeData& target, const ShapeData& source, int cx, int cy) {
    // A design size of 0 has no finite factor; such a shape is not scaled at all.
    if (source.itemCount == 0 || source.width <= 0 || source.height <= 0) return false;
    ShapeData scaled;
    if (!CopyShape(scaled, source)) return false;
    // The division is done in double: a shape 200 wide drawn at 100 gets 0.5, where integer
    // division would give 0.
    const double fx = static_cast<double>(cx) / source.width;
    const double fy = static_cast<double>(cy) / source.height;
    for (std::int32_t i = 0; i < scaled.itemCount; ++i) {
        ShapeItem& item = scaled.items[i];
        for (std::int32_t p = 0; p < item.pointCount; ++p) {
            item.points[p].x = ScaleCoordinate(item.points[p].x, fx);
            item.points[p].y = ScaleCoordinate(item.points[p].y, fy);
        }
    }
    scaled.width = cx;
    scaled.height = cy;
    // The source is not read from here on, so it may be the same record as the target.
    FreeShape(target);
    target = scaled;
    return true;
}

} // namespace quarn
