// One instance per caption: a second start finds the first and asks it to the front; a stale
// socket is taken over; only an exact "activate" request acts; of starts at the same moment only
// one runs, and a killed instance does not hold back the next. The socket and its lock live in a
// folder of the user's own; another user's folder, files or listener neither join nor stop a start.
#include "platform/forms/SingleInstance.h"
#include "support/OtherUser.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform::forms;

namespace {

QString UniqueCaption(const char* what) {
    return QStringLiteral("Tarnvale test %1 %2").arg(QLatin1String(what)).arg(getpid());
}

// Lets the listener's events run for a while (the request crosses a real socket).
void Pump(int ms, const std::function<bool()>& done = {}) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms && !(done && done())) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
}

TEST(SingleInstanceTest, NoFirstInstanceMeansNothingFound) {
    EXPECT_EQ(FindPrevInstanceWindow(UniqueCaption("none")), nullptr);
    EXPECT_FALSE(ActivatePrevInstance(UniqueCaption("none")));
}

TEST(SingleInstanceTest, SecondStartActivatesTheFirst) {
    const QString caption = UniqueCaption("live");
    QWidget window;
    InstanceListener listener(&window);
    ASSERT_TRUE(listener.Listen(caption));
    int activations = 0;
    QObject::connect(&listener, &InstanceListener::Activated, [&] { ++activations; });

    QLocalSocket* found = FindPrevInstanceWindow(caption);
    ASSERT_NE(found, nullptr);
    delete found;
    Pump(100);
    EXPECT_EQ(activations, 0) << "a connection alone does nothing";

    EXPECT_TRUE(ActivatePrevInstance(caption));
    Pump(2000, [&] { return activations > 0; });
    EXPECT_EQ(activations, 1);

    // A second listener for the same caption must not steal the live one's name.
    QWidget other;
    InstanceListener second(&other);
    EXPECT_FALSE(second.Listen(caption));
}

TEST(SingleInstanceTest, OnlyTheActivateRequestActs) {
    const QString caption = UniqueCaption("requests");
    QWidget window;
    InstanceListener listener(&window);
    ASSERT_TRUE(listener.Listen(caption));
    int activations = 0;
    QObject::connect(&listener, &InstanceListener::Activated, [&] { ++activations; });
    for (const char* request : {"activate now\n", "quit\n", "ACTIVATE\n", "activat"}) {
        SCOPED_TRACE(request);
        QLocalSocket socket;
        socket.connectToServer(InstanceServerName(caption));
        ASSERT_TRUE(socket.waitForConnected(1000));
        socket.write(request);
        socket.waitForBytesWritten(1000);
        Pump(150);
        EXPECT_EQ(activations, 0);
    }
}

TEST(SingleInstanceTest, StaleSocketOfADeadInstanceIsTakenOver) {
    const QString caption = UniqueCaption("stale");
    const QString path = InstanceServerName(caption);
    // A socket file bound and never served, as a killed instance leaves it.
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray p = path.toLocal8Bit();
    ASSERT_LT(static_cast<std::size_t>(p.size()), sizeof addr.sun_path);
    std::memcpy(addr.sun_path, p.constData(), static_cast<std::size_t>(p.size()));
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    close(fd);

    EXPECT_EQ(FindPrevInstanceWindow(caption), nullptr);
    QWidget window;
    InstanceListener listener(&window);
    EXPECT_TRUE(listener.Listen(caption));
    EXPECT_TRUE(ActivatePrevInstance(caption));
}

// Processes of the cut-down start, each held before its claim until every one is running.
class Starts {
public:
    explicit Starts(QString caption) : caption_(std::move(caption)) {}
    ~Starts() {
        for (auto& p : processes_) {
            p->closeWriteChannel();
            if (!p->waitForFinished(3000))
                p->kill();
            p->waitForFinished(3000);
        }
    }

