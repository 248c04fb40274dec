#include "TSingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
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

// A lock file that only this user can hold: made if missing (never through a link), kept when
// it is a plain file of ours that no one else may open; else -1.
int openOwnLock(const QString &path)
{
    const int lock = ::open(QFile::encodeName(path).constData(),
                            O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (lock < 0)
        return -1;
    struct stat info{};
    if (::fstat(lock, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()
        || (info.st_mode & 077) != 0) {
        ::close(lock);
        return -1;
    }
    return lock;
}

// The lock file beside the store file, named after it in lower case as the store folds its
// name. The folder is made when this start comes before the first save.
int openStoreLock(const QString &storeFile)
{
    const QFileInfo file(storeFile);
    std::error_code ignored; // a folder that cannot be made takes no lock file
    std::filesystem::create_directories(QFile::encodeName(file.absolutePath()).toStdString(), ignored);
    return openOwnLock(file.absolutePath() + QStringLiteral("/.") + file.fileName().toLower()
                       + kLockSuffix);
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
    , FStoreFile(storeFile)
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
    for (const int lock : FLocks)
        ::close(lock);
}

bool TSingleInstance::claim()
{
    if (const int lock = openStoreLock(FStoreFile); lock >= 0)
        FLocks.push_back(lock);
    // The socket goes with the runtime folder's lock: only its holder may replace the socket.
    const int runtimeLock = FSocketPath.isEmpty() || !TAddress(FSocketPath).valid
                                ? -1
                                : openOwnLock(FSocketPath.chopped(kSocketSuffix.size()) + kLockSuffix);
    if (runtimeLock >= 0)
        FLocks.push_back(runtimeLock);
    else
        FSocketPath.clear();
    for (int attempt = 0; attempt < kKnockAttempts; ++attempt) {
        if (takeLocks()) {
            if (!FSocketPath.isEmpty())
                listen();
            return true;
        }
        if (FSocketPath.isEmpty())
            break; // no one to knock on
        if (knock())
            return false;
        // Still starting (locked, not listening yet).
        QThread::msleep(kKnockWaitMs);
    }
    // The first program runs but cannot be reached; still only one runs.
    const QString text = tr("Tallyo 已经在使用记录文件 %1，这次启动到此结束。\n")
                             .arg(QDir::toNativeSeparators(FStoreFile));
    std::fputs(text.toLocal8Bit().constData(), stderr);
    return false;
}

// Takes every lock, the store's first; false when another program holds one. Taken again on
// each attempt: the first program may end while this one knocks. A file system that takes no
// locks guards nothing, and is no reason not to run.
bool TSingleInstance::takeLocks()
{
    return std::ranges::none_of(FLocks, [](int lock) {
        return ::flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    });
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
