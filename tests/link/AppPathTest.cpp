// The program folder.
#include "link/AppPath.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

// Checks that the folder from TARNVALE_HOME comes back with exactly one closing slash whether or
// not the variable has one, and that with the variable unset the executable's folder is used.
TEST(AppPathTest, HomeVariableOrExecutableFolderAlwaysWithSlash) {
    qputenv("TARNVALE_HOME", "/tmp/tarnvale-home");
    EXPECT_EQ(ProgramFolder(), QStringLiteral("/tmp/tarnvale-home/"));
    qputenv("TARNVALE_HOME", "/tmp/tarnvale-home/");
    EXPECT_EQ(ProgramFolder(), QStringLiteral("/tmp/tarnvale-home/"));
    qunsetenv("TARNVALE_HOME");
    const QString folder = ProgramFolder();
    EXPECT_TRUE(folder.endsWith(QLatin1Char('/')));
    EXPECT_EQ(folder, QCoreApplication::applicationDirPath() + QLatin1Char('/'));
}

} // namespace
