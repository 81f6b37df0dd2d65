// The QuarnArea control as the main window hosts it: created by class id from its stored form
// through a temporary registry store, its properties, events, persistence, setter rules, shape
// files, cursors, hint tip, property browsing and property page.
#include "QuarnTestSupport.h"

#include "hotarea/StringTable.h"
#include "hotarea/TypeLibrary.h"

#include "platform/com/Picture.h"
#include "platform/com/PropertyPage.h"
#include "platform/com/StoredForm.h"
#include "platform/com/WindowHandles.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QFile>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace platform::com;
using namespace quarn;
using namespace quarn::test;

namespace {

// The host window: counts the presses that reach it rather than a hot area.
class HostWindow : public QWidget {
public:
    // The press cases reset this before acting, so a nonzero count proves that the point fell
    // through the control's mask to the parent.
    int presses = 0;

protected:
    // The base handler is not called: it would ignore the event, while leaving it accepted stops
    // the press here.
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

// Each test creates its controls through Make, drives them by property calls or by mouse events on
// the host window, and compares what Record and onChanged collected. The two lists are shared by
// the controls of one test and keep growing, so a test clears them before the step it wants to
// measure.
class QuarnAreaControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The classes must be registered before Make can find them by class id. A fatal failure in
        // SetUp also keeps the test body from running.
        ASSERT_EQ(TempRegistry::Register(), S_OK);
        host_.resize(200, 200);
        host_.show();
        // The mouse tests send events to the native window, which has to exist and be exposed
        // before they can be delivered and before grabbed pixels mean anything.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host_));
    }
    void TearDown() override {
        // The order matters: the sites go first, then the widgets they scheduled for later
        // deletion, then the library. Without a running event loop the deferred deletes would stay
        // queued, so they are flushed by hand, and a widget still alive would keep the library's
        // count above zero.
        controls_.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FreeUnusedLibraries();
        EXPECT_EQ(LoadedServerCount(), 0); // every widget of the library is gone, so it unloads
    }

    // Wraps the stream and class id in a stored form, creates the control from it in the host and
    // keeps it in controls_. The pointer returned is borrowed and valid until TearDown. On failure
    // it is null and the error is already reported, so callers assert it before use.
    HostedControl* Make(const QByteArray& stream, QPoint pos = {55, 108}, bool userMode = true) {
        HRESULT hr = E_FAIL;
        ExcepInfo excep;
        auto c = HostedControl::CreateFromStoredForm(WriteStoredForm(CLSID_QuarnArea, stream), &host_, pos,
                                                     userMode, &hr, &excep);
        EXPECT_EQ(hr, S_OK) << excep.description.toStdString();
        if (!c) return nullptr;
        // Both recorders are attached after creation, so events_ and changes_ hold nothing that
        // the control raised while it loaded its stream.
        Record(*c, events_);
        c->onChanged = [this](DispId id) { changes_.push_back(id); };
        controls_.push_back(std::move(c));
        return controls_.back().get();
    }

    // A failed read is reported but does not stop the test; the caller then gets an invalid
    // QVariant, which converts to zero, false or an empty string.
    QVariant Get(HostedControl* c, DispId id) {
        QVariant v;
        EXPECT_EQ(c->Get(id, &v), S_OK) << id;
        return v;
    }

    // Puts a value expecting an automation error; gives its SCODE and description.
    ExcepInfo PutFails(HostedControl* c, DispId id, const QVariant& v) {
        // The call itself returns the general DISP_E_EXCEPTION; the particular error number and
        // text come back in excep, which is why callers check the returned structure and not the
        // result code.
        ExcepInfo excep;
        EXPECT_EQ(c->Put(id, v, &excep), DISP_E_EXCEPTION) << id;
        return excep;
    }

    // Mouse events are sent to the top-level window and not to the control's widget, so that Qt's
    // own hit testing picks the receiver and the mask is really exercised. Points must therefore
    // be in host coordinates.
    QWindow* Window() { return host_.windowHandle(); }

    // Declared first and so destroyed last, after the host window and the controls.
    TempRegistry registry_;
    HostWindow host_;
    // Owns the controls. TearDown empties it while the host and the lists that the callbacks write
    // to still exist.
    std::vector<std::unique_ptr<HostedControl>> controls_;
    std::vector<Event> events_;
    std::vector<DispId> changes_;
};

// Loads the stored scan area and checks each property against the stream, then the mask and the
// pixels.
TEST_F(QuarnAreaControlTest, StoredScanHotAreaReadsBackEveryProperty) {
    HostedControl* c = Make(BuildStream(ScanFields()));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Widget()->geometry(), QRect(55, 108, 39, 39));
    EXPECT_EQ(Get(c, DISPID_ENABLED).toBool(), true);
    // The handle travels as a signed integer; the cast back to unsigned keeps values with the top
    // bit set comparable.
    const auto hwnd = static_cast<std::uint32_t>(Get(c, DISPID_HWND).toInt());
    EXPECT_NE(hwnd, 0u);
    EXPECT_EQ(WidgetOfHandle(hwnd), c->Widget());
    // The high byte 0x80 marks an OLE system colour and the low byte is its index, so the
    // reference is read back as stored and not resolved to RGB.
    EXPECT_EQ(Get(c, DISPID_BORDERCOLOR).toUInt(), 0x80000006u);
    EXPECT_EQ(Get(c, DISPID_FILENAME).toString(), QStringLiteral("C:\\Design\\Shapes\\Scan.shp"));
    EXPECT_EQ(Get(c, DISPID_MOUSEPOINTER).toInt(), 0);
    EXPECT_EQ(UnknownFromVariant(Get(c, DISPID_MOUSEICON)), nullptr);
    EXPECT_EQ(Get(c, DISPID_AUTOSIZE).toBool(), true); // stored as 0xFF
    EXPECT_EQ(Get(c, DISPID_SHOWAREAATRUNTIME).toBool(), false);
    EXPECT_EQ(Get(c, DISPID_AUTOSCALE).toBool(), false);
    EXPECT_EQ(Get(c, DISPID_HINTTEXT).toString(), QString());
    EXPECT_EQ(Get(c, DISPID_SHAPESTRING).toString(), QString::fromLatin1(kScanShape));
    // The window takes the outline as its mask; at run time it draws nothing at all.
    EXPECT_FALSE(c->Widget()->mask().contains(QPoint(0, 0)));
    // The control is 39 pixels wide and high, so (19, 19) is its exact centre.
    EXPECT_TRUE(c->Widget()->mask().contains(QPoint(19, 19)));
    QImage before = host_.grab().toImage();
    EXPECT_EQ(before.pixelColor(55, 108 + 19), host_.palette().color(QPalette::Window));
}