    // Starts n processes, then lets all of them go at once; gives the index of the first new one.
    std::size_t Run(int n) {
        const std::size_t from = processes_.size();
        for (int i = 0; i < n; ++i) {
            auto p = std::make_unique<QProcess>();
            p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p->start(QStringLiteral(SINGLE_INSTANCE_CHILD), {caption_});
            EXPECT_TRUE(p->waitForStarted(5000));
            processes_.push_back(std::move(p));
        }
        for (std::size_t i = from; i < processes_.size(); ++i)
            processes_[i]->write("go\n");
        for (std::size_t i = from; i < processes_.size(); ++i)
            processes_[i]->waitForBytesWritten(5000);
        return from;
    }

    // What start i printed: "first" or "second".
    QString Verdict(std::size_t i) {
        QProcess& p = *processes_[i];
        while (!p.canReadLine() && p.waitForReadyRead(5000)) {
        }
        return QString::fromLocal8Bit(p.readLine()).trimmed();
    }

    // Ends start i as a user would: its input closes and it quits.
    bool End(std::size_t i) {
        processes_[i]->closeWriteChannel();
        return processes_[i]->waitForFinished(5000) && processes_[i]->exitCode() == 0;
    }

    void Kill(std::size_t i) {
        processes_[i]->kill(); // SIGKILL: no clean-up at all
        processes_[i]->waitForFinished(5000);
    }

private:
    QString caption_;
    std::vector<std::unique_ptr<QProcess>> processes_;
};

TEST(SingleInstanceTest, OfStartsAtTheSameMomentOnlyOneRuns) {
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        Starts starts(UniqueCaption("race") + QString::number(round));
        constexpr int n = 6;
        starts.Run(n);
        int firsts = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const QString verdict = starts.Verdict(i);
            EXPECT_TRUE(verdict == QLatin1String("first") || verdict == QLatin1String("second"))
                << verdict.toStdString();
            firsts += verdict == QLatin1String("first") ? 1 : 0;
        }
        EXPECT_EQ(firsts, 1);
    }
}

TEST(SingleInstanceTest, KilledInstanceDoesNotHoldBackTheNextStart) {
    const QString caption = UniqueCaption("killed");
    Starts starts(caption);
    const std::size_t first = starts.Run(1);
    ASSERT_EQ(starts.Verdict(first), QLatin1String("first"));
    const std::size_t later = starts.Run(1);
    EXPECT_EQ(starts.Verdict(later), QLatin1String("second")) << "while the first lives";

    starts.Kill(first);
    const std::size_t next = starts.Run(1);
    EXPECT_EQ(starts.Verdict(next), QLatin1String("first"));
    EXPECT_TRUE(ActivatePrevInstance(caption)) << "the new instance listens in place of the dead one";

    // A normal end leaves neither the socket nor the lock behind.
    ASSERT_TRUE(starts.End(next));
    const QString socketFile = InstanceServerName(caption);
    EXPECT_FALSE(QFile::exists(socketFile));
    EXPECT_FALSE(QFile::exists(socketFile + QStringLiteral(".lock")));
}

} // namespace

