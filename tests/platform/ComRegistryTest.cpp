// The registry store file, registration and look-up of classes and type libraries, and the
// failures of creating an object by class id.
#include "platform/com/Registration.h"
#include "platform/com/RegistryStore.h"
#include "platform/com/ServerLoader.h"
#include "tests/support/NotAFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <sys/stat.h>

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

// A store that is not a file, or larger than its bound, is refused at once: no class is found in
// it, the reason names the store and says what it is, and a registration leaves it as it was and
// writes nothing through it.
TEST_F(ComRegistryTest, StoreThatIsNotAFileOfBoundedSizeIsRefused) {
    const Clsid clsid = GuidOf("{11111111-2222-3333-4444-555555555558}");
    const QByteArray entry = "[CLSID\\{11111111-2222-3333-4444-555555555558}\\InprocServer32]\n@=/nowhere/lib.so\n";
    const QString target = dir_.filePath(QStringLiteral("elsewhere.ini"));
    enum class Kind { SilentPipe, Null, Folder, DanglingLink, LinkLoop, PastBound, AtBound };
    const struct {
        Kind kind;
        const char* why;
    } cases[] = {{Kind::SilentPipe, "is a named pipe, not a file"},
                 {Kind::Null, "is a device, not a file"},
                 {Kind::Folder, "is a folder, not a file"},
                 {Kind::DanglingLink, "is a link to a missing file"},
                 {Kind::LinkLoop, "is a loop of links, not a file"},
                 {Kind::PastBound, "is larger than its bound of 4 MB"},
                 {Kind::AtBound, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why ? c.why : "at the bound");
        std::optional<SilentPipe> pipe; // its writer leaves after a deadline, so a wait on it fails
        switch (c.kind) {
        case Kind::SilentPipe:
            pipe.emplace(path_);
            ASSERT_TRUE(pipe->Ready());
            break;
        case Kind::Null:
            ASSERT_TRUE(MakeLink(QStringLiteral("/dev/null"), path_));
            break;
        case Kind::Folder:
            ASSERT_TRUE(QDir().mkdir(path_));
            break;
        case Kind::DanglingLink:
            ASSERT_TRUE(MakeLink(target, path_));
            break;
        case Kind::LinkLoop:
            ASSERT_TRUE(MakeLink(path_, path_));
            break;
        case Kind::PastBound:
            ASSERT_TRUE(WriteSparseFile(path_, entry, RegistryStoreMaxBytes + 1));
            break;
        case Kind::AtBound:
            ASSERT_TRUE(WriteSparseFile(path_, entry, RegistryStoreMaxBytes));
            break;
        }
        RegistryStore store;
        QString server;
        if (c.kind == Kind::AtBound) {
            EXPECT_TRUE(store.Load());
            EXPECT_EQ(ServerPathOfClass(clsid, &server), S_OK);
            EXPECT_EQ(server, QStringLiteral("/nowhere/lib.so"));
        } else {
            const QString said = QStringLiteral("registry store %1: the file %2")
                                     .arg(QFileInfo(path_).absoluteFilePath(), QLatin1String(c.why));
            EXPECT_FALSE(store.Load());
            EXPECT_EQ(ServerPathOfClass(clsid, &server), REGDB_E_CLASSNOTREG);
            void* out = nullptr;
            EXPECT_EQ(CreateInstance(clsid, nullptr, IID_IUnknown, &out), REGDB_E_CLASSNOTREG);
            EXPECT_EQ(LastServerError(), said);
            // Not tried on the device: a store that took it for a file would be written over it.
            if (c.kind != Kind::Null) {
                struct stat before {}, after {};
                ASSERT_EQ(lstat(QFile::encodeName(path_).constData(), &before), 0);
                EXPECT_EQ(RegisterPropertyPageClass(GuidOf("{11111111-2222-3333-4444-555555555559}"), {}, {}),
                          REGDB_E_WRITEREGDB);
                EXPECT_EQ(LastRegistryError(), said);
                ASSERT_EQ(lstat(QFile::encodeName(path_).constData(), &after), 0);
                EXPECT_EQ(after.st_ino, before.st_ino);
                EXPECT_EQ(after.st_mode, before.st_mode);
                EXPECT_EQ(after.st_size, before.st_size);
                EXPECT_FALSE(QFileInfo::exists(target)) << "written through the link";
            }
        }
        pipe.reset();
        QDir().rmdir(path_);
        QFile::remove(path_);
    }
}