TEST_F(QuarnAreaControlTest, PressesInsideOutsideAndAcrossTheOutline) {
    HostedControl* c = Make(BuildStream(ScanFields()));
    ASSERT_TRUE(c);
    // The position Make uses by default. Adding it turns a point of the control into a point of
    // the host window: (19, 19) becomes (74, 127).
    const QPoint origin(55, 108);
    struct Case {
        const char* name;
        std::function<void()> act;
        // Expected ids in order. CLICK comes between MOUSEDOWN and MOUSEUP, and the right button
        // raises no CLICK. In the double click the second press is reported as DBLCLICK in place
        // of a MOUSEDOWN, and its release raises MOUSEUP without another CLICK.
        std::vector<DispId> events;
        int hostPresses;
    } cases[] = {
        {"inside", [&] { QTest::mouseClick(Window(), Qt::LeftButton, {}, origin + QPoint(19, 19)); },
         {DISPID_MOUSEDOWN, DISPID_CLICK, DISPID_MOUSEUP}, 0},
        {"corner outside the disc",
         [&] { QTest::mouseClick(Window(), Qt::LeftButton, {}, origin + QPoint(1, 1)); }, {}, 1},
        {"press inside, release outside",
         [&] {
             // Qt keeps sending the mouse to the widget that took the press, so the release at x =
             // 60, beyond the 39 pixel width, still raises MOUSEUP. CLICK is missing because the
             // release is not inside the outline.
             QTest::mousePress(Window(), Qt::LeftButton, {}, origin + QPoint(19, 19));
             QTest::mouseMove(Window(), origin + QPoint(60, 19));
             QTest::mouseRelease(Window(), Qt::LeftButton, {}, origin + QPoint(60, 19));
         },
         {DISPID_MOUSEDOWN, DISPID_MOUSEUP}, 0},
        {"press inside, out and back, release inside",
         [&] {
             // What decides a CLICK is where the button is released, not the path in between:
             // leaving the outline and coming back to (20, 20) does not cancel it.
             QTest::mousePress(Window(), Qt::LeftButton, {}, origin + QPoint(19, 19));
             QTest::mouseMove(Window(), origin + QPoint(60, 19));
             QTest::mouseMove(Window(), origin + QPoint(20, 20));
             QTest::mouseRelease(Window(), Qt::LeftButton, {}, origin + QPoint(20, 20));
         },
         {DISPID_MOUSEDOWN, DISPID_CLICK, DISPID_MOUSEUP}, 0},
        {"right button inside", [&] { QTest::mouseClick(Window(), Qt::RightButton, {}, origin + QPoint(19, 19)); },
         {DISPID_MOUSEDOWN, DISPID_MOUSEUP}, 0},
        {"double click inside",
         [&] { QTest::mouseDClick(Window(), Qt::LeftButton, {}, origin + QPoint(19, 19)); },
         {DISPID_MOUSEDOWN, DISPID_CLICK, DISPID_MOUSEUP, DISPID_DBLCLICK, DISPID_MOUSEUP}, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        events_.clear();
        host_.presses = 0;
        k.act();
        // Without a second argument Ids leaves MOUSEMOVE out, which is why the cases that drag the
        // mouse list no moves.
        EXPECT_EQ(Ids(events_), k.events);
        EXPECT_EQ(host_.presses, k.hostPresses);
        QTest::qWait(QApplication::doubleClickInterval() + 50); // the next press is a new click
    }
    // Arguments: button, shift, and the point relative to the control.
    events_.clear();
    // The coordinates 20 and 7 differ so that swapped arguments would show, and Shift is held so
    // that the shift argument is not simply zero.
    QTest::mouseClick(Window(), Qt::LeftButton, Qt::ShiftModifier, origin + QPoint(20, 7));
    // The click records more than one event, so the press is searched for by id and asserted to
    // exist before its arguments are read.
    const auto down = std::find_if(events_.begin(), events_.end(),
                                   [](const Event& e) { return e.id == DISPID_MOUSEDOWN; });
    ASSERT_NE(down, events_.end());
    EXPECT_EQ(down->args, (QVariantList{QVariant::fromValue<std::int16_t>(1),
                                                  QVariant::fromValue<std::int16_t>(1),
                                                  QVariant::fromValue<std::int32_t>(20),
                                                  QVariant::fromValue<std::int32_t>(7)}));
    // Moves arrive with no button held too.
    events_.clear();
    QTest::mouseMove(Window(), origin + QPoint(19, 20));
    // Passing true keeps the moves in the list. Exactly one is expected for the single move.
    EXPECT_EQ(Ids(events_, true), std::vector<DispId>{DISPID_MOUSEMOVE});
}

TEST_F(QuarnAreaControlTest, WithoutShapeTheWholeRectangleHits) {
    StreamFields f = ScanFields();
    f.shapeString.clear();
    HostedControl* c = Make(BuildStream(f));
    ASSERT_TRUE(c);
    // This is the control's own point (0, 0), which the mask of the scan shape excludes. A hit
    // here shows that no mask is left when the shape string is empty.
    QTest::mouseClick(Window(), Qt::LeftButton, {}, QPoint(55, 108));
    EXPECT_EQ(Ids(events_), (std::vector<DispId>{DISPID_MOUSEDOWN, DISPID_CLICK, DISPID_MOUSEUP}));
}

// Loads a stream, saves it again and compares the bytes, then does a second round trip with a text
// too long for a one-byte count.
TEST_F(QuarnAreaControlTest, SaveWritesTheStreamByteForByte) {
    StreamFields f = ScanFields();
    f.hintText = "Scan";
    HostedControl* c = Make(BuildStream(f));
    ASSERT_TRUE(c);
    // Set after Make, so it alters only the expected bytes: the control has loaded 0xFF and must
    // still save 1.
    f.autoSize = 1; // any non-zero byte reads as true and is written as 1
    const auto saved = ReadStoredForm(c->SaveStoredForm());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->clsid, CLSID_QuarnArea);
    // Compared as hex so that a mismatch prints readable bytes.
    EXPECT_EQ(saved->stream.toHex(), BuildStream(f).toHex());
    // A long text takes the 0xFF form of its count and reads back whole.
    const QString longHint(300, QChar(u'h'));
    // 300 characters are more than the 255 that one count byte can hold.
    ASSERT_EQ(c->Put(DISPID_HINTTEXT, longHint), S_OK);
    // The second control reads what the first one saved. ShapeString is checked as well as
    // HintText, because a wrong length for one string would shift whatever follows it in the
    // stream.
    HostedControl* copy = Make(ReadStoredForm(c->SaveStoredForm())->stream, {0, 0});
    ASSERT_TRUE(copy);
    EXPECT_EQ(Get(copy, DISPID_HINTTEXT).toString(), longHint);
    EXPECT_EQ(Get(copy, DISPID_SHAPESTRING).toString(), QString::fromLatin1(kScanShape));
}