namespace {

// Sets an environment variable (or removes it, for null) for the scope, then puts back the old one.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const QByteArray* value) : name_(name), had_(qEnvironmentVariableIsSet(name)),
                                                          old_(qgetenv(name)) {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~ScopedEnv() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

// Socket paths have room for 107 bytes: the test's folders keep their names short.
QString ShortTempName() { return QDir::tempPath() + QStringLiteral("/tv-XXXXXX"); }

// A shared temporary folder of its own as TMPDIR, a cache folder of its own as XDG_CACHE_HOME, and
// no XDG_RUNTIME_DIR: the instance folder is made in the cache folder.
class SharedTmp {
public:
    SharedTmp()
        : tmpdir_("TMPDIR", &path_), cacheHome_("XDG_CACHE_HOME", &cachePath_), xdg_("XDG_RUNTIME_DIR", nullptr) {
        chmod(dir_.path().toLocal8Bit().constData(), 01777); // like /tmp
    }
    QString Path() const { return dir_.path(); }
    QString OwnFolder() const { return cache_.path() + QStringLiteral("/tarnvale"); }
    // Where the folder once was, in the shared TMPDIR.
    QString SharedFolder() const { return dir_.path() + QStringLiteral("/tarnvale-") + QString::number(getuid()); }

private:
    QTemporaryDir dir_{ShortTempName()};
    QTemporaryDir cache_{ShortTempName()};
    QByteArray path_ = dir_.path().toLocal8Bit();
    QByteArray cachePath_ = cache_.path().toLocal8Bit();
    ScopedEnv tmpdir_;
    ScopedEnv cacheHome_;
    ScopedEnv xdg_;
};

std::string Local(const QString& path) { return path.toLocal8Bit().toStdString(); }

mode_t ModeOf(const QString& path) {
    struct stat st{};
    return lstat(Local(path).c_str(), &st) == 0 ? st.st_mode : 0;
}

TEST(InstanceFolderTest, SocketAndLockLiveInAFolderOfTheUsersOwn) {
    {
        SCOPED_TRACE("made in the cache folder");
        SharedTmp tmp;
        const QString caption = UniqueCaption("own");
        QWidget window;
        InstanceListener listener(&window);
        ASSERT_TRUE(listener.Listen(caption));
        EXPECT_EQ(ModeOf(tmp.OwnFolder()), S_IFDIR | 0700);
        EXPECT_TRUE(InstanceServerName(caption).startsWith(tmp.OwnFolder() + QLatin1Char('/')));
        EXPECT_TRUE(QFile::exists(InstanceServerName(caption)));
        EXPECT_TRUE(QFile::exists(InstanceServerName(caption) + QStringLiteral(".lock")));
        EXPECT_FALSE(ClaimFirstInstance(caption)) << "a second start finds the first";
        EXPECT_TRUE(ActivatePrevInstance(caption));
        EXPECT_TRUE(QDir(tmp.Path()).isEmpty()) << "nothing is made in the shared TMPDIR";
    }
    {
        SCOPED_TRACE("XDG_RUNTIME_DIR");
        QTemporaryDir runtime(ShortTempName());
        SharedTmp tmp;
        const QByteArray path = runtime.path().toLocal8Bit();
        ScopedEnv xdg("XDG_RUNTIME_DIR", &path);
        const QString caption = UniqueCaption("runtime");
        QWidget window;
        InstanceListener listener(&window);
        ASSERT_TRUE(listener.Listen(caption));
        EXPECT_EQ(QFileInfo(InstanceServerName(caption)).path(), runtime.path());
        EXPECT_TRUE(QDir(tmp.Path()).isEmpty()) << "nothing is made in TMPDIR";
        EXPECT_FALSE(QFile::exists(tmp.OwnFolder())) << "nor in the cache folder";
        EXPECT_TRUE(ActivatePrevInstance(caption));
    }
}

// Does what the refusal tells the user to do, as that user would.
void CarryOut(const InstanceFolderCheck& check, const QTemporaryDir& spare) {
    switch (check.remedy) {
    case InstanceRemedy::Chmod:
        ASSERT_EQ(chmod(Local(check.folder).c_str(), 0700), 0);
        break;
    case InstanceRemedy::MoveAway:
        ASSERT_EQ(rename(Local(check.folder).c_str(), Local(check.folder + QStringLiteral(".old")).c_str()), 0);
        break;
    case InstanceRemedy::OtherRuntimeDir:
    case InstanceRemedy::OwnRuntimeDir:
        qputenv("XDG_RUNTIME_DIR", spare.path().toLocal8Bit());
        break;
    case InstanceRemedy::None:
        FAIL() << "a refusal without a remedy";
    }
}

// After the remedy the start has its single instance again.
void ExpectOneInstance(const QString& caption) {
    const InstanceFolderCheck check = CheckInstanceFolder();
    EXPECT_EQ(check.problem, QString());
    QWidget window;
    InstanceListener listener(&window);
    EXPECT_TRUE(listener.Listen(caption));
    EXPECT_FALSE(ClaimFirstInstance(caption)) << "a later start finds the first";
}

// A folder that others could reach is not used: the start runs without the check (every start
// runs) and says why and what the user can do about it, and nothing is put in the folder. Done as
// told, the next start is single again.
TEST(InstanceFolderTest, FolderThatIsNotTheUsersAloneIsRefused) {
    const struct {
        const char* name;
        std::function<QString(const SharedTmp&, const QTemporaryDir& other)> make; // gives the folder used
        const char* why;
        InstanceRemedy remedy;
    } cases[] = {
        {"open to others", [](const SharedTmp& t, const QTemporaryDir&) {
             mkdir(Local(t.OwnFolder()).c_str(), 0700);
             chmod(Local(t.OwnFolder()).c_str(), 0777);
             return t.OwnFolder();
         }, "is yours but has mode 0777, not 0700", InstanceRemedy::Chmod},
        {"readable by the group", [](const SharedTmp& t, const QTemporaryDir&) {
             mkdir(Local(t.OwnFolder()).c_str(), 0700);
             chmod(Local(t.OwnFolder()).c_str(), 0750);
             return t.OwnFolder();
         }, "is yours but has mode 0750, not 0700", InstanceRemedy::Chmod},
        {"a link to a folder of ours", [](const SharedTmp& t, const QTemporaryDir& other) {
             symlink(Local(other.path()).c_str(), Local(t.OwnFolder()).c_str());
             return t.OwnFolder();
         }, "is a link", InstanceRemedy::MoveAway},
        {"a plain file", [](const SharedTmp& t, const QTemporaryDir&) {
             QFile f(t.OwnFolder());
             f.open(QIODevice::WriteOnly);
             return t.OwnFolder();
         }, "is not a folder", InstanceRemedy::MoveAway},
        {"XDG_RUNTIME_DIR open to others", [](const SharedTmp&, const QTemporaryDir& other) {
             chmod(Local(other.path()).c_str(), 0755);
             qputenv("XDG_RUNTIME_DIR", other.path().toLocal8Bit());
             return other.path();
         }, "is yours but has mode 0755, not 0700", InstanceRemedy::Chmod},
        {"XDG_RUNTIME_DIR a link", [](const SharedTmp& t, const QTemporaryDir& other) {
             const QString link = t.Path() + QStringLiteral("/runtime");
             symlink(Local(other.path()).c_str(), Local(link).c_str());
             qputenv("XDG_RUNTIME_DIR", link.toLocal8Bit());
             return link;
         }, "is a link", InstanceRemedy::OtherRuntimeDir},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SharedTmp tmp;
        QTemporaryDir other(ShortTempName()), spare(ShortTempName()); // 0700, ours
        const QString folder = c.make(tmp, other);
        QString problem;
        EXPECT_TRUE(InstanceFolder(&problem).isEmpty());
        EXPECT_TRUE(problem.contains(folder)) << problem.toStdString();
        EXPECT_TRUE(problem.endsWith(QLatin1String(c.why))) << problem.toStdString();
        const InstanceFolderCheck check = CheckInstanceFolder();
        EXPECT_EQ(check.folder, folder);
        EXPECT_EQ(check.problem, problem);
        EXPECT_EQ(check.remedy, c.remedy);
        const QString caption = UniqueCaption("refused");
        EXPECT_TRUE(InstanceServerName(caption).isEmpty());
        {
            QWidget window;
            InstanceListener listener(&window);
            EXPECT_TRUE(ClaimFirstInstance(caption));
            EXPECT_FALSE(listener.Listen(caption));
            EXPECT_TRUE(ClaimFirstInstance(caption)) << "a later start runs too";
            EXPECT_FALSE(ActivatePrevInstance(caption));
        }
        EXPECT_TRUE(QDir(other.path()).isEmpty()) << "nothing was put behind the link";
        CarryOut(check, spare);
        ExpectOneInstance(caption);
    }
}

// Another user's folder where the folder once lived, in the shared TMPDIR, is no concern of the
// start: it runs with its single instance and says nothing. One of theirs in the user's cache
// folder (made there by a program run with the user's home) is refused with its owner and mode,
// and moved out of the way as told the next start is single again.
TEST(InstanceFolderTest, AnotherUsersFolderNeitherStopsNorDoublesTheStart) {
    NEEDS_ROOT();
    const QString caption = UniqueCaption("theirs");
    {
        SharedTmp tmp;
        ASSERT_EQ(mkdir(Local(tmp.SharedFolder()).c_str(), 0700), 0);
        ASSERT_EQ(chown(Local(tmp.SharedFolder()).c_str(), Nobody().uid, Nobody().gid), 0);
        ExpectOneInstance(caption);
        EXPECT_TRUE(QDir(tmp.SharedFolder()).isEmpty());
    }
    SharedTmp tmp;
    ASSERT_EQ(mkdir(Local(tmp.OwnFolder()).c_str(), 0700), 0);
    ASSERT_EQ(chown(Local(tmp.OwnFolder()).c_str(), Nobody().uid, Nobody().gid), 0);
    const InstanceFolderCheck check = CheckInstanceFolder();
    const QString name = QString::fromLocal8Bit(getpwuid(Nobody().uid)->pw_name);
    EXPECT_EQ(check.problem, QStringLiteral("The folder %1 belongs to user %2 (uid %3), with mode 0700, not to you")
                                 .arg(tmp.OwnFolder(), name)
                                 .arg(Nobody().uid));
    EXPECT_EQ(check.remedy, InstanceRemedy::MoveAway);
    EXPECT_TRUE(ClaimFirstInstance(caption));
    EXPECT_TRUE(QDir(tmp.OwnFolder()).isEmpty());
    QTemporaryDir spare(ShortTempName());
    CarryOut(check, spare);
    ExpectOneInstance(caption);
}

// Another user listening on the instance's own socket path is no instance: no request goes to it
// and the start runs, listening in its place.
TEST(InstanceFolderTest, ListenerOfAnotherUserIsNoInstance) {
    NEEDS_ROOT();
    QTemporaryDir runtime(ShortTempName());
    const QByteArray path = runtime.path().toLocal8Bit();
    ScopedEnv xdg("XDG_RUNTIME_DIR", &path);
    const QString caption = UniqueCaption("foreign");
    ForeignListener foreign(InstanceServerName(caption), Nobody());
    ASSERT_TRUE(foreign.Listening());

    EXPECT_EQ(FindPrevInstanceWindow(caption), nullptr);
    EXPECT_FALSE(ActivatePrevInstance(caption));
    EXPECT_TRUE(ClaimFirstInstance(caption));
    QWidget window;
    InstanceListener listener(&window);
    ASSERT_TRUE(listener.Listen(caption));
    int activations = 0;
    QObject::connect(&listener, &InstanceListener::Activated, [&] { ++activations; });
    EXPECT_TRUE(ActivatePrevInstance(caption));
    Pump(2000, [&] { return activations > 0; });
    EXPECT_EQ(activations, 1) << "the start listens in its place";
    EXPECT_EQ(foreign.Received(), "");
}

// What another user can leave in a shared TMPDIR where the files once lived: a lock file of
// theirs, a listener on the socket name and a folder of the instance folder's old name. None makes
// a start end, and of eight at the same moment exactly one runs.
TEST(InstanceFolderTest, OtherUsersFilesInTheSharedTmpdirNeitherStopNorDoubleTheStarts) {
    NEEDS_ROOT();
    SharedTmp tmp;
    const QString caption = UniqueCaption("shared");
    const QString oldName = tmp.Path() + QLatin1Char('/') + caption + QLatin1Char('-') + QString::number(getuid());
    {
        QFile lock(oldName + QStringLiteral(".lock"));
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    }
    ASSERT_EQ(chown(Local(oldName + QStringLiteral(".lock")).c_str(), Nobody().uid, Nobody().gid), 0);
    ForeignListener foreign(oldName, Nobody());
    ASSERT_TRUE(foreign.Listening());
    ASSERT_EQ(mkdir(Local(tmp.SharedFolder()).c_str(), 0700), 0);
    ASSERT_EQ(chown(Local(tmp.SharedFolder()).c_str(), Nobody().uid, Nobody().gid), 0);

    Starts starts(caption);
    constexpr int n = 8;
    starts.Run(n);
    int firsts = 0;
    for (std::size_t i = 0; i < n; ++i)
        firsts += starts.Verdict(i) == QLatin1String("first") ? 1 : 0;
    EXPECT_EQ(firsts, 1);
    EXPECT_EQ(foreign.Received(), "");
}

} // namespace
