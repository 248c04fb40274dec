#include "TSingleInstance.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <filesystem>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// How long a later start tries to reach the first program, which may still be starting.
constexpr int kKnockAttempts = 40;
constexpr int kKnockWaitMs = 50;

// An abstract socket address: a leading zero byte, then the name (not zero-terminated).
struct TAddress {
    sockaddr_un address{};
    socklen_t length = 0;

    explicit TAddress(const QString &key)
    {
        address.sun_family = AF_UNIX;
        const QByteArray name = key.toUtf8();
        const std::size_t size = std::min<std::size_t>(name.size(), sizeof address.sun_path - 1);
        std::memcpy(address.sun_path + 1, name.constData(), size);
        length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + size);
    }
    const sockaddr *get() const { return reinterpret_cast<const sockaddr *>(&address); }
};

int newSocket(int flags = 0)
{
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | flags, 0);
}

// Abstract names are open to every user of the machine, so each side asks who is at the
// other end.
bool peerIsThisUser(int socket)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0
           && peer.uid == ::getuid();
}
} // namespace

QString TSingleInstance::keyFor(const QString &storeFile)
{
    const QFileInfo file(storeFile);
    // Links resolved as far as the folder exists, so the name stays once the first save has
    // made it; the file name case folded like the store's own.
    std::error_code ec;
    const std::filesystem::path folder =
        std::filesystem::weakly_canonical(file.absolutePath().toStdString(), ec);
    const QString path = (ec ? file.absolutePath() : QString::fromStdString(folder.string()))
                         + QLatin1Char('/') + file.fileName().toLower();
    const QByteArray hash = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1);
    return QStringLiteral("tallyo-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash.toHex().left(16)));
}

TSingleInstance::TSingleInstance(const QString &storeFile, QObject *parent)
    : QObject(parent)
    , FKey(keyFor(storeFile))
{
}

TSingleInstance::~TSingleInstance()
{
    delete FNotifier;
    if (FListener >= 0)
        ::close(FListener);
}

bool TSingleInstance::claim()
{
    for (int attempt = 0; attempt < kKnockAttempts; ++attempt) {
        switch (bindName()) {
        case TBind::Bound:
        case TBind::Impossible: // no socket at all: run without the guard
            return true;
        case TBind::Taken:
            break;
        }
        switch (knock()) {
        case TKnock::Answered:
            return false;
        case TKnock::AnsweredByStranger:
            return true;
        case TKnock::NoAnswer: // still starting (bound, not listening yet), or just ended
            break;
        }
        QThread::msleep(kKnockWaitMs);
    }
    return false; // the first program runs but cannot be reached; still only one runs
}

// Binds the store's name and listens on it, unless another program holds the name.
TSingleInstance::TBind TSingleInstance::bindName()
{
    // Not blocking: a knock that has gone by the time it is accepted must not stall the window.
    const int socket = newSocket(SOCK_NONBLOCK);
    if (socket < 0)
        return TBind::Impossible;
    const TAddress address(FKey);
    if (::bind(socket, address.get(), address.length) != 0 || ::listen(socket, 8) != 0) {
        const TBind result = errno == EADDRINUSE ? TBind::Taken : TBind::Impossible;
        ::close(socket);
        return result;
    }
    FListener = socket;
    acceptKnocks();
    return TBind::Bound;
}

TSingleInstance::TKnock TSingleInstance::knock() const
{
    const int socket = newSocket();
    if (socket < 0)
        return TKnock::NoAnswer;
    const TAddress address(FKey);
    TKnock result = TKnock::NoAnswer;
    if (::connect(socket, address.get(), address.length) == 0)
        result = peerIsThisUser(socket) ? TKnock::Answered : TKnock::AnsweredByStranger;
    ::close(socket);
    return result;
}

void TSingleInstance::acceptKnocks()
{
    FNotifier = new QSocketNotifier(FListener, QSocketNotifier::Read);
    connect(FNotifier, &QSocketNotifier::activated, this, [this] {
        const int knocker = ::accept4(FListener, nullptr, nullptr, SOCK_CLOEXEC);
        if (knocker < 0)
            return;
        const bool ours = peerIsThisUser(knocker);
        ::close(knocker);
        if (ours)
            emit anotherStartAsked();
    });
}

void bringWindowToFront(QWidget *window)
{
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
    window->raise();
    window->activateWindow();
}