TEST_F(QuarnAreaControlTest, OtherVersionLoadsOnlyTheFrameworkPart) {
    QByteArray s;
    // Builds the stream by hand in little-endian order: a version, the width and height, a
    // four-byte value and the enabled byte. Nothing follows, so reading the control's own
    // properties from it would run past the end.
    PutLe(s, 0x00020000, 4);
    PutLe(s, 873, 4);
    PutLe(s, 423, 4);
    PutLe(s, 0x40, 4);
    PutLe(s, 0, 1); // disabled
    HostedControl* c = Make(s);
    ASSERT_TRUE(c);
    // The extents are in hundredths of a millimetre. At 96 dpi, 873 * 96 / 2540 is 32.99 and 423 *
    // 96 / 2540 is 15.99, which round to 33 by 16 pixels.
    EXPECT_EQ(c->Widget()->size(), QSize(33, 16));
    EXPECT_EQ(Get(c, DISPID_ENABLED).toBool(), false);
    // From here on the values are defaults. AutoScale and AutoSize have the opposite values in the
    // scan stream, so they show that the defaults were applied.
    EXPECT_EQ(Get(c, DISPID_AUTOSCALE).toBool(), true);
    EXPECT_EQ(Get(c, DISPID_AUTOSIZE).toBool(), false);
    EXPECT_EQ(Get(c, DISPID_BORDERCOLOR).toUInt(), 0x80000006u);
    EXPECT_EQ(Get(c, DISPID_SHAPESTRING).toString(), QString());
}

TEST_F(QuarnAreaControlTest, UnparsableStoredStringRaisesError7) {
    // A malformed size, and polygons whose missing point numbers would ask for 96 MB.
    for (const char* text : {"40,-18/1/", "40,18/3/I;Polygon,4000000,/I;Polygon,4000000,/I;Polygon,4000000,/"}) {
        SCOPED_TRACE(text);
        StreamFields f = ScanFields();
        f.shapeString = text;
        HRESULT hr = S_OK;
        ExcepInfo excep;
        // Create is called directly because Make expects success. Failure has to leave no control
        // behind and to report the same code in both hr and excep.
        auto c = HostedControl::Create(CLSID_QuarnArea, BuildStream(f), &host_, {}, true, &hr, &excep);
        EXPECT_EQ(c, nullptr);
        // A shape string that cannot be parsed is reported as error 7, with the text for lack of
        // memory. The wrong layout of a shape file, in contrast, gives error 321 in FileNameSteps.
        EXPECT_EQ(hr, AutomationScode(7));
        EXPECT_EQ(excep.scode, AutomationScode(7));
        EXPECT_EQ(excep.description, QStringLiteral("ﾒﾓﾘが足りません。"));
        EXPECT_EQ(excep.helpContext, 0u);
    }
    // A stream of the current version that ends early fails as a whole, unlike one of another
    // version, which loads with defaults for the rest.
    HRESULT hr = S_OK;
    // A truncated stream is refused as a read fault, not a crash.
    EXPECT_EQ(HostedControl::Create(CLSID_QuarnArea, BuildStream(ScanFields()).left(30), &host_, {}, true, &hr), nullptr);
    EXPECT_EQ(hr, STG_E_READFAULT);
}

TEST_F(QuarnAreaControlTest, SetterRules) {
    HostedControl* c = Make(BuildStream(ScanFields()));
    ASSERT_TRUE(c);
    // Run time: 0-15 and 99 (stored as 16); 16 itself is ignored.
    ASSERT_EQ(c->Put(DISPID_MOUSEPOINTER, 99), S_OK);
    // The value read back is the stored 16, not the 99 that was put.
    EXPECT_EQ(Get(c, DISPID_MOUSEPOINTER).toInt(), 16);
    ASSERT_EQ(c->Put(DISPID_MOUSEPOINTER, 3), S_OK);
    // An ignored value still returns S_OK, so reading the property back is the way to tell that it
    // was not taken.
    ASSERT_EQ(c->Put(DISPID_MOUSEPOINTER, 16), S_OK);
    EXPECT_EQ(Get(c, DISPID_MOUSEPOINTER).toInt(), 3);
    // Design time: 0-16; 99 is ignored.
    c->SetUserMode(false);
    ASSERT_EQ(c->Put(DISPID_MOUSEPOINTER, 99), S_OK);
    EXPECT_EQ(Get(c, DISPID_MOUSEPOINTER).toInt(), 3);
    // The pointer stays at 16 from here on; the icon check further down depends on it.
    ASSERT_EQ(c->Put(DISPID_MOUSEPOINTER, 16), S_OK);
    EXPECT_EQ(Get(c, DISPID_MOUSEPOINTER).toInt(), 16);
    c->SetUserMode(true);

    // A bitmap as MouseIcon: error 380, nothing changes; an icon or nothing is taken.
    auto bitmap = CreatePicture(PICTYPE_BITMAP, QPixmap(8, 8));
    // The picture kind is checked before anything is stored, so MouseIcon is still empty after the
    // refusal.
    ExcepInfo e = PutFails(c, DISPID_MOUSEICON, VariantFromUnknown(bitmap.Get()));
    EXPECT_EQ(e.scode, AutomationScode(380));
    EXPECT_EQ(e.description, QStringLiteral("ﾌﾟﾛﾊﾟﾃｨの値が不正です。"));
    EXPECT_EQ(UnknownFromVariant(Get(c, DISPID_MOUSEICON)), nullptr);
    auto icon = CreatePicture(PICTYPE_ICON, QPixmap(8, 8));
    ASSERT_EQ(c->Put(DISPID_MOUSEICON, VariantFromUnknown(icon.Get())), S_OK);
    EXPECT_NE(UnknownFromVariant(Get(c, DISPID_MOUSEICON)), nullptr);
    // Setting the icon takes effect at once because the pointer is already 16; no new put of
    // MousePointer is needed.
    EXPECT_EQ(c->Widget()->cursor().shape(), Qt::BitmapCursor); // pointer 16 with an icon
    // A variant holding a null object is a valid value and removes the icon.
    ASSERT_EQ(c->Put(DISPID_MOUSEICON, VariantFromUnknown(nullptr)), S_OK);
    EXPECT_EQ(UnknownFromVariant(Get(c, DISPID_MOUSEICON)), nullptr);

    // ShapeString is always refused, even with its own value.
    e = PutFails(c, DISPID_SHAPESTRING, QString::fromLatin1(kScanShape));
    // The outline changes through FileName instead, as FileNameSteps shows.
    EXPECT_EQ(e.scode, AutomationScode(387));
    EXPECT_EQ(e.description, QStringLiteral("このﾌﾟﾛﾊﾟﾃｨへの設定は許可されていません。"));

    // Unchanged values announce nothing; changes mark the control modified and announce the id.
    changes_.clear();
    // Both values equal what the control already holds: the stored hint is empty and the border
    // colour is the one loaded from the stream.
    ASSERT_EQ(c->Put(DISPID_HINTTEXT, QString()), S_OK);
    ASSERT_EQ(c->Put(DISPID_BORDERCOLOR, 0x80000006u), S_OK);
    EXPECT_TRUE(changes_.empty());
    ComPtr<IPersistStreamInit> persist;
    c->Object()->QueryInterface(IID_IPersistStreamInit, persist.PutVoid());
    // Earlier puts have already changed values, so this save with true resets the modified state
    // and gives the check a known start.
    c->SaveStoredForm(true);
    // S_FALSE is itself a success code, so the result is compared by value and not tested for
    // success.
    EXPECT_EQ(persist->IsDirty(), S_FALSE);
    ASSERT_EQ(c->Put(DISPID_HINTTEXT, QStringLiteral("Scan")), S_OK);
    ASSERT_EQ(c->Put(DISPID_SHOWAREAATRUNTIME, true), S_OK);
    ASSERT_EQ(c->Put(DISPID_ENABLED, false), S_OK);
    // One entry for each real change, in the order of the puts. Enabled is announced in the same
    // way as the control's own properties.
    EXPECT_EQ(changes_, (std::vector<DispId>{DISPID_HINTTEXT, DISPID_SHOWAREAATRUNTIME, DISPID_ENABLED}));
    EXPECT_EQ(persist->IsDirty(), S_OK);
}

