// The QuarnArea control.
#include "hotarea/QuarnAreaCtrl.h"

#include "hotarea/AboutBox.h"
#include "hotarea/AreaCursor.h"
#include "hotarea/Identities.h"
#include "hotarea/ShapeParser.h"
#include "hotarea/ShapeRegion.h"
#include "hotarea/StringTable.h"
#include "hotarea/TypeLibrary.h"

#include "platform/com/OleColor.h"
#include "platform/com/Registration.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>

namespace quarn {

using namespace platform::com;

// Runs a control whose outline, input area and click test all come from one shape. Shape text,
// read from a file or from the persisted ShapeString, is parsed into parsedShape_; BuildRegion
// scales or copies that into shapeInUse_ and turns it into shapeRegion_, which ApplyWindowRegion
// sets as the window mask and HitTest and OnDraw read. Property values arrive through the table
// from Members, whose setters mark the control modified and announce the change. A region can be
// built before there is a window, so masking waits until OnCreate has set hasWindow_.
std::atomic<long>& ModuleObjectCount() {
    static std::atomic<long> count{0};
    return count;
}

CQuarnAreaCtrl::CQuarnAreaCtrl()
    : ControlBase(CLSID_QuarnArea, DIID__DQuarnArea, DIID__DQuarnAreaEvents, ModuleObjectCount()) {}

// ShapeData has no destructor, so the blocks of both records are freed here. The records must not
// share blocks: BuildRegion fills shapeInUse_ by deep copy, where a plain assignment would lead to
// a double free.
CQuarnAreaCtrl::~CQuarnAreaCtrl() {
    FreeShape(parsedShape_);
    FreeShape(shapeInUse_);
}

std::uint32_t CQuarnAreaCtrl::MiscStatus() { return kQuarnMiscStatus; }
QString CQuarnAreaCtrl::UserTypeName() { return LoadString(IDS_QUARNAREA); }

// BorderColor and MouseIcon have no field on the control's own page, so the stock colour and
// picture pages are listed beside it.
std::vector<Clsid> CQuarnAreaCtrl::PropertyPageIds() {
    return {CLSID_QuarnAreaPropPage, CLSID_StockColorPage, CLSID_StockPicturePage};
}

HRESULT CQuarnAreaCtrl::GetTypeLib(std::uint32_t lcid, const TypeLibInfo** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    // The lookup serves only as a condition: reg is not read afterwards, and the caller gets
    // QuarnTypeLib's description. When it fails, *out is already null.
    TypeLibRegistration reg;
    if (const HRESULT hr = LoadRegTypeLib(LIBID_QuarnLib, kTypeLibMajor, kTypeLibMinor, lcid, &reg); Failed(hr))
        return hr;
    *out = &QuarnTypeLib();
    return S_OK;
}

// --- regions ----------------------------------------------------------------------------

bool CQuarnAreaCtrl::BuildRegion() {
    // Starts from the unscaled parsedShape_ each time, so repeated resizing does not add up
    // rounding. With a design width of 100 and a control 250 wide, x = 33 becomes 82, the fraction
    // of 82.5 being dropped.
    const bool copied = autoScale_ ? ScaleShape(shapeInUse_, parsedShape_, width(), height())
                                   : CopyShape(shapeInUse_, parsedShape_);
    if (!copied) return false;
    QRegion region;
    if (!MakeShapeRegion(shapeInUse_, region)) return false;
    shapeRegion_ = region;
    shapeLoaded_ = true;
    return true;
}

void CQuarnAreaCtrl::ApplyWindowRegion(bool redraw) {
    if (!hasWindow_ || !shapeLoaded_) return;
    // An empty mask would mean no mask at all; a window region without pixels takes no input.
    setMask(shapeRegion_.isEmpty() ? QRegion(-1, -1, 1, 1) : shapeRegion_);
    if (redraw) update();
}

// Without a loaded shape every point counts as inside, so the whole control takes clicks.
bool CQuarnAreaCtrl::HitTest(int x, int y) const {
    return !shapeLoaded_ || shapeRegion_.contains(QPoint(x, y));
}

// Works only with AutoScale off, since a scaled shape follows the control's size instead of
// setting it. A shape designed 120 by 80 makes the control 120 by 80. The result says that a size
// was set, not that it differs from the old one.
bool CQuarnAreaCtrl::ApplyAutoSize() {
    if (!shapeLoaded_ || autoScale_ || !autoSize_) return false;
    SetControlSize(parsedShape_.width, parsedShape_.height);
    return true;
}

void CQuarnAreaCtrl::ReportShapeError(int code) {
    struct Row {
        int code;
        std::uint16_t error;
        int stringId;
    };
    static constexpr Row kRows[] = {
        {257, 387, IDS_SET_NOT_PERMITTED},
        {kShapeFileNotOpened, 75, IDS_SHAPE_FILE_NOT_OPENED},
        {kShapeMalformed, 321, IDS_SHAPE_MALFORMED},
        {kShapeOutOfMemory, 7, IDS_OUT_OF_MEMORY},
    };
    for (const Row& r : kRows)
        if (r.code == code) ThrowError(AutomationScode(r.error), LoadString(r.stringId), 0);
}

// --- properties -------------------------------------------------------------------------

std::vector<DispatchMember> CQuarnAreaCtrl::Members() {
    // Each row holds the id, then getter, setter and method, with empty braces for a part the
    // member lacks. The lambdas capture this, so the table must not outlive the control. QVariant
    // converts before the setter runs: text that is no number reaches SetMousePointer as 0.
    return {
        {DISPID_ABOUTBOX, {}, {}, [this](const QVariantList&) { ShowAboutBox(this); }},
        {DISPID_BORDERCOLOR, [this] { return QVariant::fromValue(borderColor_); },
         [this](const QVariant& v) { SetBorderColor(v.toUInt()); }, {}},
        {DISPID_FILENAME, [this] { return QVariant(fileName_); },
         [this](const QVariant& v) { SetFileName(v.toString()); }, {}},
        {DISPID_MOUSEPOINTER, [this] { return QVariant::fromValue(mousePointer_); },
         [this](const QVariant& v) { SetMousePointer(v.toInt()); }, {}},
        {DISPID_MOUSEICON, [this] { return VariantFromUnknown(mouseIcon_.Get()); },
         [this](const QVariant& v) { SetMouseIcon(v); }, {}},
        {DISPID_AUTOSIZE, [this] { return QVariant(autoSize_); },
         [this](const QVariant& v) { SetAutoSize(v.toBool()); }, {}},
        {DISPID_SHOWAREAATRUNTIME, [this] { return QVariant(showAreaAtRuntime_); },
         [this](const QVariant& v) { SetShowAreaAtRuntime(v.toBool()); }, {}},
        {DISPID_AUTOSCALE, [this] { return QVariant(autoScale_); },
         [this](const QVariant& v) { SetAutoScale(v.toBool()); }, {}},
        {DISPID_HINTTEXT, [this] { return QVariant(hintText_); },
         [this](const QVariant& v) { SetHintText(v.toString()); }, {}},
        {DISPID_SHAPESTRING, [this] { return QVariant(shapeString_); },
         [this](const QVariant&) { ReportShapeError(257); }, {}},
    };
}

// An equal value returns at once, so writing a property back neither marks the control modified
// nor notifies. The other setters do the same, except SetMouseIcon, which compares nothing.
void CQuarnAreaCtrl::SetBorderColor(std::uint32_t color) {
    if (color == borderColor_) return;
    borderColor_ = color;
    SetModifiedFlag();
    BoundPropertyChanged(DISPID_BORDERCOLOR);
    InvalidateControl();
}

void CQuarnAreaCtrl::SetFileName(const QString& name) {
    // Only the name is compared: setting the same path again does not reread a changed file, while
    // clearing the name first and then setting it does.
    if (name == fileName_) return;
    if (name.isEmpty()) {
        shapeLoaded_ = false;
        shapeString_.clear();
        BoundPropertyChanged(DISPID_SHAPESTRING);
        fileName_.clear();
        BoundPropertyChanged(DISPID_FILENAME);
        SetModifiedFlag();
        ApplyAutoSize();
        InvalidateControl();
        return;
    }
    // The parser replaces parsedShape_ only on success, so an error raised here leaves the old
    // name, text and region in place.
    if (const int code = ParseShapeFile(name, parsedShape_); code != kShapeOk) ReportShapeError(code);
    QString text;
    // The text is kept beside the parsed record because DoPropExchange stores it and rebuilds the
    // shape from it.
    if (ReadShapeFileText(name, text) == kShapeOk) shapeString_ = text;
    BoundPropertyChanged(DISPID_SHAPESTRING);
    if (!BuildRegion()) ReportShapeError(kShapeOutOfMemory);
    const bool resized = ApplyAutoSize();
    fileName_ = name;
    BoundPropertyChanged(DISPID_FILENAME);
    SetModifiedFlag();
    // The window region follows at the next size change.
    if (!resized) InvalidateControl();
}

void CQuarnAreaCtrl::SetMousePointer(int value) {
    // User mode takes 99 and refuses 16; design mode does the reverse. Both are stored as 16, so
    // 99 set at run time reads back as 16.
    const bool taken = AmbientUserMode() ? ((value >= 0 && value <= 15) || value == 99)
                                         : (value >= 0 && value <= 16);
    if (!taken) return;
    const auto stored = static_cast<std::int16_t>(value == 99 ? 16 : value);
    if (stored == mousePointer_) return;
    mousePointer_ = stored;
    SetModifiedFlag();
    BoundPropertyChanged(DISPID_MOUSEPOINTER);
    UpdatePointer();
}

void CQuarnAreaCtrl::SetMouseIcon(const QVariant& value) {
    ComPtr<IPicture> picture;
    // An object must offer IPicture. An empty value, or a void* that yields no object, gives no
    // picture and so clears the icon. Anything else is refused.
    if (IUnknown* u = UnknownFromVariant(value)) {
        u->QueryInterface(IID_IPicture, picture.PutVoid());
        if (!picture) ThrowError(AutomationScode(380), InvalidPropertyValueText());
    } else if (value.isValid() && !value.isNull() && value.metaType() != QMetaType::fromType<void*>()) {
        ThrowError(AutomationScode(380), InvalidPropertyValueText());
    }
    // All checks come before mouseIcon_ is assigned, so a refused value, such as a bitmap, changes
    // nothing.
    if (picture && picture->Type() != PICTYPE_ICON && picture->Type() != PICTYPE_NONE)
        ThrowError(AutomationScode(380), InvalidPropertyValueText());
    mouseIcon_ = picture;
    SetModifiedFlag();
    BoundPropertyChanged(DISPID_MOUSEICON);
    UpdatePointer();
}

void CQuarnAreaCtrl::SetAutoSize(bool value) {
    if (value == autoSize_) return;
    autoSize_ = value;
    SetModifiedFlag();
    BoundPropertyChanged(DISPID_AUTOSIZE);
    // Turning the property on can resize at once; turning it off keeps the present size.
    if (ApplyAutoSize()) InvalidateControl();
}

void CQuarnAreaCtrl::SetShowAreaAtRuntime(bool value) {
    if (value == showAreaAtRuntime_) return;
    showAreaAtRuntime_ = value;
    SetModifiedFlag();
    BoundPropertyChanged(DISPID_SHOWAREAATRUNTIME);
    InvalidateControl();
}

void CQuarnAreaCtrl::SetAutoScale(bool value) {
    if (value == autoScale_) return;
    autoScale_ = value;
    BoundPropertyChanged(DISPID_AUTOSCALE);
    SetModifiedFlag();
    // The region depends on the flag just changed, so it is rebuilt before it is applied as a
    // mask. Once scaling is off, ApplyAutoSize may set the design size.
    BuildRegion();
    ApplyWindowRegion(true);
    ApplyAutoSize();
    InvalidateControl();
}

void CQuarnAreaCtrl::SetHintText(const QString& text) {
    if (text == hintText_) return;
    hintText_ = text;
    // Before OnCreate there is no tip yet; it is then created with the stored text.
    if (hintTip_.IsCreated()) hintTip_.SetText(text);
    SetModifiedFlag();
    BoundPropertyChanged(DISPID_HINTTEXT);
}

void CQuarnAreaCtrl::UpdatePointer() {
    if (mousePointer_ == 0) unsetCursor(); // the framework's own cursor
    else CAreaCursor(this).SetPointer(mousePointer_, mouseIcon_.Get());
}

// --- persistence ------------------------------------------------------------------------

void CQuarnAreaCtrl::DoPropExchange(PropExchange& px) {
    const std::uint32_t version = px.Version(kPersistVersion);
    ExchangeStockProps(px);
    if (version == kPersistVersion) {
        px.Picture(mouseIcon_);
        px.Text(fileName_, {});
        px.Text(hintText_, {});
        px.Text(shapeString_, {});
        // Exchanged as a signed number: 0x80000006 passes as -2147483642, and the cast back
        // restores the same bits.
        auto color = static_cast<std::int32_t>(borderColor_);
        px.Long(color, static_cast<std::int32_t>(0x80000006));
        borderColor_ = static_cast<std::uint32_t>(color);
        px.Short(mousePointer_, 0);
        px.Bool(autoScale_, true);
        px.Bool(autoSize_, false);
        px.Bool(showAreaAtRuntime_, false);
    } else if (px.IsLoading()) {
        fileName_.clear();
        hintText_.clear();
        shapeString_.clear();
        mousePointer_ = 0;
        autoSize_ = false;
        borderColor_ = 0x80000006;
        autoScale_ = true;
        showAreaAtRuntime_ = false;
    }
    if (px.IsLoading()) {
        // The fields were loaded past their setters, so tip, cursor and drawing are brought up to
        // date here.
        if (hintTip_.IsCreated()) hintTip_.SetText(hintText_);
        UpdatePointer();
        InvalidateControl();
    }
    if (!shapeString_.isEmpty()) {
        // The shape comes from the saved text, so the file named by fileName_ is not opened.
        // BuildRegion sets no mask; OnCreate or the next OnSize does.
        if (ParseShapeString(parsedShape_, shapeString_)) BuildRegion();
        else ReportShapeError(kShapeOutOfMemory);
    }
}

// --- window -----------------------------------------------------------------------------

void CQuarnAreaCtrl::OnCreate() {
    hasWindow_ = true;
    ApplyWindowRegion(true);
    hintTip_.Create(this, hintText_);
}

void CQuarnAreaCtrl::OnSize() {
    // A scaled shape depends on the new size, so the region is rebuilt before the mask is set.
    BuildRegion();
    ApplyWindowRegion(true);
    if (hintTip_.IsCreated()) hintTip_.SetRect(rect());
}

void CQuarnAreaCtrl::OnSetExtent() { BuildRegion(); }

void CQuarnAreaCtrl::OnMove() {
    if (QWidget* parent = parentWidget()) parent->update(geometry());
    update();
}

void CQuarnAreaCtrl::OnDraw(QPainter& painter, const QRect& bounds) {
    // Affects drawing only: a control that shows nothing at run time still takes the mouse.
    if (AmbientUserMode() && !showAreaAtRuntime_) return;
    const QColor color = OleColorToColor(borderColor_, palette());
    // Nothing is filled: the window is transparent, only the one-pixel outline is drawn.
    const QRegion frame = shapeLoaded_ ? FrameOfRegion(shapeRegion_).translated(bounds.topLeft())
                                       : FrameOfRegion(QRegion(bounds));
    for (const QRect& r : frame) painter.fillRect(r, color);
}

bool CQuarnAreaCtrl::OnGetDisplayString(DispId id, QString& out) {
    if (id != DISPID_MOUSEPOINTER) return false;
    const QStringList& names = MousePointerNames();
    // Loading stores the pointer value without SetMousePointer's range check, so the index is
    // tested before use.
    if (mousePointer_ < 0 || mousePointer_ >= names.size()) return false;
    out = names[mousePointer_];
    return true;
}

bool CQuarnAreaCtrl::OnGetPredefinedStrings(DispId id, QStringList& names, std::vector<std::uint32_t>& cookies) {
    if (id != DISPID_MOUSEPOINTER) return false;
    names = MousePointerNames();
    cookies.clear();
    // The cookie is the list index, which OnGetPredefinedValue returns as the pointer value: the
    // fourth name has cookie 3 and value 3.
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(names.size()); ++i) cookies.push_back(i);
    return true;
}

