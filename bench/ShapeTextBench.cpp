// Benchmark of the shape readers: the time per byte of a shape text with one long polygon line
// and with many short lines, at growing sizes. The cost per byte should stay about the same
// as the text grows (reading is linear in the text).
#include "hotarea/ShapeParser.h"

#include <QElapsedTimer>
#include <QString>

#include <cstdio>
#include <string>

namespace {

std::string LongPolygon(int points) {
    std::string text = "40,18/1/I;Polygon," + std::to_string(points) + ",";
    for (int i = 0; i < points; ++i) text += "(" + std::to_string(i % 40) + "," + std::to_string(i % 18) + "),";
    text.pop_back();
    return text;
}

std::string ManyLines(int items) {
    std::string text = "40,18/" + std::to_string(items) + "/";
    for (int i = 0; i < items; ++i) text += "I;Polygon,3,(0,0),(4,0),(0,4)/";
    return text;
}

void Measure(const char* what, const std::string& text) {
    const QString shape = QString::fromLatin1(text.c_str());
    quarn::ShapeData record;
    QElapsedTimer timer;
    timer.start();
    const bool ok = quarn::ParseShapeString(record, shape);
    const double ns = static_cast<double>(timer.nsecsElapsed());
    quarn::FreeShape(record);
    std::printf("%-14s %9zu bytes  %s  %8.2f ms  %6.1f ns/byte\n", what, text.size(), ok ? "read  " : "failed",
                ns / 1e6, ns / static_cast<double>(text.size()));
}

} // namespace

int main() {
    for (int n : {10'000, 40'000, 160'000}) Measure("long polygon", LongPolygon(n));
    for (int n : {5'000, 20'000, 80'000}) Measure("many lines", ManyLines(n));
    return 0;
}
