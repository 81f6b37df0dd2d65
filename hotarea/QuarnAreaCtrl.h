// CQuarnAreaCtrl, the QuarnArea control: a transparent window clipped to a shape, with its
// properties, persistence, mouse events, cursor and hint tip.
#pragma once

#include "hotarea/HintTip.h"
#include "hotarea/ShapeData.h"

#include "platform/com/ControlBase.h"

#include <QRegion>

namespace quarn {

// The library's count of live objects, for DllCanUnloadNow.
std::atomic<long>& ModuleObjectCount();

class CQuarnAreaCtrl final : public platform::com::ControlBase {
public:
    CQuarnAreaCtrl();
    ~CQuarnAreaCtrl() override;

    // IOleControlObject
    std::uint32_t MiscStatus() override;
    QString UserTypeName() override;
    std::vector<platform::com::Clsid> PropertyPageIds() override;
    platform::com::HRESULT GetTypeLib(std::uint32_t lcid, const platform::com::TypeLibInfo** out) override;

    // Region operations.
    bool BuildRegion();
    void ApplyWindowRegion(bool redraw);
    bool HitTest(int x, int y) const;
    bool ApplyAutoSize();

    // Raises the automation error for a shape code; codes not listed raise nothing.
    void ReportShapeError(int code);

protected:
    void DoPropExchange(platform::com::PropExchange& px) override;
    std::vector<platform::com::DispatchMember> Members() override;
    void OnCreate() override;
    void OnSize() override;
    void OnMove() override;
    void OnSetExtent() override;
    void OnDraw(QPainter& painter, const QRect& bounds) override;
    bool OnGetDisplayString(platform::com::DispId id, QString& out) override;
    bool OnGetPredefinedStrings(platform::com::DispId id, QStringList& names,
                                std::vector<std::uint32_t>& cookies) override;
    bool OnGetPredefinedValue(platform::com::DispId id, std::uint32_t cookie, QVariant& out) override;

    bool event(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void SetBorderColor(std::uint32_t color);
    void SetFileName(const QString& name);
    void SetMousePointer(int value);
    void SetMouseIcon(const QVariant& value);
    void SetAutoSize(bool value);
    void SetShowAreaAtRuntime(bool value);
    void SetAutoScale(bool value);
    void SetHintText(const QString& text);
    void UpdatePointer();

    // Members in the order the control has always declared them.
    QString fileName_;
    bool showAreaAtRuntime_ = false;
    bool autoScale_ = true;
    bool autoSize_ = false;
    std::uint32_t borderColor_ = 0x80000006;
    platform::com::ComPtr<platform::com::IPicture> mouseIcon_;
    std::int16_t mousePointer_ = 0;
    QString hintText_;
    CHintTipCtrl hintTip_;
    ShapeData parsedShape_;
    ShapeData shapeInUse_;
    QRegion shapeRegion_;
    bool shapeLoaded_ = false;   // m_bShapeLoaded
    bool pressedInside_ = false; // m_bPressedInside
    QString shapeString_;
    bool hasWindow_ = false;
};

} // namespace quarn
