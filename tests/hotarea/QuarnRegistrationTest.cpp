// Registration of QUARN32 through its exports into an empty registry store and back out, with
// the failure codes; creation by class id and program id through what was registered.
#include "QuarnTestSupport.h"

#include "platform/com/Registration.h"
#include "platform/com/RegistryStore.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

using namespace platform::com;
using namespace quarn;
using namespace quarn::test;

namespace {

// The cases run QUARN32's own registration and unregistration, then read the outcome back two
// ways: as key text through a RegistryStore, and through the platform lookups that a host would
// use, such as ClsidFromProgId and ServerPathOfClass. The steps run in the order type library,
// control, property page, and the failure cases rest on that order. Two cases start regserver as a
// separate process, so its exit code and error text can be checked as well. The fixture holds the
// store the cases share with these calls.
class QuarnRegistrationTest : public ::testing::Test {
protected:
    // The prefix is set through a free function and does not go away with the fixture object.
    // Clearing it here covers a test that ends with it set, or that leaves early on a failed
    // ASSERT.
    void TearDown() override { SetRegistryWriteFailurePrefix({}); }

    // Loads a new store object on each call, so the keys are those in the file after the last
    // export ran. EXPECT is used because a gtest ASSERT cannot stand in a function that returns a
    // value.
    QStringList Keys() {
        RegistryStore store(registry_.Path());
        EXPECT_TRUE(store.Load());
        return store.Keys();
    }