// Puts FileName through its failure stages and then through success. The steps run on one control,
// so each case also shows that the failure before it left a usable state.
TEST_F(QuarnAreaControlTest, FileNameSteps) {
    HostedControl* c = Make(BuildStream(ScanFields()));
    ASSERT_TRUE(c);
    // Writes a file into the test's registry folder and returns its path. The file is closed when
    // f goes out of scope, so its bytes are on disk before the control opens it.
    auto write = [&](const char* name, const QByteArray& bytes) {
        const QString path = registry_.Folder() + u'/' + QString::fromLatin1(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    };
    const QString oldName = Get(c, DISPID_FILENAME).toString();
    struct Case {
        const char* name;
        QString path;
        std::uint16_t error;
        // True where the failure comes after the shape string has been replaced. The file with no
        // region is well formed, so its text is taken first and building the region then fails
        // with error 7; FileName and the size stay as they were.
        bool shapeStringChanges;
    } cases[] = {
        {"missing", registry_.Folder() + QStringLiteral("/none.shp"), 75, false},
        {"read-only", write("ro.shp", "40,18\n1\nI;Polygon,3,(0,0),(9,0),(0,9)\n"), 75, false},
        {"malformed", write("bad.shp", "40,18\n1\nI;Circle\n"), 321, false},
        {"no region", write("empty.shp", "40,18\n0\n"), 7, true},
    };
    // Mode 0444 takes away write access but leaves the well-formed file readable, so error 75 in
    // this case comes from the missing write access. It is set after the table is built, because
    // building it writes the file.
    chmod(QFile::encodeName(cases[1].path).constData(), 0444);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Taken anew for each case, so a change made by one step is not counted against the next.
        const QString shapeBefore = Get(c, DISPID_SHAPESTRING).toString();
        ExcepInfo e = PutFails(c, DISPID_FILENAME, k.path);
        EXPECT_EQ(e.scode, AutomationScode(k.error));
        EXPECT_EQ(Get(c, DISPID_FILENAME).toString(), oldName);
        EXPECT_EQ(Get(c, DISPID_SHAPESTRING).toString() != shapeBefore, k.shapeStringChanges);
        // AutoSize is on, yet a failed put must not resize the control.
        EXPECT_EQ(c->Widget()->size(), QSize(39, 39));
    }
    EXPECT_EQ(PutFails(c, DISPID_FILENAME, cases[0].path).description,
              QStringLiteral("形状ﾌｧｲﾙがｵｰﾌﾟﾝできませんでした。"));
    EXPECT_EQ(PutFails(c, DISPID_FILENAME, cases[2].path).description, QStringLiteral("形状ﾌｧｲﾙの構成に誤りがあります。"));

    // A good file: new shape string, the control sizes itself to the design size (AutoSize).
    const QString good = write("minus.shp", "Shape-Editor File for PICTURE\r\n40,18\r\n1\r\n"
                                            "I;Polygon,4,(0,0),(40,0),(40,18),(0,18)\r\n");
    changes_.clear();
    ASSERT_EQ(c->Put(DISPID_FILENAME, good), S_OK);
    EXPECT_EQ(Get(c, DISPID_FILENAME).toString(), good);
    // Each line end of the file becomes a slash, including the last, so the four lines give four
    // slashes that end their parts.
    EXPECT_EQ(Get(c, DISPID_SHAPESTRING).toString(),
              QStringLiteral("Shape-Editor File for PICTURE/40,18/1/I;Polygon,4,(0,0),(40,0),(40,18),(0,18)/"));
    // The second line of the file, 40,18, is the design size that AutoSize applies.
    EXPECT_EQ(c->Widget()->size(), QSize(40, 18));
    // ShapeString is announced before FileName, which is stored last, after the steps that can
    // fail.
    EXPECT_EQ(changes_, (std::vector<DispId>{DISPID_SHAPESTRING, DISPID_FILENAME}));
    // (39, 17) is the last pixel of a 40 by 18 control, so a mask still built for the old shape or
    // size would be likely to miss it.
    EXPECT_TRUE(c->Widget()->mask().contains(QPoint(39, 17))); // the new region after the resize
    // Clearing turns the shape off: the whole rectangle hits again.
    ASSERT_EQ(c->Put(DISPID_FILENAME, QString()), S_OK);
    // An empty name is accepted without looking for a file, and it clears the shape string too.
    EXPECT_EQ(Get(c, DISPID_SHAPESTRING).toString(), QString());
}

