// The registry store file, registration and look-up of classes and type libraries, and the
// failures of creating an object by class id.
#include "platform/com/Registration.h"
#include "platform/com/RegistryStore.h"
#include "platform/com/ServerLoader.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace platform::com;

namespace {

// Runs the registry code against a store file of its own for each test: the constructor points
// TARNVALE_COM_REGISTRY into a fresh temporary directory and the destructor clears it. The tests
// write through RegistryStore or the registration calls, then read back through a new store, a
// look-up or CreateInstance. The environment variable is process-wide state, so it has to be set
// before the first registry call of a test.
class ComRegistryTest : public ::testing::Test {
protected:
    ComRegistryTest() : path_(dir_.filePath(QStringLiteral("ComRegistry.ini"))) {
        setenv("TARNVALE_COM_REGISTRY", path_.toLocal8Bit().constData(), 1);
    }
    ~ComRegistryTest() override { unsetenv("TARNVALE_COM_REGISTRY"); }

    // Declared before path_, because members are initialised in declaration order and path_ is
    // built from dir_.
    QTemporaryDir dir_;
    QString path_;
};

TEST_F(ComRegistryTest, StoreRoundTripsKeysAndValues) {
    EXPECT_EQ(RegistryPath(), path_);
    RegistryStore store;
    ASSERT_TRUE(store.Load()); // no file yet: empty
    // Line breaks, backslashes, an equals sign in a name and brackets in a value could all be
    // mistaken for structure in a text file, so they show whether saving escapes them.
    store.SetValue(QStringLiteral("CLSID\\{X}"), {}, QStringLiteral("line one\nline \\two"));
    store.SetValue(QStringLiteral("CLSID\\{X}\\Sub"), QStringLiteral("a=b"), QStringLiteral("[not a key]"));
    store.SetValue(QStringLiteral("Other"), {}, QStringLiteral("日本語"));
    ASSERT_TRUE(store.Save());

    RegistryStore back;
    ASSERT_TRUE(back.Load());
    EXPECT_EQ(back.Value(QStringLiteral("clsid\\{x}")), QStringLiteral("line one\nline \\two")); // any case
    EXPECT_EQ(back.Value(QStringLiteral("CLSID\\{X}\\Sub"), QStringLiteral("a=b")), QStringLiteral("[not a key]"));
    EXPECT_EQ(back.Value(QStringLiteral("Other")), QStringLiteral("日本語"));
    EXPECT_FALSE(back.Value(QStringLiteral("Other"), QStringLiteral("missing")));
    // Removing a key takes its Sub key along, which leaves just Other.
    EXPECT_TRUE(back.RemoveTree(QStringLiteral("CLSID\\{X}")));
    EXPECT_EQ(back.Keys(), QStringList{QStringLiteral("Other")});
    // CLSID was only ever a prefix of other keys; with those gone there is nothing to remove.
    EXPECT_FALSE(back.RemoveTree(QStringLiteral("CLSID")));
}

TEST_F(ComRegistryTest, ClassesAndTypeLibraries) {
    const Clsid clsid = GuidOf("{11111111-2222-3333-4444-555555555555}");
    const Guid libid = GuidOf("{66666666-2222-3333-4444-555555555555}");
    ControlClassRegistration reg;
    reg.clsid = clsid;
    reg.progId = QStringLiteral("Test.Control");
    reg.serverPath = QStringLiteral("/nowhere/libtest.so");
    reg.typeLib = libid;
    ASSERT_EQ(RegisterControlClass(reg), S_OK);
    ASSERT_EQ(RegisterTypeLib({libid, 1, 0, QStringLiteral("TestLib"), reg.serverPath, {}}), S_OK);

    Clsid found;
    // The ProgID is looked up in another case than it was registered in.
    ASSERT_EQ(ClsidFromProgId(QStringLiteral("test.control"), &found), S_OK);
    EXPECT_EQ(found, clsid);
    TypeLibRegistration lib;
    ASSERT_EQ(LoadRegTypeLib(libid, 1, 0, 0, &lib), S_OK);
    EXPECT_EQ(lib.name, QStringLiteral("TestLib"));
    // Version 1.0 does not satisfy a request for major version 2.
    EXPECT_EQ(LoadRegTypeLib(libid, 2, 0, 0, &lib), TYPE_E_LIBNOTREGISTERED);

    // The registered library is missing: creation says so.
    void* out = nullptr;
    EXPECT_EQ(CreateInstance(clsid, nullptr, IID_IUnknown, &out), CO_E_DLLNOTFOUND);
    // An unknown class id is told apart from a known class whose library file is absent.
    EXPECT_EQ(CreateInstance(GuidOf("{99999999-2222-3333-4444-555555555555}"), nullptr, IID_IUnknown, &out),
              REGDB_E_CLASSNOTREG);
    EXPECT_EQ(out, nullptr);

    ASSERT_EQ(UnregisterTypeLib(libid, 1, 0), S_OK);
    EXPECT_EQ(UnregisterTypeLib(libid, 1, 0), TYPE_E_LIBNOTREGISTERED);
    ASSERT_EQ(UnregisterClass(clsid, reg.progId), S_OK);
    RegistryStore store;
    ASSERT_TRUE(store.Load());
    // The two unregister calls together must remove every key that the two registrations made,
    // parents included.
    EXPECT_EQ(store.Keys(), QStringList());
}

TEST_F(ComRegistryTest, LibraryWithoutServerExportsIsAnErrorInTheLibrary) {
    // Any shared library that is not a server will do: the C library.
    const Clsid clsid = GuidOf("{11111111-2222-3333-4444-555555555556}");
    ASSERT_EQ(RegisterPropertyPageClass(clsid, QStringLiteral("Not a server"),
                                        QStringLiteral("/lib/x86_64-linux-gnu/libc.so.6")), S_OK);
    void* out = nullptr;
    // The library loads here but lacks the entry points, hence a different code from
    // CO_E_DLLNOTFOUND.
    EXPECT_EQ(CreateInstance(clsid, nullptr, IID_IUnknown, &out), CO_E_ERRORINDLL);
    // A library that proved not to be a server must not stay counted as loaded.
    EXPECT_EQ(LoadedServerCount(), 0);
}

TEST_F(ComRegistryTest, UnwritableStoreIsAWriteError) {
    // The parent directories do not exist, so the file cannot be created. This replaces the path
    // set by the constructor.
    setenv("TARNVALE_COM_REGISTRY", (dir_.path() + QStringLiteral("/no/such/dir/reg.ini")).toLocal8Bit().constData(), 1);
    EXPECT_EQ(RegisterPropertyPageClass(GuidOf("{11111111-2222-3333-4444-555555555557}"), {}, {}), REGDB_E_WRITEREGDB);
}

} // namespace