    // gtest builds a new fixture object for each test, so every test gets its own TempRegistry.
    TempRegistry registry_;
};

TEST_F(QuarnRegistrationTest, RegistersIntoAnEmptyStoreAndBackOut) {
    ASSERT_EQ(TempRegistry::Register(), S_OK);
    RegistryStore store(registry_.Path());
    ASSERT_TRUE(store.Load());
    const QString control = QStringLiteral("CLSID\\{4F2B71C0-6E19-11D0-8A35-00608C5D2E47}");
    EXPECT_EQ(store.Value(control), QStringLiteral("NORVICK QuarnShapeArea Control"));
    EXPECT_EQ(store.Value(control + QStringLiteral("\\ProgID")), QStringLiteral("NORVICK.QuarnShapeArea"));
    // The number is stored as decimal text: 2 * 65536 + 401 = 131473.
    EXPECT_EQ(store.Value(control + QStringLiteral("\\MiscStatus\\1")), QStringLiteral("131473")); // 0x20191
    EXPECT_EQ(store.Value(control + QStringLiteral("\\TypeLib")),
              QStringLiteral("{4F2B71C3-6E19-11D0-8A35-00608C5D2E47}"));
    EXPECT_EQ(store.Value(control + QStringLiteral("\\Version")), QStringLiteral("1.0"));
    EXPECT_TRUE(store.HasKey(control + QStringLiteral("\\Control")));
    EXPECT_FALSE(store.HasKey(control + QStringLiteral("\\Insertable")));
    EXPECT_EQ(store.Value(QStringLiteral("CLSID\\{4F2B71C4-6E19-11D0-8A35-00608C5D2E47}")),
              QStringLiteral("NORVICK QuarnShapeArea Property Page"));

    // From here the entries are followed as a host follows them: program id to class id, then
    // class id to server path.
    Clsid byProgId;
    ASSERT_EQ(ClsidFromProgId(QStringLiteral("NORVICK.QuarnShapeArea"), &byProgId), S_OK);
    EXPECT_EQ(byProgId, CLSID_QuarnArea);
    QString server;
    ASSERT_EQ(ServerPathOfClass(CLSID_QuarnArea, &server), S_OK);
    EXPECT_EQ(QFileInfo(server).canonicalFilePath(), QFileInfo(QStringLiteral(QUARN32_PATH)).canonicalFilePath());
    TypeLibRegistration lib;
    ASSERT_EQ(LoadRegTypeLib(LIBID_QuarnLib, 1, 0, 0x411, &lib), S_OK);
    EXPECT_EQ(lib.name, QStringLiteral("QuarnLib"));

    {
        // The block ends the life of the object and the factory before the second
        // FreeUnusedLibraries. If either were still held there, the server count could not fall
        // from 1 to 0.
        ComPtr<IUnknown> object;
        ASSERT_EQ(CreateInstance(byProgId, nullptr, IID_IUnknown, object.PutVoid()), S_OK);
        ComPtr<IClassFactory> factory;
        ASSERT_EQ(GetClassObject(CLSID_QuarnArea, IID_IClassFactory, factory.PutVoid()), S_OK);
        ComPtr<IUnknown> aggregate;
        // COM lets an outer object be given only when IUnknown is asked for, as here, so the
        // refusal concerns aggregation and not the interface.
        EXPECT_EQ(factory->CreateInstance(object.Get(), IID_IUnknown, aggregate.PutVoid()), CLASS_E_NOAGGREGATION);
        FreeUnusedLibraries();
        EXPECT_EQ(LoadedServerCount(), 1); // a factory is still held
    }
    FreeUnusedLibraries();
    EXPECT_EQ(LoadedServerCount(), 0);

    ASSERT_EQ(TempRegistry::Unregister(), S_OK);
    // The whole key list must be empty, which also catches a leftover key that no check above
    // names.
    EXPECT_EQ(Keys(), QStringList());
    ComPtr<IUnknown> none;
    EXPECT_EQ(CreateInstance(CLSID_QuarnArea, nullptr, IID_IUnknown, none.PutVoid()), REGDB_E_CLASSNOTREG);
    // Nothing left to unregister: the type library step fails first.
    EXPECT_EQ(TempRegistry::Unregister(), SELFREG_E_TYPELIB);
}

TEST_F(QuarnRegistrationTest, FailureCodesNameTheFirstFailingStep) {
    // Steps done before the failing one stay done. In the second row the prefix matches the
    // control's key but not the type library's, so the library is still found and the control is
    // not.
    struct Case {
        const char* failing;
        HRESULT result;
        bool typeLibLeft, controlLeft;
    } cases[] = {
        {"TypeLib\\", SELFREG_E_TYPELIB, false, false},
        {"CLSID\\{4F2B71C0", SELFREG_E_CLASS, true, false},
        {"CLSID\\{4F2B71C4", SELFREG_E_CLASS, true, true}, // the page fails; nothing is undone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failing);
        // Each row starts without a store file. Otherwise the type library left by the second row
        // would make the third row's typeLibLeft true whatever its own Register did.
        QFile::remove(registry_.Path());
        SetRegistryWriteFailurePrefix(QString::fromLatin1(c.failing));
        EXPECT_EQ(TempRegistry::Register(), c.result);
        // Cleared before the lookups, so the forced failure applies to Register alone.
        SetRegistryWriteFailurePrefix({});
        TypeLibRegistration lib;
        QString server;
        EXPECT_EQ(Succeeded(LoadRegTypeLib(LIBID_QuarnLib, 1, 0, 0, &lib)), c.typeLibLeft);
        EXPECT_EQ(Succeeded(ServerPathOfClass(CLSID_QuarnArea, &server)), c.controlLeft);
    }
    ASSERT_EQ(TempRegistry::Register(), S_OK);
    // This prefix covers both classes but not the type library, so Unregister gets past its first
    // step and reports the class code.
    SetRegistryWriteFailurePrefix(QStringLiteral("CLSID\\"));
    EXPECT_EQ(TempRegistry::Unregister(), SELFREG_E_CLASS);
}

// Registered by a relative name through a link, as "regserver ./libQUARN32.so" in some folder
// does: the store must name the library itself, so it loads whatever folder the host runs in.
TEST_F(QuarnRegistrationTest, RelativeRegistrationStoresTheCanonicalPath) {
    const QString folder = registry_.Folder();
    ASSERT_TRUE(QFile::link(QStringLiteral(QUARN32_PATH), folder + QStringLiteral("/libQUARN32.so")));
    QProcess regserver;
    // The relative name resolves only from this folder, where the link stands. The child's
    // environment is left alone, so it inherits this process's, and its entries are looked for in
    // registry_.Path().
    regserver.setWorkingDirectory(folder);
    regserver.start(QStringLiteral(REGSERVER_PATH), {QStringLiteral("./libQUARN32.so")});
    ASSERT_TRUE(regserver.waitForFinished(30000));
    ASSERT_EQ(regserver.exitCode(), 0) << regserver.readAllStandardError().toStdString();

    const QString library = QFileInfo(QStringLiteral(QUARN32_PATH)).canonicalFilePath();
    RegistryStore store(registry_.Path());
    ASSERT_TRUE(store.Load());
    const QString control = QStringLiteral("CLSID\\{4F2B71C0-6E19-11D0-8A35-00608C5D2E47}");
    EXPECT_EQ(store.Value(control + QStringLiteral("\\InprocServer32")), library);
    // The entry is the library path, a comma and the bitmap's id.
    EXPECT_EQ(store.Value(control + QStringLiteral("\\ToolboxBitmap32")), library + QStringLiteral(", 1"));
    EXPECT_EQ(store.Value(QStringLiteral("CLSID\\{4F2B71C4-6E19-11D0-8A35-00608C5D2E47}\\InprocServer32")),
              library);
    TypeLibRegistration lib;
    ASSERT_EQ(LoadRegTypeLib(LIBID_QuarnLib, 1, 0, 0x411, &lib), S_OK);
    EXPECT_EQ(lib.path, library);
}

TEST_F(QuarnRegistrationTest, UnwritableStoreFailsAtTheTypeLibrary) {
    // The folders in this path do not exist. The type library is the first thing written, so its
    // code comes back rather than the class code.
    setenv("TARNVALE_COM_REGISTRY", (registry_.Folder() + QStringLiteral("/missing/dir/reg.ini")).toLocal8Bit().constData(), 1);
    EXPECT_EQ(TempRegistry::Register(), SELFREG_E_TYPELIB);
}

// regserver on a store it may not use says after the failing code which file the store is and what
// stands there, and writes nothing: no store appears where a link to a missing file points.
TEST_F(QuarnRegistrationTest, RegserverNamesTheRefusedStoreAndWhatItIs) {
    const QString folder = registry_.Folder();
    const QString target = folder + QStringLiteral("/elsewhere.ini");
    const struct {
        const char* name;
        // Puts the obstacle at the store's path before regserver runs. Only the link case uses
        // target, and neither case creates that file.
        bool (*make)(const QString& store, const QString& target);
        const char* what;
    } cases[] = {
        {"link to a missing file", [](const QString& s, const QString& t) { return QFile::link(t, s); },
         "is a link to a missing file"},
        {"folder", [](const QString& s, const QString&) { return QDir().mkdir(s); }, "is a folder, not a file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // c must stay a reference into cases for this subtraction to give the row's index, as in
        // store-0.ini and store-1.ini.
        const QString store = folder + QStringLiteral("/store-") + QString::number(&c - cases) + QStringLiteral(".ini");
        ASSERT_TRUE(c.make(store, target));
        QProcess regserver;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Only the child sees this store; the test process keeps its own setting.
        env.insert(QStringLiteral("TARNVALE_COM_REGISTRY"), store);
        regserver.setProcessEnvironment(env);
        regserver.start(QStringLiteral(REGSERVER_PATH), {QStringLiteral(QUARN32_PATH)});
        ASSERT_TRUE(regserver.waitForFinished(30000));
        EXPECT_EQ(regserver.exitCode(), 1);
        const QString said = QString::fromLocal8Bit(regserver.readAllStandardError());
        // 0x80040200 is SELFREG_E_TYPELIB, the same first-step failure as for an unwritable store.
        EXPECT_TRUE(said.contains(QStringLiteral("DllRegisterServer failed: 0x80040200"))) << said.toStdString();
        EXPECT_TRUE(said.contains(QStringLiteral("registry store %1: the file %2").arg(store, QLatin1String(c.what))))
            << said.toStdString();
        EXPECT_FALSE(QFileInfo::exists(target)) << "written through the link";
    }
}

} // namespace
