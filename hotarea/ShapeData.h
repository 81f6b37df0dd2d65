// The shape record: design size and a table of filled or hollow polygons and ellipses, in
// blocks the record owns; copying and scaling a record.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quarn {

enum ShapeItemType : std::int32_t {
    FilledPolygon = 1,
    FilledEllipse = 2,
    HollowPolygon = 3,
    HollowEllipse = 4,
};

struct ShapePoint {
    std::int32_t x;
    std::int32_t y;
};

struct ShapeItem {
    std::int32_t type;
    std::int32_t pointCount; // 4 for an ellipse: top, right, bottom, left
    ShapePoint* points;      // owned block
};

struct ShapeData {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t itemCount = 0;
    ShapeItem* items = nullptr; // owned block of itemCount entries
};

// Zero-filled blocks for records. A block larger than kMaxShapeBlock cannot be had, as on the
// 32-bit platform the format was made for; null on failure.
constexpr std::size_t kMaxShapeBlock = 64u << 20;
// All blocks of one record together (the item table and every point block, an empty block
// counted as one entry) stay within kMaxShapeBytes; a text that asks for more is out of memory.
// A point number a text leaves out still takes room, so this bounds what a short text can cost.
constexpr std::size_t kMaxShapeBytes = 4u << 20;
void* AllocShapeBlock(std::size_t count, std::size_t size);
void FreeShapeBlock(void* block);

// Frees every point block, then the table, and leaves the record empty; a record without a
// table is left alone.
void FreeShape(ShapeData& record);

// Deep copy; on failure the target is unchanged and nothing made is kept.
bool CopyShape(ShapeData& target, const ShapeData& source);
// Copy with every point scaled by cx / width and cy / height (truncated toward zero); the
// target's design size becomes cx by cy. Fails for a source without items or without a size.
bool ScaleShape(ShapeData& target, const ShapeData& source, int cx, int cy);

// For tests: blocks alive now, and making the n-th next allocation fail (0: none fails).
int LiveShapeBlocks();
void FailShapeAllocationAfter(int n);

} // namespace quarn