TEST_F(QuarnAreaControlTest, AutoScaleDoublesTheRegion) {
    StreamFields f = ScanFields();
    f.shapeString = kMinusShape;
    // In hundredths of a millimetre at 96 dpi: 2117 * 96 / 2540 is 80.01 and 953 * 96 / 2540 is
    // 36.02.
    f.extentX = 2117; // 80 by 36 pixels
    f.extentY = 953;
    // AutoSize has to be off, or the control would take the design size and leave nothing to
    // scale.
    f.autoSize = 0;
    f.autoScale = 1;
    HostedControl* c = Make(BuildStream(f), {0, 0});
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Widget()->size(), QSize(80, 36));
    // The region is 39 by 17 unscaled, and twice that is 78 by 34. The doubling applies to the
    // region's own bounds, so it stays smaller than the 80 by 36 control.
    EXPECT_EQ(c->Widget()->mask().boundingRect(), QRect(0, 0, 78, 34));
    ASSERT_EQ(c->Put(DISPID_AUTOSCALE, false), S_OK);
    // Switching AutoScale off rebuilds the mask at once, with no resize to trigger it.
    EXPECT_EQ(c->Widget()->mask().boundingRect(), QRect(0, 0, 39, 17));
}

TEST_F(QuarnAreaControlTest, CursorForEveryMousePointer) {
    // Design mode is needed here because 16 is ignored at run time.
    HostedControl* c = Make(BuildStream(ScanFields()), {55, 108}, false);
    ASSERT_TRUE(c);
    // Indexed by the MousePointer value. Entry 0 is a filler: the loop starts at 1, and 0 is
    // checked at the end as having no cursor of its own.
    const Qt::CursorShape shapes[] = {
        Qt::ArrowCursor, Qt::ArrowCursor, Qt::CrossCursor, Qt::IBeamCursor, Qt::ArrowCursor,
        Qt::SizeAllCursor, Qt::SizeBDiagCursor, Qt::SizeVerCursor, Qt::SizeFDiagCursor, Qt::SizeHorCursor,
        Qt::UpArrowCursor, Qt::WaitCursor, Qt::ForbiddenCursor, Qt::BusyCursor, Qt::WhatsThisCursor,
        Qt::SizeAllCursor};
    for (int v = 1; v <= 15; ++v) {
        SCOPED_TRACE(v);
        ASSERT_EQ(c->Put(DISPID_MOUSEPOINTER, v), S_OK);
        EXPECT_EQ(c->Widget()->cursor().shape(), shapes[v]);
    }
    ASSERT_EQ(c->Put(DISPID_MOUSEPOINTER, 16), S_OK); // no icon: the cursor stays
    // Still the cursor of value 15, the last one the loop set.
    EXPECT_EQ(c->Widget()->cursor().shape(), Qt::SizeAllCursor);
    ASSERT_EQ(c->Put(DISPID_MOUSEPOINTER, 0), S_OK); // back to the framework's cursor
    // The attribute is cleared when the cursor is unset, so the widget inherits its parent's
    // cursor again. Comparing shapes alone could not tell this from an explicit arrow.
    EXPECT_FALSE(c->Widget()->testAttribute(Qt::WA_SetCursor));
}

TEST_F(QuarnAreaControlTest, HintTipShowsHintText) {
    HostedControl* c = Make(BuildStream(ScanFields()));
    ASSERT_TRUE(c);
    ASSERT_EQ(c->Put(DISPID_HINTTEXT, QStringLiteral("Start the scan")), S_OK);
    QWidget* w = c->Widget();
    // The tip request is sent straight to the widget, so the test needs no real hovering and no
    // wake-up delay.
    QHelpEvent request(QEvent::ToolTip, QPoint(19, 19), w->mapToGlobal(QPoint(19, 19)));
    QApplication::sendEvent(w, &request);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Start the scan"));
    QToolTip::hideText();
    // hideText may leave the tip up for a moment. Without this wait the old tip could still be
    // visible and make the last check fail.
    ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    ASSERT_EQ(c->Put(DISPID_HINTTEXT, QString()), S_OK);
    QApplication::sendEvent(w, &request); // an empty HintText shows no tip
    EXPECT_FALSE(QToolTip::isVisible());
}

TEST_F(QuarnAreaControlTest, IdentityTypeLibraryAndBrowsing) {
    HostedControl* c = Make(BuildStream(ScanFields()));
    ASSERT_TRUE(c);
    IOleControlObject* o = c->Object();
    EXPECT_EQ(o->MiscStatus(), 0x20191u);
    EXPECT_EQ(o->UserTypeName(), QStringLiteral("NORVICK QuarnShapeArea Control"));
    // The order counts: the property frame shows its tabs in this order, with the control's own
    // page first.
    EXPECT_EQ(o->PropertyPageIds(), (std::vector<Clsid>{CLSID_QuarnAreaPropPage, CLSID_StockColorPage,
                                                        CLSID_StockPicturePage}));
    const TypeLibInfo* lib = nullptr;
    ASSERT_EQ(o->GetTypeLib(0x411, &lib), S_OK);
    EXPECT_EQ(lib->libid, LIBID_QuarnLib);
    const InterfaceInfo* dispatch = lib->FindInterface(DIID__DQuarnArea);
    ASSERT_TRUE(dispatch);
    std::vector<DispId> ids;
    for (const auto& m : dispatch->members) ids.push_back(m.id);
    // The negative ids are the standard ones for AboutBox, Enabled and the window handle; 1 to 9
    // are the control's own properties. The comparison also fixes the order of the members.
    EXPECT_EQ(ids, (std::vector<DispId>{-552, -514, -515, 1, 2, 3, 4, 5, 6, 7, 8, 9}));

    ComPtr<IPerPropertyBrowsing> browse;
    ASSERT_EQ(o->QueryInterface(IID_IPerPropertyBrowsing, browse.PutVoid()), S_OK);
    QStringList names;
    std::vector<std::uint32_t> cookies;
    ASSERT_EQ(browse->GetPredefinedStrings(DISPID_MOUSEPOINTER, &names, &cookies), S_OK);
    EXPECT_EQ(names, MousePointerNames());
    EXPECT_EQ(names.front(), QStringLiteral("0 - 既定値"));
    // One cookie for each value from 0 to 16. GetPredefinedValue turns a cookie back into the
    // value to put, so cookie 16 gives 16.
    ASSERT_EQ(cookies.size(), 17u);
    QVariant v;
    ASSERT_EQ(browse->GetPredefinedValue(DISPID_MOUSEPOINTER, 16, &v), S_OK);
    EXPECT_EQ(v.toInt(), 16);
    // At run time 99 is stored as 16, and the display string for it still carries the number 99.
    ASSERT_EQ(c->Put(DISPID_MOUSEPOINTER, 99), S_OK);
    QString shown;
    ASSERT_EQ(browse->GetDisplayString(DISPID_MOUSEPOINTER, &shown), S_OK);
    EXPECT_EQ(shown, QStringLiteral("99 - ﾕｰｻﾞｰ定義"));
    // HintText has no display text of its own, and the result says so, which leaves the display to
    // the browser.
    EXPECT_EQ(browse->GetDisplayString(DISPID_HINTTEXT, &shown), E_NOTIMPL);
}

