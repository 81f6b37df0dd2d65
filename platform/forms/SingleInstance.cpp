// One running program per user and caption, through a local socket.
#include "platform/forms/SingleInstance.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>

#include <sys/socket.h>
#include <unistd.h>

namespace platform::forms {

namespace {

constexpr int ConnectWaitMs = 500;
const QByteArray ActivateRequest = QByteArrayLiteral("activate\n");

// The peer's user id from the kernel, so a socket file reachable by others cannot be abused.
bool PeerIsSameUser(const QLocalSocket* socket) {
    ucred cred{};
    socklen_t len = sizeof cred;
    const auto fd = static_cast<int>(socket->socketDescriptor());
    if (fd < 0 || getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0)
        return false;
    return cred.uid == getuid();
}

} // namespace

QString InstanceServerName(const QString& caption) {
    return caption + QLatin1Char('-') + QString::number(getuid());
}

QLocalSocket* FindPrevInstanceWindow(const QString& caption) {
    auto* socket = new QLocalSocket;
    socket->connectToServer(InstanceServerName(caption));
    if (socket->waitForConnected(ConnectWaitMs))
        return socket;
    delete socket;
    return nullptr;
}

bool ActivatePrevInstance(const QString& caption) {
    QLocalSocket* socket = FindPrevInstanceWindow(caption);
    if (!socket)
        return false;
    socket->write(ActivateRequest);
    const bool sent = socket->waitForBytesWritten(ConnectWaitMs);
    socket->disconnectFromServer();
    delete socket;
    return sent;
}

InstanceListener::InstanceListener(QWidget* window) : QObject(window), window_(window) {}

bool InstanceListener::Listen(const QString& caption) {
    const QString name = InstanceServerName(caption);
    delete server_;
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // With access options the server's socket file replaces any file of that name, a live
    // instance's too, so look for one first.
    if (QLocalSocket* live = FindPrevInstanceWindow(caption)) {
        delete live;
        return false;
    }
    QLocalServer::removeServer(name);
    if (!server_->listen(name))
        return false;
    connect(server_, &QLocalServer::newConnection, this, &InstanceListener::Accept);
    return true;
}

void InstanceListener::Accept() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!PeerIsSameUser(socket)) {
            socket->abort();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Read(socket); });
        if (socket->bytesAvailable() > 0)
            Read(socket);
    }
}

void InstanceListener::Read(QLocalSocket* socket) {
    // A request is one short line; anything longer or different ends the connection.
    if (socket->bytesAvailable() < ActivateRequest.size() && !socket->canReadLine())
        return;
    const QByteArray line = socket->read(ActivateRequest.size());
    socket->disconnectFromServer();
    if (line != ActivateRequest)
        return;
    BringToFront(window_);
    emit Activated();
}

void BringToFront(QWidget* window) {
    if (!window)
        return;
    window->raise();
    window->activateWindow();
    if (window->isMinimized())
        window->showNormal();
}

} // namespace platform::forms
