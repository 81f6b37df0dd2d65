// The outlines of the seven front-panel buttons and where their hot areas and images lie.
#pragma once

#include <QPoint>
#include <QRect>
#include <vector>

namespace panelshapes {

// The shape texts as the four kinds of hot area store them.
inline constexpr const char* ScanShapeString =
    "Shape-Editor File for PICTURE/39,39/1/I;Polygon,19,(29,36),(25,38),(13,38),(9,36),(2,29),"
    "(0,25),(0,13),(3,7),(7,3),(13,0),(25,0),(31,3),(35,7),(38,13),(38,25),(37,26),(37,27),"
    "(36,28),(36,29)/";
inline constexpr const char* MinusShapeString =
    "Shape-Editor File for PICTURE/40,18/1/I;Polygon,13,(1,15),(1,14),(0,13),(0,3),(1,2),(1,1),"
    "(2,1),(3,0),(39,0),(39,17),(4,17),(3,16),(2,16)/";
inline constexpr const char* PlusShapeString =
    "Shape-Editor File for PICTURE/39,18/1/I;Polygon,13,(36,16),(35,16),(34,17),(0,17),(0,0),"
    "(35,0),(36,1),(37,1),(37,2),(38,3),(38,13),(37,14),(37,15)/";
inline constexpr const char* SmallShapeString =
    "Shape-Editor File for PICTURE/33,16/1/I;Polygon,23,(2,2),(2,1),(3,1),(4,0),(28,0),(29,1),"
    "(30,1),(32,5),(32,11),(31,12),(31,13),(30,14),(29,14),(28,15),(4,15),(3,14),(2,14),(1,13),"
    "(1,12),(0,11),(0,5),(1,4),(1,3)/";

// Indexed by PanelButton: 0 Scan, 1 Minus, 2 Plus, 3 Priority, 4 Skip, 5 Delay, 6 Power.
constexpr int ButtonCount = 7;

struct ButtonPlace {
    QRect hotArea;     // on the main window, pixels
    QRect image;       // the image control under it
    const char* shape; // its shape text
};

const ButtonPlace& Place(int button);

// The points of the one filled polygon of a shape text above (the texts hold one each).
std::vector<QPoint> PolygonOf(const char* shapeString);

} // namespace panelshapes