// Drives the page on its own, without the property frame: attach the control, activate, edit,
// apply, deactivate, release.
TEST_F(QuarnAreaControlTest, PropertyPageReadsAndAppliesProperties) {
    HostedControl* c = Make(BuildStream(ScanFields()), {55, 108}, false);
    ASSERT_TRUE(c);
    ComPtr<IPropertyPage> page;
    ASSERT_EQ(CreateInstance(CLSID_QuarnAreaPropPage, nullptr, IID_IPropertyPage, page.PutVoid()), S_OK);
    PageInfo info;
    ASSERT_EQ(page->GetPageInfo(&info), S_OK);
    EXPECT_EQ(info.title, QStringLiteral("ｶｽﾀﾑ"));
    EXPECT_EQ(info.helpFile, QStringLiteral("HOLMBT.HLP"));
    EXPECT_EQ(info.helpContext, 0x200050u);
    QWidget holder;
    // The control has to be attached before Activate, since activation fills the fields from its
    // properties.
    page->SetObjects({c->Object()});
    ASSERT_EQ(page->Activate(&holder), S_OK);
    // The page's widgets are found by object names that are numbers, so these names must be kept
    // when the page is changed.
    auto* combo = page->PageWidget()->findChild<QComboBox*>(QStringLiteral("214"));
    auto* hint = page->PageWidget()->findChild<QLineEdit*>(QStringLiteral("207"));
    auto* file = page->PageWidget()->findChild<QLineEdit*>(QStringLiteral("203"));
    ASSERT_TRUE(combo && hint && file);
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    EXPECT_EQ(items, PropPageComboItems());
    EXPECT_EQ(items.back(), QStringLiteral("99 - ﾕｰｻﾞｰ定義"));
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(file->text(), QStringLiteral("C:\\Design\\Shapes\\Scan.shp"));
    EXPECT_EQ(hint->maxLength(), 255);
    // Filling the fields during activation must not count as an edit.
    EXPECT_EQ(page->IsPageDirty(), S_FALSE);
    QTest::keyClicks(hint, QStringLiteral("Scan"));
    // The page passes on the stored form of the value: index 16 arrives as 16, which the control
    // accepts in design mode, while 99 would be ignored there.
    combo->setCurrentIndex(16);
    EXPECT_EQ(page->IsPageDirty(), S_OK);
    ASSERT_EQ(page->Apply(), S_OK);
    EXPECT_EQ(Get(c, DISPID_HINTTEXT).toString(), QStringLiteral("Scan"));
    EXPECT_EQ(Get(c, DISPID_MOUSEPOINTER).toInt(), 16);
    // Reverses the setup, so the page gives up its widgets and its hold on the control before
    // TearDown destroys the control.
    page->Deactivate();
    page->SetObjects({});
}

TEST_F(QuarnAreaControlTest, OutlineIsDrawnAtDesignTimeOnly) {
    StreamFields noShape = ScanFields();
    noShape.shapeString.clear();
    HostedControl* shaped = Make(BuildStream(ScanFields()), {10, 10}, false);
    // Placed at x = 100, clear of the first control, which ends at x = 48, so each sampled pixel
    // belongs to one control.
    HostedControl* plain = Make(BuildStream(noShape), {100, 10}, false);
    ASSERT_TRUE(shaped && plain);
    const QColor background = host_.palette().color(QPalette::Window);
    QImage img = host_.grab().toImage();
    // Points are written as control position plus offset. Black is how the stored system colour
    // for window frames is drawn.
    EXPECT_EQ(img.pixelColor(10 + 0, 10 + 13), QColor(Qt::black)); // on the outline
    EXPECT_EQ(img.pixelColor(10 + 19, 10 + 19), background);       // nothing is filled
    EXPECT_EQ(img.pixelColor(10 + 1, 10 + 1), background);         // outside the outline
    EXPECT_EQ(img.pixelColor(100 + 1, 10 + 0), QColor(Qt::black)); // no shape: the bounds
    // (38, 38) is the last pixel of the 39 by 39 control, so the rectangle has to be drawn just
    // inside the bounds and not one pixel beyond them.
    EXPECT_EQ(img.pixelColor(100 + 38, 10 + 38), QColor(Qt::black));
    // Run time without ShowAreaAtRuntime: nothing at all.
    shaped->SetUserMode(true);
    // A grabbed image is a snapshot, so a new one is taken after each change.
    img = host_.grab().toImage();
    EXPECT_EQ(img.pixelColor(10 + 0, 10 + 13), background);
    ASSERT_EQ(shaped->Put(DISPID_SHOWAREAATRUNTIME, true), S_OK);
    // Each channel from its own byte of 0x00BBGGRR.
    const struct {
        // The last entry uses three different bytes: 0x563412 has red 0x12 in its lowest byte,
        // green 0x34 in the middle and blue 0x56 on top, so a swap of any two channels shows.
        std::uint32_t ole;
        QColor drawn;
    } colours[] = {{0x0000FFu, QColor(255, 0, 0)}, {0x00FF00u, QColor(0, 255, 0)},
                   {0xFF0000u, QColor(0, 0, 255)}, {0x563412u, QColor(0x12, 0x34, 0x56)}};
    for (const auto& k : colours) {
        SCOPED_TRACE(k.ole);
        ASSERT_EQ(shaped->Put(DISPID_BORDERCOLOR, k.ole), S_OK);
        img = host_.grab().toImage();
        EXPECT_EQ(img.pixelColor(10 + 0, 10 + 13), k.drawn);
    }
}

TEST_F(QuarnAreaControlTest, WindowClosedBeforeTheSiteLetsTheSiteGoQuietly) {
    auto* window = new QWidget;
    HRESULT hr = E_FAIL;
    // The site is created directly and held here, not in controls_, because the test chooses when
    // it goes. The window is a separate one so that the fixture's host survives.
    auto site = HostedControl::Create(CLSID_QuarnArea, BuildStream(ScanFields()), window, {}, true, &hr);
    ASSERT_TRUE(site);
    delete window; // takes the control's widget with it
    EXPECT_FALSE(site->IsAlive());
    QVariant v;
    // After its widget has gone the site still answers, but with an error and not by reaching into
    // the destroyed control.
    EXPECT_EQ(site->Get(DISPID_HINTTEXT, &v), E_UNEXPECTED);
    // Released explicitly as the last step, so its destructor runs inside the test with the widget
    // already gone.
    site.reset();
}

// Runs `inspect` on the modal window the call opens, then closes it.
void WithModal(const std::function<void(QWidget*)>& inspect, const std::function<void()>& call) {
    bool seen = false;
    // The timer is queued before call() blocks in the modal window's own event loop, and that loop
    // runs it. The captured locals stay valid because call() returns only after the window is
    // closed.
    QTimer::singleShot(0, [&] {
        QWidget* w = QApplication::activeModalWidget();
        seen = w != nullptr;
        if (w) {
            inspect(w);
            // Closing ends the nested loop and lets call() return. A failed ASSERT inside inspect
            // leaves only inspect, so the window is still closed and the test does not hang.
            w->close();
        }
    });
    call();
    EXPECT_TRUE(seen);
}

