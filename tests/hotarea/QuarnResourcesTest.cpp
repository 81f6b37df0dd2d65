// What a host reads from the built library file alone: the toolbox bitmap its registration
// names and its version block, with nothing exported beyond the four server entry points.
#include "QuarnTestSupport.h"

#include "hotarea/Pictures.h"

#include "platform/com/LibraryResources.h"
#include "platform/com/RegistryStore.h"

#include <QProcess>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace platform::com;
using namespace quarn;
using namespace quarn::test;

namespace {

// The cases inspect the built library from outside: its bitmap and version block through the
// platform's resource readers, and its dynamic symbols through nm. Only the bitmap case has to
// register first, because it takes the path and id from the stored entry instead of from
// QUARN32_PATH.
TEST(QuarnResourcesTest, TheRegisteredToolboxBitmapLoads) {
    TempRegistry registry;
    ASSERT_EQ(TempRegistry::Register(), S_OK);
    RegistryStore store(registry.Path());
    ASSERT_TRUE(store.Load());
    const auto entry = store.Value(QStringLiteral("CLSID\\{4F2B71C0-6E19-11D0-8A35-00608C5D2E47}\\ToolboxBitmap32"));
    ASSERT_TRUE(entry);
    const auto named = ParseToolboxBitmapEntry(*entry);
    ASSERT_TRUE(named) << entry->toStdString();
    EXPECT_EQ(named->id, 1);
    const QImage bitmap = LoadLibraryBitmap(named->libraryPath, named->id);
    ASSERT_FALSE(bitmap.isNull());
    // Both images are brought to one format, so a difference in pixel storage does not count as a
    // difference in the picture.
    EXPECT_EQ(bitmap.convertToFormat(QImage::Format_ARGB32),
              ToolboxBitmap().toImage().convertToFormat(QImage::Format_ARGB32));
    EXPECT_TRUE(LoadLibraryBitmap(named->libraryPath, 2).isNull()); // no other bitmap
    FreeUnusedLibraries();
}

TEST(QuarnResourcesTest, VersionBlockReadsFromTheLibrary) {
    const auto block = LoadLibraryVersion(QStringLiteral(QUARN32_PATH));
    ASSERT_TRUE(block);
    // The numeric version and the FileVersion text below are checked separately: 1, 0, 0, 1 here
    // against "1.0.001" there.
    EXPECT_EQ(block->fileVersion, (std::array<int, 4>{1, 0, 0, 1}));
    const std::pair<const char*, const char*> expected[] = {
        {"FileVersion", "1.0.001"},          {"FileDescription", "QUARN OLE Custom Control"},
        {"ProductName", "QUARN"},            {"InternalName", "QUARN"},
        {"LegalTrademarks", "HOLMBT"},       {"OriginalFilename", "QUARN32.OCX"},
        {"OLESelfRegister", ""},
    };
    for (const auto& [name, text] : expected) {
        SCOPED_TRACE(name);
        // The expected text is wrapped in an optional, so a name absent from the block fails the
        // comparison.
        EXPECT_EQ(block->Value(QString::fromLatin1(name)), std::optional<QString>(QString::fromLatin1(text)));
    }
}

TEST(QuarnResourcesTest, OnlyTheFourEntryPointsAreExported) {
    QProcess nm;
    // -D lists the dynamic symbols, and --defined-only leaves out those the library merely
    // imports.
    nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"), QStringLiteral(QUARN32_PATH)});
    ASSERT_TRUE(nm.waitForFinished(30000));
    ASSERT_EQ(nm.exitCode(), 0);
    QStringList names;
    // nm prints the name as the last field of a line, so section -1 takes it whatever stands
    // before it.
    for (const QString& line : QString::fromLatin1(nm.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts))
        names << line.section(u' ', -1);
    // The comparison depends on order, so the expected names must stay sorted too.
    names.sort();
    EXPECT_EQ(names, (QStringList{u"DllCanUnloadNow"_s, u"DllGetClassObject"_s, u"DllRegisterServer"_s, u"DllUnregisterServer"_s}));
}

} // namespace
