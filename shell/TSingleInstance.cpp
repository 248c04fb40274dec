#include "TSingleInstance.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QThread>
#include <QWidget>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// How long a later start tries to reach the first program, which may still be starting.
constexpr int kKnockAttempts = 40;
constexpr int kKnockWaitMs = 50;

const QLatin1String kSocketSuffix(".socket");
const QLatin1String kLockSuffix(".lock");

// $XDG_RUNTIME_DIR when it is a folder (not a link) of this user that no one else may enter:
// there nobody else can make, hold or reach our files.
QString privateRuntimeFolder()
{
    const QByteArray folder = qgetenv("XDG_RUNTIME_DIR");
    struct stat info{};
    if (!folder.startsWith('/') || ::lstat(folder.constData(), &info) != 0)
        return {};
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::getuid() || (info.st_mode & 077) != 0)
        return {};
    return QFile::decodeName(folder);
}

// A socket address on the file system; invalid when the path is too long for one.
struct TAddress {
    sockaddr_un address{};
    bool valid = false;

    explicit TAddress(const QString &path)
    {
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        valid = std::size_t(name.size()) < sizeof address.sun_path;
        if (valid)
            std::memcpy(address.sun_path, name.constData(), name.size());
    }
    const sockaddr *get() const { return reinterpret_cast<const sockaddr *>(&address); }
    static constexpr socklen_t length = sizeof(sockaddr_un);
};

int newSocket(int flags = 0)
{
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | flags, 0);
}
} // namespace

QString TSingleInstance::socketPathFor(const QString &storeFile)
{
    const QString folder = privateRuntimeFolder();
    if (folder.isEmpty())
        return {};
    const QFileInfo file(storeFile);
    // Links resolved as far as the folder exists, so the name stays once the first save has
    // made it; the file name case folded like the store's own.
    std::error_code ec;
    const std::filesystem::path storeFolder =
        std::filesystem::weakly_canonical(file.absolutePath().toStdString(), ec);
    const QString path = (ec ? file.absolutePath() : QString::fromStdString(storeFolder.string()))
                         + QLatin1Char('/') + file.fileName().toLower();
    const QByteArray hash = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1);
    return folder + QStringLiteral("/tallyo-") + QString::fromLatin1(hash.toHex().left(16))
           + kSocketSuffix;
}

TSingleInstance::TSingleInstance(const QString &storeFile, QObject *parent)
    : QObject(parent)
    , FSocketPath(socketPathFor(storeFile))
{
}

TSingleInstance::~TSingleInstance()
{
    delete FNotifier;
    if (FListener >= 0) {
        ::close(FListener);
        ::unlink(QFile::encodeName(FSocketPath).constData());
    }
    if (FLock >= 0)
        ::close(FLock);
}

bool TSingleInstance::claim()
{
    if (FSocketPath.isEmpty() || !TAddress(FSocketPath).valid)
        return true;
    const QString lockPath = FSocketPath.chopped(kSocketSuffix.size()) + kLockSuffix;
    FLock = ::open(QFile::encodeName(lockPath).constData(),
                   O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (FLock < 0)
        return true;
    for (int attempt = 0; attempt < kKnockAttempts; ++attempt) {
        // Taken again on each attempt: the first program may end while this one knocks.
        if (::flock(FLock, LOCK_EX | LOCK_NB) == 0) {
            listen();
            return true;
        }
        if (errno != EWOULDBLOCK && errno != EINTR)
            return true;
        if (knock())
            return false;
        // Still starting (locked, not listening yet).
        QThread::msleep(kKnockWaitMs);
    }
    return false; // the first program runs but cannot be reached; still only one runs
}

// Listens on the store's socket, in place of one a killed program left. Without it the
// program still runs; later starts then give way to it without bringing it forward.
void TSingleInstance::listen()
{
    const TAddress address(FSocketPath);
    ::unlink(address.address.sun_path);
    // Not blocking: a knock that has gone by the time it is accepted must not stall the window.
    const int socket = newSocket(SOCK_NONBLOCK);
    if (socket < 0)
        return;
    if (::bind(socket, address.get(), address.length) != 0 || ::listen(socket, 8) != 0) {
        ::close(socket);
        return;
    }
    FListener = socket;
    FNotifier = new QSocketNotifier(FListener, QSocketNotifier::Read);
    connect(FNotifier, &QSocketNotifier::activated, this, [this] {
        const int knocker = ::accept4(FListener, nullptr, nullptr, SOCK_CLOEXEC);
        if (knocker < 0)
            return;
        ::close(knocker);
        emit anotherStartAsked();
    });
}

bool TSingleInstance::knock() const
{
    const int socket = newSocket();
    if (socket < 0)
        return false;
    const TAddress address(FSocketPath);
    const bool answered = ::connect(socket, address.get(), address.length) == 0;
    ::close(socket);
    return answered;
}

void bringWindowToFront(QWidget *window)
{
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
    window->raise();
    window->activateWindow();
}