TEST_F(QuarnAreaControlTest, AboutBoxAndPropertiesVerb) {
    HostedControl* c = Make(BuildStream(ScanFields()), {55, 108}, false);
    ASSERT_TRUE(c);
    WithModal(
        [](QWidget* box) {
            EXPECT_EQ(box->windowTitle(), QStringLiteral("About NORVICK QuarnShapeArea"));
            QStringList texts;
            // The label texts are collected and searched, so the layout of the box may change
            // without breaking the test.
            for (auto* l : box->findChildren<QLabel*>()) texts << l->text();
            EXPECT_TRUE(texts.contains(QStringLiteral("NORVICK QuarnShapeArea Control, Version 1.01")));
        },
        [&] { EXPECT_EQ(c->Call(DISPID_ABOUTBOX), S_OK); });
    // The control's own page, then the platform's standard colour and picture pages.
    WithModal(
        [](QWidget* frame) {
            auto* tabs = frame->findChild<QTabWidget*>();
            ASSERT_TRUE(tabs);
            // Asserted fatally because the tab texts are read by index next.
            ASSERT_EQ(tabs->count(), 3);
            EXPECT_EQ(tabs->tabText(0), QStringLiteral("ｶｽﾀﾑ"));
            EXPECT_EQ(tabs->tabText(1), QStringLiteral("Color"));
            EXPECT_EQ(tabs->tabText(2), QStringLiteral("Picture"));
        },
        [&] { EXPECT_EQ(c->Object()->ShowProperties(&host_), S_OK); });
}

// A value the control refuses on Apply is shown in the control's words, and the frame stays
// open on the page; the page's Browse dialog takes a name that does not exist yet and lists
// every file under "All Files".
TEST_F(QuarnAreaControlTest, PropertyFrameShowsApplyErrorsAndStaysOpen) {
    HostedControl* c = Make(BuildStream(ScanFields()), {55, 108}, false);
    ASSERT_TRUE(c);
    QTemporaryDir dir;
    const QString malformed = dir.filePath(QStringLiteral("bad.shp"));
    QFile f(malformed);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("40,18\n1\nI;Circle,(1,1)\n");
    // Closed by hand because f lives until the end of the test, and the bytes must be on disk
    // before the control reads the file.
    f.close();
    struct Case {
        QString path, shown;
    } cases[] = {
        {dir.filePath(QStringLiteral("missing.shp")), QStringLiteral("形状ﾌｧｲﾙがｵｰﾌﾟﾝできませんでした。")},
        {malformed, QStringLiteral("形状ﾌｧｲﾙの構成に誤りがあります。")},
    };
    WithModal(
        [&](QWidget* frame) {
            auto* file = frame->findChild<QLineEdit*>(QStringLiteral("203"));
            auto* buttons = frame->findChild<QDialogButtonBox*>();
            ASSERT_TRUE(file && buttons);
            for (const Case& k : cases) {
                SCOPED_TRACE(k.path.toStdString());
                // Selecting the old text makes the typed path replace it instead of being added to
                // it.
                file->selectAll();
                QTest::keyClicks(file, k.path);
                QString shown;
                // The message box opens inside click(), which does not return until the box is
                // closed. The timer must therefore be queued first; it reads the text and closes
                // the box from within that nested loop.
                QTimer::singleShot(0, [&] {
                    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                        shown = box->text();
                        box->close();
                    }
                });
                buttons->button(QDialogButtonBox::Ok)->click();
                EXPECT_EQ(shown, k.shown);
                // The button pressed was Ok, so a frame that is still visible shows that the
                // refused value kept it open.
                EXPECT_TRUE(frame->isVisible());
                EXPECT_EQ(Get(c, DISPID_FILENAME).toString(), QStringLiteral("C:\\Design\\Shapes\\Scan.shp"));
            }
            // Starts with a mode other than the expected one, so the check fails if no file dialog
            // was opened.
            QFileDialog::FileMode mode = QFileDialog::Directory;
            QStringList filters;
            // Same pattern as for the message box: queued before the click, because the dialog
            // blocks until it is rejected.
            QTimer::singleShot(0, [&] {
                if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                    mode = dialog->fileMode();
                    filters = dialog->nameFilters();
                    dialog->reject();
                }
            });
            frame->findChild<QPushButton*>(QStringLiteral("205"))->click();
            EXPECT_EQ(mode, QFileDialog::AnyFile);
            EXPECT_TRUE(filters.contains(QStringLiteral("All Files (*)"))) << filters.join(u';').toStdString();
        },
        [&] { EXPECT_EQ(c->Object()->ShowProperties(&host_), S_OK); });
}

// Runs action while answering the modal window it opens with answer, which must close it.
void Answering(const std::function<void(QWidget*)>& answer, const std::function<void()>& action) {
    bool seen = false;
    // Unlike WithModal this does not close the window, so that answer can accept a dialog as well
    // as dismiss it. An answer that left the window open would block action() for good.
    QTimer::singleShot(0, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            seen = true;
            answer(w);
        }
    });
    action();
    EXPECT_TRUE(seen) << "no window opened";
}

void ClickItem(QListWidget* list, const QString& text) {
    // The exact match keeps "Red" from also finding names that merely contain it, and the size
    // check demands a single hit.
    const auto items = list->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << text.toStdString();
    // An item scrolled out of view has a rectangle outside the viewport, and a click at its centre
    // would miss the list.
    list->scrollToItem(items.front());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items.front()).center());
}

