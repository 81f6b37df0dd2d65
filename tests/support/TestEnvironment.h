// What every test program keeps off the machine it runs on, set before the first test: CUPS
// points at a server that does not exist, so no dialog or report can reach a printer of the
// machine, and the per-user folders (runtime, cache) are a temporary folder of the program's own,
// so no instance socket, lock or cache file lands in the user's home or session.
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <optional>

class TestEnvironment {
public:
    TestEnvironment() {
        // A program the tests start again (a death test's child) keeps the folder of the one that
        // started it: a child killed by a signal would leave a folder of its own behind.
        if (std::getenv(Marker))
            return;
        dir_.emplace(QDir::tempPath() + QStringLiteral("/tvt-XXXXXX")); // short: socket paths stay under 108 bytes
        const QByteArray own = QFile::encodeName(dir_->path());
        setenv(Marker, own.constData(), 1);
        setenv("CUPS_SERVER", (own + "/no-cups-server").constData(), 1);
        setenv("XDG_RUNTIME_DIR", own.constData(), 1);
        setenv("XDG_CACHE_HOME", (own + "/cache").constData(), 1);
    }

private:
    static constexpr const char* Marker = "TARNVALE_TEST_FOLDER";
    std::optional<QTemporaryDir> dir_;
};
