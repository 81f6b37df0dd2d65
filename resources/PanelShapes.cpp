// Places of the seven front-panel buttons and the polygon reader for their shape texts.
#include "resources/PanelShapes.h"

#include <array>
#include <cctype>
#include <cstring>

namespace panelshapes {

namespace {

// Hot areas and images as the main window stores them (twips / 15).
const std::array<ButtonPlace, ButtonCount> kPlaces{{
    {QRect(55, 108, 39, 39), QRect(49, 101, 51, 51), ScanShapeString},
    {QRect(16, 165, 40, 18), QRect(12, 160, 44, 28), MinusShapeString},
    {QRect(56, 165, 39, 18), QRect(56, 160, 43, 28), PlusShapeString},
    {QRect(68, 282, 33, 16), QRect(67, 281, 35, 18), SmallShapeString},
    {QRect(68, 345, 33, 16), QRect(67, 344, 35, 18), SmallShapeString},
    {QRect(68, 370, 33, 16), QRect(67, 369, 35, 18), SmallShapeString},
    {QRect(67, 66, 33, 16), QRect(67, 66, 33, 16), SmallShapeString},
}};

} // namespace

const ButtonPlace& Place(int button) {
    return kPlaces.at(static_cast<std::size_t>(button));
}

std::vector<QPoint> PolygonOf(const char* shapeString) {
    // The texts are fixed and well formed: the numbers after "Polygon," are the count, then pairs.
    std::vector<QPoint> points;
    const char* p = std::strstr(shapeString, "Polygon,");
    if (!p)
        return points;
    p += std::strlen("Polygon,");
    std::vector<int> numbers;
    while (*p && *p != '/') {
        if (std::isdigit(static_cast<unsigned char>(*p))) {
            int v = 0;
            while (std::isdigit(static_cast<unsigned char>(*p)))
                v = v * 10 + (*p++ - '0');
            numbers.push_back(v);
        } else {
            ++p;
        }
    }
    if (numbers.empty())
        return points;
    const std::size_t count = static_cast<std::size_t>(numbers[0]);
    for (std::size_t i = 0; i < count && 2 + 2 * i < numbers.size(); ++i)
        points.emplace_back(numbers[1 + 2 * i], numbers[2 + 2 * i]);
    return points;
}

} // namespace panelshapes
