// QuarnLib's description, in type-library order.
#include "hotarea/TypeLibrary.h"

#include "hotarea/Identities.h"

namespace quarn {

using namespace platform::com;

// The library's description is assembled once, on the first call, and every caller gets a
// reference to that same constant object. It holds the library's identity, then one interface of
// properties and a method, one interface of events, and a class that ties the two together by
// their ids.
const TypeLibInfo& QuarnTypeLib() {
    // The lambda is called on the spot, so the object can be filled step by step and still be
    // const afterwards.
    static const TypeLibInfo lib = [] {
        TypeLibInfo t;
        t.libid = LIBID_QuarnLib;
        t.name = QStringLiteral("QuarnLib");
        t.major = kTypeLibMajor;
        t.minor = kTypeLibMinor;
        t.helpFile = kTypeLibHelpFile;
        // The three mouse events take the same four arguments in this order, so the list is
        // written once and copied into each of them.
        const std::vector<ParamInfo> mouseArgs = {{QStringLiteral("Button"), QStringLiteral("short")},
                                                  {QStringLiteral("Shift"), QStringLiteral("short")},
                                                  {QStringLiteral("x"), QStringLiteral("OLE_XPOS_PIXELS")},
                                                  {QStringLiteral("y"), QStringLiteral("OLE_YPOS_PIXELS")}};
        // Each member gives its dispatch id, name, kind, type and parameters. For a property the
        // type is that of its value, for a method that of its result, and the empty braces at the
        // end mean no parameters. A handler for MouseDown, for example, gets Button, Shift, x and
        // y, while Click gets nothing.
        t.interfaces = {
            {DIID__DQuarnArea, QStringLiteral("_DQuarnArea"),
             {{DISPID_ABOUTBOX, QStringLiteral("AboutBox"), MemberKind::Method, QStringLiteral("void"), {}},
              {DISPID_ENABLED, QStringLiteral("Enabled"), MemberKind::Property, QStringLiteral("boolean"), {}},
              {DISPID_HWND, QStringLiteral("hWnd"), MemberKind::ReadOnlyProperty, QStringLiteral("OLE_HANDLE"), {}},
              {DISPID_BORDERCOLOR, QStringLiteral("BorderColor"), MemberKind::Property, QStringLiteral("OLE_COLOR"), {}},
              {DISPID_FILENAME, QStringLiteral("FileName"), MemberKind::Property, QStringLiteral("BSTR"), {}},
              {DISPID_MOUSEPOINTER, QStringLiteral("MousePointer"), MemberKind::Property, QStringLiteral("short"), {}},
              {DISPID_MOUSEICON, QStringLiteral("MouseIcon"), MemberKind::Property, QStringLiteral("IPictureDisp*"), {}},
              {DISPID_AUTOSIZE, QStringLiteral("AutoSize"), MemberKind::Property, QStringLiteral("boolean"), {}},
              {DISPID_SHOWAREAATRUNTIME, QStringLiteral("ShowAreaAtRuntime"), MemberKind::Property, QStringLiteral("boolean"), {}},
              {DISPID_AUTOSCALE, QStringLiteral("AutoScale"), MemberKind::Property, QStringLiteral("boolean"), {}},
              {DISPID_HINTTEXT, QStringLiteral("HintText"), MemberKind::Property, QStringLiteral("BSTR"), {}},
              {DISPID_SHAPESTRING, QStringLiteral("ShapeString"), MemberKind::Property, QStringLiteral("BSTR"), {}}}},
            {DIID__DQuarnAreaEvents, QStringLiteral("_DQuarnAreaEvents"),
             {{DISPID_CLICK, QStringLiteral("Click"), MemberKind::Method, QStringLiteral("void"), {}},
              {DISPID_DBLCLICK, QStringLiteral("DblClick"), MemberKind::Method, QStringLiteral("void"), {}},
              {DISPID_MOUSEDOWN, QStringLiteral("MouseDown"), MemberKind::Method, QStringLiteral("void"), mouseArgs},
              {DISPID_MOUSEMOVE, QStringLiteral("MouseMove"), MemberKind::Method, QStringLiteral("void"), mouseArgs},
              {DISPID_MOUSEUP, QStringLiteral("MouseUp"), MemberKind::Method, QStringLiteral("void"), mouseArgs}}},
        };
        // The first interface id is the one with the properties, the second the one with the
        // events; both must match entries of the list above.
        t.classes = {{CLSID_QuarnArea, QStringLiteral("QuarnArea"), DIID__DQuarnArea, DIID__DQuarnAreaEvents}};
        return t;
    }();
    return lib;
}

} // namespace quarn
