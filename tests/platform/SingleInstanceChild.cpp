// A program start cut down to its one-instance step, for tests that start several at the same
// moment: it waits for a line on its input, claims the caption named by its argument and prints
// "first" or "second". The first then listens as the program does and stays until its input closes.
#include "platform/forms/SingleInstance.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cstdio>

#include <unistd.h>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    const QString caption = QString::fromLocal8Bit(argv[1]);
    char go[16];
    if (!std::fgets(go, sizeof go, stdin))
        return 2;
    if (!platform::forms::ClaimFirstInstance(caption)) {
        std::puts("second");
        return 0;
    }
    platform::forms::InstanceListener listener(nullptr);
    std::puts(listener.Listen(caption) ? "first" : "first, not listening");
    std::fflush(stdout);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buf[64];
        if (read(STDIN_FILENO, buf, sizeof buf) <= 0)
            app.quit();
    });
    return app.exec();
}
