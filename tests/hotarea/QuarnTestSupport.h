// Test support: a temporary registry store with the built QUARN32 registered in it, the stored
// streams of the main window's hot areas built byte by byte, and an event recorder.
#pragma once

#include "hotarea/Identities.h"

#include "platform/com/ClassFactory.h"
#include "platform/com/HostedControl.h"
#include "platform/com/ServerLoader.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <QWidget>

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace quarn::test {

// Points the registry store at a fresh file in a temporary folder for the fixture's life.
class TempRegistry {
public:
    // Names the file without creating it; the first registration does that. The variable belongs
    // to the whole process, so keep one instance alive at a time: a second would redirect the
    // first, and whichever is destroyed first unsets the variable for both.
    TempRegistry() {
        path_ = dir_.filePath(QStringLiteral("ComRegistry.ini"));
        setenv("TARNVALE_COM_REGISTRY", path_.toLocal8Bit().constData(), 1);
    }
    // Runs before the members are destroyed, so the variable is gone by the time dir_ removes the
    // folder.
    ~TempRegistry() { unsetenv("TARNVALE_COM_REGISTRY"); }
    const QString& Path() const { return path_; }
    QString Folder() const { return dir_.path(); }

    // Calls the library's own DllRegisterServer / DllUnregisterServer.
    static platform::com::HRESULT CallExport(const char* name) {
        // RTLD_NOW resolves every symbol at load time, so a library with an unresolved function
        // fails here with CO_E_DLLNOTFOUND and not later in the middle of a call.
        void* lib = dlopen(QUARN32_PATH, RTLD_NOW | RTLD_LOCAL);
        if (!lib) return platform::com::CO_E_DLLNOTFOUND;
        auto fn = reinterpret_cast<platform::com::DllRegisterServerFn>(dlsym(lib, name));
        // A library that loads but lacks the export gets its own code, distinct from one that does
        // not load. The result is a plain value, so it outlives the dlclose below.
        const platform::com::HRESULT hr = fn ? fn() : platform::com::CO_E_ERRORINDLL;
        dlclose(lib);
        return hr;
    }
    // Static, so no instance is needed to call it, but the entries go wherever
    // TARNVALE_COM_REGISTRY points. Keep a TempRegistry alive around the call.
    static platform::com::HRESULT Register() { return CallExport("DllRegisterServer"); }
    static platform::com::HRESULT Unregister() { return CallExport("DllUnregisterServer"); }

private:
    QTemporaryDir dir_;
    QString path_;
};

// The persisted property stream as a host stores it, field by field.
struct StreamFields {
    std::uint32_t version = 0x00010000;
    std::int32_t extentX = 0, extentY = 0;
    std::uint8_t enabled = 1;
    QByteArray fileName, hintText, shapeString;
    // The value has its top bit set and exceeds the largest std::int32_t, hence the cast; the
    // stream still receives the same four bytes, 06 00 00 80.
    std::int32_t borderColor = static_cast<std::int32_t>(0x80000006);
    std::int16_t mousePointer = 0;
    std::uint8_t autoScale = 0, autoSize = 0xFF, showAreaAtRuntime = 0;
};

// Appends the low bytes of v, lowest first, whatever the byte order of the machine: PutLe(out,
// 0x0102, 2) appends 02 01. bytes may be at most 8, as a wider shift of a 64-bit value is
// undefined.
inline void PutLe(QByteArray& out, std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Below 255 the length is one byte. From 255 on, the byte FF announces a two-byte length: 300
// characters give FF 2C 01 and then the text. The length must fit in 16 bits.
inline void PutCounted(QByteArray& out, const QByteArray& text) {
    if (text.size() < 255) {
        PutLe(out, static_cast<std::uint64_t>(text.size()), 1);
    } else {
        PutLe(out, 0xFF, 1);
        PutLe(out, static_cast<std::uint64_t>(text.size()), 2);
    }
    out += text;
}

// The format has no field names, so order and width alone identify a value, and both must match
// what the control's loader reads. The fixed fields take 18 bytes before the three texts and 9
// after them; an empty text still takes its one length byte.
inline QByteArray BuildStream(const StreamFields& f) {
    QByteArray s;
    PutLe(s, f.version, 4);
    PutLe(s, static_cast<std::uint32_t>(f.extentX), 4);
    PutLe(s, static_cast<std::uint32_t>(f.extentY), 4);
    PutLe(s, 0x40, 4);
    PutLe(s, f.enabled, 1);
    PutLe(s, 0xFF, 1); // no MouseIcon
    PutCounted(s, f.fileName);
    PutCounted(s, f.hintText);
    PutCounted(s, f.shapeString);
    PutLe(s, static_cast<std::uint32_t>(f.borderColor), 4);
    PutLe(s, static_cast<std::uint16_t>(f.mousePointer), 2);
    PutLe(s, f.autoScale, 1);
    PutLe(s, f.autoSize, 1);
    PutLe(s, f.showAreaAtRuntime, 1);
    return s;
}

// The parts between slashes are header, size, item count and one item each; adjacent literals join
// into one text without a break. The number after Polygon must match the points that follow, here
// 19, and the coordinates run from 0 to 38 in a 39 by 39 picture.
inline const char* const kScanShape =
    "Shape-Editor File for PICTURE/39,39/1/I;Polygon,19,(29,36),(25,38),(13,38),(9,36),(2,29),(0,25),"
    "(0,13),(3,7),(7,3),(13,0),(25,0),(31,3),(35,7),(38,13),(38,25),(37,26),(37,27),(36,28),(36,29)/";
inline const char* const kMinusShape =
    "Shape-Editor File for PICTURE/40,18/1/I;Polygon,13,(1,15),(1,14),(0,13),(0,3),(1,2),(1,1),(2,1),"
    "(3,0),(39,0),(39,17),(4,17),(3,16),(2,16)/";
inline const char* const kPlusShape =
    "Shape-Editor File for PICTURE/39,18/1/I;Polygon,13,(36,16),(35,16),(34,17),(0,17),(0,0),(35,0),"
    "(36,1),(37,1),(37,2),(38,3),(38,13),(37,14),(37,15)/";
inline const char* const kSmallShape =
    "Shape-Editor File for PICTURE/33,16/1/I;Polygon,23,(2,2),(2,1),(3,1),(4,0),(28,0),(29,1),(30,1),"
    "(32,5),(32,11),(31,12),(31,13),(30,14),(29,14),(28,15),(4,15),(3,14),(2,14),(1,13),(1,12),(0,11),"
    "(0,5),(1,4),(1,3)/";

// The stored Scan hot area of the main window.
inline StreamFields ScanFields() {
    StreamFields f;
    f.extentX = 1032;
    f.extentY = 1032;
    f.fileName = "C:\\Design\\Shapes\\Scan.shp";
    f.shapeString = kScanShape;
    return f;
}

struct Event {
    platform::com::DispId id;
    QVariantList args;
};

// Records the events of a hosted control.
inline void Record(platform::com::HostedControl& c, std::vector<Event>& log) {
    // The handler keeps a reference to log, so log must outlive the control or at least its last
    // event. Assigning onEvent replaces any handler set before.
    c.onEvent = [&log](platform::com::DispId id, const QVariantList& args) { log.push_back({id, args}); };
}

// Mouse moves are left out by default, so that a test can compare an exact sequence of events
// without depending on how many moves came in between.
inline std::vector<platform::com::DispId> Ids(const std::vector<Event>& log, bool withMoves = false) {
    std::vector<platform::com::DispId> ids;
    for (const Event& e : log)
        if (withMoves || e.id != platform::com::DISPID_MOUSEMOVE) ids.push_back(e.id);
    return ids;
}

} // namespace quarn::test
