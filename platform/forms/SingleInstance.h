// One running program per user and main window caption: the first instance listens on a local
// socket named after its caption; a later one finds it there and asks it to come to the front.
#pragma once

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;
class QWidget;

namespace platform::forms {

// What the user can do about an instance folder that is refused.
enum class InstanceRemedy {
    None,
    Chmod,           // theirs with another mode: give it mode 0700
    MoveAway,        // in a folder of theirs: move it out of the way, the next start makes a new one
    OtherRuntimeDir, // XDG_RUNTIME_DIR: unset it or point it at a folder of theirs with mode 0700
    OwnRuntimeDir,   // nothing they can change here: point XDG_RUNTIME_DIR at a folder of theirs
};

// The folder for the instance socket and its lock, the user's alone: $XDG_RUNTIME_DIR when set,
// else "tarnvale" in the user's cache folder ($XDG_CACHE_HOME, default ~/.cache), made with mode
// 0700 on first use; never a shared folder such as /tmp, where another user could make it first.
// Either is used only when it is a folder, not a link, owned by the user, with mode exactly 0700.
struct InstanceFolderCheck {
    QString folder;
    bool runtimeDir = false; // the folder came from XDG_RUNTIME_DIR
    QString problem;         // what is wrong with it, its owner and mode among it; empty when fit
    InstanceRemedy remedy = InstanceRemedy::None;
};
InstanceFolderCheck CheckInstanceFolder();

// The instance folder when it is fit, else empty and *problem says what is wrong with it.
QString InstanceFolder(QString* problem = nullptr);

// The socket's path for a caption: in the instance folder, named after the caption and the user's
// id. Empty when the instance folder is refused.
QString InstanceServerName(const QString& caption);

// The one-instance lock for the caption: a file beside the instance socket, locked for the rest of
// the process's life, so the kernel lets it go however the process ends. False while another
// live process holds it; true again when this process already holds it.
bool TakeInstanceLock(const QString& caption);

// The start's check and claim in one step: true when this process holds the lock and no other
// instance answers on the socket. A later start then finds this one however close the two are.
// Without a usable instance folder nothing can be checked: true, and the caller says why.
bool ClaimFirstInstance(const QString& caption);

// A live first instance of the same user that listens for the caption, connected; null when there
// is none. A listener of another user counts as none. The caller owns the socket.
QLocalSocket* FindPrevInstanceWindow(const QString& caption);

// Asks the instance found by FindPrevInstanceWindow to come to the front. True when the request
// was delivered. The second instance ends either way.
bool ActivatePrevInstance(const QString& caption);

// The first instance's side: listens for the window's caption and, on an "activate" request from
// the same user, brings the window to the front and restores it. Anything else is dropped.
class InstanceListener : public QObject {
    Q_OBJECT
public:
    explicit InstanceListener(QWidget* window);
    // Starts listening, holding the instance lock; a socket left behind by an instance that died
    // is removed first, only once a connect attempt has found no live instance behind it.
    bool Listen(const QString& caption);

signals:
    void Activated();

private:
    void Accept();
    void Read(QLocalSocket* socket);

    QWidget* window_;
    QLocalServer* server_ = nullptr;
};

// Brings a window to the front and, when that worked, restores it from minimised.
void BringToFront(QWidget* window);

} // namespace platform::forms
