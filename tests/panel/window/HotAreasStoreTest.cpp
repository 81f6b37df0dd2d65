// A registry store that cannot give the panel its hot areas: a missing or broken library, an
// empty, garbled or absent store. The panel starts without its buttons and says once, on the
// terminal, which store and which library failed and why.
#include "tests/panel/ButtonBench.h"

#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <vector>

namespace {

// The message handler is a plain function and cannot carry an object, so the texts go through this
// shared list. It keeps its contents between cases and must be cleared before each start.
std::vector<QString>& Warnings() {
    static std::vector<QString> warnings;
    return warnings;
}

// Keeps warnings only. Messages of other kinds are swallowed while this handler is installed.
void Record(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtWarningMsg)
        Warnings().push_back(text);
}

// The store the build registered, with every class's library replaced by `library`.
QByteArray StoreNaming(const QString& storePath, const QString& library) {
    QFile f(storePath);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(f.readAll());
    static const QRegularExpression server(QStringLiteral("(\\\\InprocServer32\\]\\n@=)[^\\n]*"),
                                           QRegularExpression::CaseInsensitiveOption);
    // If the pattern found nothing, the store would come back unchanged and the case would test a
    // working library.
    EXPECT_TRUE(text.contains(server));
    // The first group keeps the key line and the start of the value, so only the path changes.
    // Backslashes in the path are doubled, as registry text files write them.
    text.replace(server, QStringLiteral("\\1") + QString(library).replace(QLatin1Char('\\'), QStringLiteral("\\\\")));
    return text.toUtf8();
}

class HotAreasStoreTest : public ButtonBench {};

TEST_F(HotAreasStoreTest, AStoreThatGivesNoControlIsNamedWithItsLibraryAndTheReasonOnce) {
    const QString store = registry->Path();
    const QString folder = registry->Folder();
    // The folder named here is not created, so the path leads nowhere; the next one leads to a
    // real file with useless contents.
    const QString missing = folder + QStringLiteral("/moved/libQUARN32.so");
    const QString notALibrary = folder + QStringLiteral("/libQUARN32.so");
    {
        QFile f(notALibrary);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(200, 'x'));
    }
    QByteArray noise(300, '\0');
    for (char& c : noise)
        c = static_cast<char>(QRandomGenerator::global()->bounded(256));
    const QString classId = QStringLiteral("{4F2B71C0-6E19-11D0-8A35-00608C5D2E47}");
    struct Case {
        const char* Name;
        std::optional<QByteArray> Contents; // none: no store file at all
        QStringList Words;
    };
    // The array is filled before the loop starts. StoreNaming reads the registered store, which
    // the loop then removes and overwrites.
    const Case cases[] = {
        {"library moved away", StoreNaming(store, missing), {store, missing, QStringLiteral("does not exist")}},
        {"not a library", StoreNaming(store, notALibrary),
         {store, notALibrary, QStringLiteral("cannot be loaded"), QStringLiteral("invalid ELF header")}},
        {"empty store", QByteArray(), {store, QStringLiteral("no entry for the class ") + classId}},
        {"garbled store", noise, {store, QStringLiteral("no entry for the class ") + classId}},
        {"no store", std::nullopt, {store, QStringLiteral("does not exist")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        QFile::remove(store);
        if (c.Contents) {
            QFile f(store);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(*c.Contents);
        }
        Warnings().clear();
        // Installed only around the start and put back at once, so the test's own output takes its
        // usual way.
        const QtMessageHandler previous = qInstallMessageHandler(Record);
        StartWith([](LastStatData&) {});
        qInstallMessageHandler(previous);
        EXPECT_EQ(CreatedHotAreas(), 0);
        std::vector<QString> aboutButtons;
        for (const QString& w : Warnings())
            if (w.contains(QStringLiteral("panel buttons")))
                aboutButtons.push_back(w);
        // ASSERT stops here when the list is empty, since the next loop reads its first element.
        ASSERT_EQ(aboutButtons.size(), 1u) << "one warning, not one per button";
        for (const QString& word : c.Words)
            EXPECT_TRUE(aboutButtons[0].contains(word)) << aboutButtons[0].toStdString() << "\nlacks: " << word.toStdString();
        // Each case needs a complete new start: the window goes first, then the port it used, then
        // the emulated receivers.
        window.reset();
        CloseCommPort();
        emulator::ResetReceivers();
    }
}

} // namespace