bool CQuarnAreaCtrl::OnGetPredefinedValue(DispId id, std::uint32_t cookie, QVariant& out) {
    if (id != DISPID_MOUSEPOINTER || cookie >= static_cast<std::uint32_t>(MousePointerNames().size()))
        return false;
    out = QVariant::fromValue(static_cast<std::int16_t>(cookie));
    return true;
}

// --- mouse and hint ---------------------------------------------------------------------

bool CQuarnAreaCtrl::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        hintTip_.Show(static_cast<QHelpEvent*>(e));
        return true;
    }
    return ControlBase::event(e);
}

void CQuarnAreaCtrl::mousePressEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    if (e->button() == Qt::LeftButton && HitTest(p.x(), p.y())) pressedInside_ = true;
    FireMouseDown(e);
}

void CQuarnAreaCtrl::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        const QPoint p = e->position().toPoint();
        // Both ends must be inside the shape; a press inside released outside gives only MouseUp.
        // The flag is cleared on every left release, so it cannot carry over to a later one.
        const bool click = HitTest(p.x(), p.y()) && pressedInside_;
        pressedInside_ = false;
        // The control's Click comes before the framework's MouseUp.
        if (click) FireEvent(DISPID_CLICK);
    }
    FireMouseUp(e);
}

void CQuarnAreaCtrl::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        FireMouseDown(e); // a second press of another button is a press like any other
        return;
    }
    // The second press of a double click: DblClick inside the shape, no MouseDown, and it
    // does not arm a Click.
    const QPoint p = e->position().toPoint();
    // A left double click inside the shape thus gives MouseDown, Click, MouseUp, DblClick,
    // MouseUp: the first release cleared pressedInside_, and nothing here sets it again.
    if (HitTest(p.x(), p.y())) FireEvent(DISPID_DBLCLICK);
}

void CQuarnAreaCtrl::mouseMoveEvent(QMouseEvent* e) { FireMouseMove(e); }

} // namespace quarn