// The standard pages in the frame: BorderColor set from each colour set and a custom colour,
// MouseIcon loaded from an icon file, refused as a bitmap in the control's words, and cleared;
// each through the frame's Apply.
TEST_F(QuarnAreaControlTest, StandardPagesSetColoursAndPicturesThroughTheFrame) {
    HostedControl* c = Make(BuildStream(ScanFields()), {55, 108}, false);
    ASSERT_TRUE(c);
    QTemporaryDir dir;
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::red);
    const QString icon = dir.filePath(QStringLiteral("pointer.ico"));
    const QString bitmap = dir.filePath(QStringLiteral("picture.bmp"));
    ASSERT_TRUE(image.save(icon, "ICO"));
    ASSERT_TRUE(image.save(bitmap, "BMP"));
    // Reads the property anew at each call and gives PICTYPE_NONE when no picture is set, so it
    // shows what the control holds and not what the page displays.
    auto pictureType = [&] {
        ComPtr<IPicture> picture;
        if (IUnknown* u = UnknownFromVariant(Get(c, DISPID_MOUSEICON))) u->QueryInterface(IID_IPicture, picture.PutVoid());
        return picture ? picture->Type() : PICTYPE_NONE;
    };
    WithModal(
        [&](QWidget* frame) {
            auto* tabs = frame->findChild<QTabWidget*>();
            auto* buttons = frame->findChild<QDialogButtonBox*>();
            ASSERT_TRUE(tabs && buttons && tabs->count() == 3);
            QPushButton* apply = buttons->button(QDialogButtonBox::Apply);

            QWidget* colours = tabs->widget(1);
            // The page has to be the current one, because ClickItem needs a list that is laid out
            // and visible.
            tabs->setCurrentIndex(1);
            auto* names = colours->findChild<QComboBox*>(QStringLiteral("PropertyName"));
            auto* set = colours->findChild<QComboBox*>(QStringLiteral("ColorSet"));
            auto* palette = colours->findChild<QListWidget*>(QStringLiteral("ColorPalette"));
            ASSERT_TRUE(names && set && palette);
            // A single entry: BorderColor is the one property this page offers for the control.
            ASSERT_EQ(names->count(), 1);
            EXPECT_EQ(names->itemText(0), QStringLiteral("BorderColor"));
            // The stored system colour of window frames is shown as such.
            EXPECT_EQ(set->currentText(), QStringLiteral("System Colors"));
            ASSERT_TRUE(palette->currentItem());
            EXPECT_EQ(palette->currentItem()->text(), QStringLiteral("Window Frame"));

            auto* swatch = colours->findChild<QLabel*>(QStringLiteral("ColorSwatch"));
            ASSERT_TRUE(swatch);
            // The swatch inside its black border.
            const auto swatchColour = [&] {
                // The centre of the swatch is sampled to stay clear of the border.
                return swatch->pixmap().toImage().pixelColor(swatch->width() / 2, swatch->height() / 2);
            };
            struct Case {
                const char* set;
                const char* colour;
                // Stored as 0x00BBGGRR: 0x808000 has blue 0x80, green 0x80 and red 0, which is
                // shown as (0, 128, 128). For a system colour the index is stored instead, so
                // Highlight is 0x8000000D and not an RGB value.
                std::uint32_t stored;
                QColor shown; // invalid: the palette's
            } cases[] = {{"Standard Colors", "Red", 0x0000FF, QColor(255, 0, 0)},
                         {"System Colors", "Highlight", 0x8000000D, QColor()},
                         {"Standard Colors", "Dark Cyan", 0x808000, QColor(0, 128, 128)},
                         {"Standard Colors", "Blue", 0xFF0000, QColor(0, 0, 255)},
                         {"Standard Colors", "Dark Yellow", 0x008080, QColor(128, 128, 0)}};
            for (const Case& k : cases) {
                SCOPED_TRACE(k.colour);
                // The set is chosen first because it decides which colours the list holds. The
                // cases go from standard to system and back, so the switch is tried in both
                // directions.
                set->setCurrentIndex(set->findText(QString::fromLatin1(k.set)));
                ClickItem(palette, QString::fromLatin1(k.colour));
                apply->click();
                EXPECT_EQ(Get(c, DISPID_BORDERCOLOR).toUInt(), k.stored);
                // The RGB of a system colour depends on the desktop's palette, so that case has no
                // fixed colour to compare.
                if (k.shown.isValid()) {
                    EXPECT_EQ(swatchColour(), k.shown);
                }
            }
            Answering(
                [](QWidget* w) {
                    auto* dialog = qobject_cast<QColorDialog*>(w);
                    ASSERT_TRUE(dialog);
                    // Three different channel values again, so the conversion from QColor to the
                    // stored order is checked as well: (0x12, 0x34, 0x56) is stored as 0x563412.
                    dialog->setCurrentColor(QColor(0x12, 0x34, 0x56));
                    dialog->accept();
                },
                [&] { colours->findChild<QPushButton*>(QStringLiteral("EditCustomColor"))->click(); });
            // The custom colour reaches the control through Apply, as the colours from the list
            // do.
            apply->click();
            EXPECT_EQ(Get(c, DISPID_BORDERCOLOR).toUInt(), 0x563412u);
            EXPECT_EQ(swatchColour(), QColor(0x12, 0x34, 0x56));

            QWidget* pictures = tabs->widget(2);
            tabs->setCurrentIndex(2);
            auto* pictureNames = pictures->findChild<QComboBox*>(QStringLiteral("PropertyName"));
            ASSERT_TRUE(pictureNames);
            ASSERT_EQ(pictureNames->count(), 1);
            EXPECT_EQ(pictureNames->itemText(0), QStringLiteral("MouseIcon"));
            auto browse = [&](const QString& path) {
                Answering(
                    [&](QWidget* w) {
                        auto* dialog = qobject_cast<QFileDialog*>(w);
                        ASSERT_TRUE(dialog);
                        dialog->selectFile(path);
                        // QFileDialog declares accept() as protected, while QDialog has it public.
                        // The cast makes the call compile, and since the function is virtual, the
                        // file dialog's own version still runs.
                        static_cast<QDialog*>(dialog)->accept(); // as its Open button does
                    },
                    [&] { pictures->findChild<QPushButton*>(QStringLiteral("Browse"))->click(); });
            };
            // The page takes the bitmap without complaint; the refusal comes from the control when
            // Apply puts the value.
            browse(bitmap);
            QString refused;
            Answering(
                [&](QWidget* w) {
                    if (auto* box = qobject_cast<QMessageBox*>(w)) refused = box->text();
                    w->close();
                },
                [&] { apply->click(); });
            // The same text that SetterRules gets for error 380, so the frame passes on the
            // control's description unchanged.
            EXPECT_EQ(refused, QStringLiteral("ﾌﾟﾛﾊﾟﾃｨの値が不正です。"));
            EXPECT_EQ(pictureType(), PICTYPE_NONE);
            // Choosing the icon straight after the refusal shows that the page is still usable and
            // that the refused bitmap is replaced.
            browse(icon);
            apply->click();
            EXPECT_EQ(pictureType(), PICTYPE_ICON);
            pictures->findChild<QPushButton*>(QStringLiteral("Clear"))->click();
            // The cleared picture is still pending when Ok is pressed, so the empty property
            // afterwards shows that Ok applies changes too. Ok comes last because it ends the work
            // with the frame.
            buttons->button(QDialogButtonBox::Ok)->click();
            EXPECT_EQ(pictureType(), PICTYPE_NONE);
        },
        [&] { EXPECT_EQ(c->Object()->ShowProperties(&host_), S_OK); });
}

} // namespace