// Value names and values come back as they were saved, whatever characters they hold, also next
// to each other and at either end of a text.
TEST_F(ComRegistryTest, NamesAndValuesSurviveSaveAndLoadWhateverTheyHold) {
    const QString texts[] = {
        QStringLiteral("C:\\eject"), QStringLiteral("\\e"),  QStringLiteral("\\\\e"),   QStringLiteral("a=b"),
        QStringLiteral("="),         QStringLiteral("\\="), QStringLiteral("e\\"),     QStringLiteral("\\"),
        QStringLiteral("\\n"),       QStringLiteral("\\r"), QStringLiteral("one\r\ntwo"), QStringLiteral("\r"),
        QStringLiteral("\n"),         QStringLiteral("Grüße € 日本"), QStringLiteral("@"), QStringLiteral(";not a comment"),
        QStringLiteral("[not a key]"), QStringLiteral(" blank at both ends "), QStringLiteral("e"),
    };
    RegistryStore store;
    ASSERT_TRUE(store.Load());
    // One key per value, each with every name.
    const auto key = [](int v) { return QStringLiteral("Key%1").arg(v); };
    const int count = static_cast<int>(std::size(texts));
    for (int v = 0; v < count; ++v)
        for (const QString& name : texts)
            store.SetValue(key(v), name, texts[v] + name);
    store.SetValue(key(0), {}, QStringLiteral("C:\\eject"));
    ASSERT_TRUE(store.Save());

    RegistryStore back;
    ASSERT_TRUE(back.Load());
    for (int v = 0; v < count; ++v)
        for (const QString& name : texts)
            EXPECT_EQ(back.Value(key(v), name), texts[v] + name) << v << " " << name.toStdString();
    EXPECT_EQ(back.Value(key(0)), QStringLiteral("C:\\eject"));
    EXPECT_EQ(back.Keys().size(), count);
}

// A store is never written past its bound, so none is made that could not be read again.
TEST_F(ComRegistryTest, StorePastItsBoundIsNotWritten) {
    RegistryStore store;
    ASSERT_TRUE(store.Load());
    store.SetValue(QStringLiteral("Small"), {}, QStringLiteral("kept"));
    ASSERT_TRUE(store.Save());
    const QByteArray before = [this] {
        QFile f(path_);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    store.SetValue(QStringLiteral("Big"), {}, QString(RegistryStoreMaxBytes, QLatin1Char('x')));
    EXPECT_FALSE(store.Save());
    QFile f(path_);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

// The library a class names is loaded only when it is a file: a pipe or a device is refused
// before the loader sees it, with the reason.
TEST_F(ComRegistryTest, LibraryThatIsNotAFileIsNotLoaded) {
    const QString pipePath = dir_.filePath(QStringLiteral("pipe.so"));
    SilentPipe pipe(pipePath); // its writer leaves after a deadline, so a wait on it fails
    ASSERT_TRUE(pipe.Ready());
    const QString zero = dir_.filePath(QStringLiteral("zero.so"));
    ASSERT_TRUE(MakeLink(QStringLiteral("/dev/zero"), zero));
    const struct {
        QString library;
        const char* why;
    } cases[] = {{pipePath, "is a named pipe, not a file"}, {zero, "is a device, not a file"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.library.toStdString());
        const Clsid clsid = GuidOf("{11111111-2222-3333-4444-55555555555a}");
        ASSERT_EQ(RegisterPropertyPageClass(clsid, QStringLiteral("Not a file"), c.library), S_OK);
        void* out = nullptr;
        EXPECT_EQ(CreateInstance(clsid, nullptr, IID_IUnknown, &out), CO_E_DLLNOTFOUND);
        EXPECT_EQ(out, nullptr);
        EXPECT_EQ(LastServerError(), QStringLiteral("registry store %1, library %2: cannot be loaded: it %3")
                                         .arg(QFileInfo(path_).absoluteFilePath(), c.library, QLatin1String(c.why)));
        EXPECT_EQ(LoadedServerCount(), 0);
    }
}

TEST_F(ComRegistryTest, UnwritableStoreIsAWriteError) {
    // The parent directories do not exist, so the file cannot be created. This replaces the path
    // set by the constructor.
    setenv("TARNVALE_COM_REGISTRY", (dir_.path() + QStringLiteral("/no/such/dir/reg.ini")).toLocal8Bit().constData(), 1);
    EXPECT_EQ(RegisterPropertyPageClass(GuidOf("{11111111-2222-3333-4444-555555555557}"), {}, {}), REGDB_E_WRITEREGDB);
}

} // namespace
