// Benchmark of the trace window: the time a new line takes while the boxes grow long, which
// should stay about the same from the first thousand lines to the fiftieth thousand.
#include "link/Debug.h"
#include "link/windows/frmDebug.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    auto* window = new frmDebug;
    window->show();
    const QString line = QStringLiteral("GetScannerStatus() error: errno = 4000 errmask = 12");
    constexpr int Block = 1000;
    constexpr int Blocks = 50;
    double first = 0;
    double last = 0;
    for (int b = 1; b <= Blocks; ++b) {
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < Block; ++i)
            DebugPrint(line, 0);
        const double usPerLine = static_cast<double>(clock.nsecsElapsed()) / 1e3 / Block;
        if (b == 1)
            first = usPerLine;
        last = usPerLine;
        if (b == 1 || b % 10 == 0)
            std::printf("lines %6d to %6d: %8.1f us a line\n", (b - 1) * Block + 1, b * Block, usPerLine);
    }
    delete window;
    std::printf("last thousand over first: %.2f (goal at most 2)\n", last / first);
    return last / first <= 2 ? 0 : 2;
}
