#include "shell/TSingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QWidget>

#include <filesystem>

#include <unistd.h>

namespace {
// How long a later start tries to reach the first program, which may still be starting.
constexpr int kKnockAttempts = 40;
constexpr int kKnockWaitMs = 50;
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
    , FLock(QDir::temp().filePath(FKey + QStringLiteral(".lock")))
{
    FLock.setStaleLockTime(0); // stale only when its program no longer runs, however old
}

bool TSingleInstance::claim()
{
    if (FLock.tryLock(0)) {
        acceptKnocks();
        return true;
    }
    if (FLock.error() != QLockFile::LockFailedError)
        return true;
    QLocalSocket socket;
    for (int attempt = 0; attempt < kKnockAttempts; ++attempt) {
        socket.connectToServer(FKey);
        if (socket.waitForConnected(kKnockWaitMs)) {
            socket.disconnectFromServer();
            return false;
        }
        QThread::msleep(kKnockWaitMs);
    }
    return false; // the first program runs but cannot be reached; still only one runs
}

void TSingleInstance::acceptKnocks()
{
    // We hold the lock, so a socket of that name is left from a program that died.
    QLocalServer::removeServer(FKey);
    FServer = new QLocalServer(this);
    FServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(FServer, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *knock = FServer->nextPendingConnection()) {
            connect(knock, &QLocalSocket::disconnected, knock, &QObject::deleteLater);
            emit anotherStartAsked();
        }
    });
    FServer->listen(FKey); // without it the program runs, only a later start cannot reach it
}

void bringWindowToFront(QWidget *window)
{
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
    window->raise();
    window->activateWindow();
}
