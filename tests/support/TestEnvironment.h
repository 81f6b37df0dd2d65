// What every test program keeps off the machine it runs on, set before the first test: CUPS
// points at a server that does not exist, so no dialog or report can reach a printer of the
// machine, and the per-user folders (runtime, cache) are a temporary folder of the program's own,
// so no instance socket, lock or cache file lands in the user's home or session.
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

class TestEnvironment {
public:
    TestEnvironment() {
        const QByteArray own = QFile::encodeName(dir_.path());
        setenv("CUPS_SERVER", (own + "/no-cups-server").constData(), 1);
        setenv("XDG_RUNTIME_DIR", own.constData(), 1);
        setenv("XDG_CACHE_HOME", (own + "/cache").constData(), 1);
    }

private:
    // Short: instance socket paths in it must stay under 108 bytes.
    QTemporaryDir dir_{QDir::tempPath() + QStringLiteral("/tvt-XXXXXX")};
};
