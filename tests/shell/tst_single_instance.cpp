// One program per store: a second start on the same store wakes the first and gives way, or
// without a runtime folder just gives way; nothing another user can do on the machine stops the
// player's game from starting.

#include "TSingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <memory>

#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// A socket bound at `address` and never listened on: the way to hold a name and answer no one.
class THeldName {
public:
    THeldName(const sockaddr_un &address, socklen_t length)
        : FSocket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        FBound = FSocket >= 0 && ::bind(FSocket, reinterpret_cast<const sockaddr *>(&address), length) == 0;
    }
    ~THeldName()
    {
        if (FSocket >= 0)
            ::close(FSocket);
    }
    bool bound() const { return FBound; }

private:
    int FSocket;
    bool FBound = false;
};

sockaddr_un abstractAddress(const QByteArray &name, socklen_t &length)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, name.constData(), name.size());
    length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    return address;
}

sockaddr_un fileAddress(const QByteArray &path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), path.size());
    return address;
}
} // namespace

class tst_SingleInstance : public QObject {
    Q_OBJECT

private slots:
    void init();

    void secondStartOnTheSameStoreWakesTheFirst_data();
    void secondStartOnTheSameStoreWakesTheFirst();
    void startsOnAnotherStore();
    void strangerAtTheOldSharedNameDoesNotStopTheStart();
    void leftoversOfAKilledRunDoNotStopTheStart();
    void guardsWithoutAPrivateRuntimeFolder_data();
    void guardsWithoutAPrivateRuntimeFolder();
    void startsWithAndWithoutRuntimeFolderShareTheGuard_data();
    void startsWithAndWithoutRuntimeFolderShareTheGuard();
    void strangeLockFileDoesNotStopTheStart_data();
    void strangeLockFileDoesNotStopTheStart();

private:
    QString store(const QString &name = QStringLiteral("Config.ini")) const
    {
        return FStores.filePath(name);
    }

    QTemporaryDir FRuntime; // made closed to others, as the login session makes it
    QTemporaryDir FStores;
};

void tst_SingleInstance::init()
{
    QVERIFY(FRuntime.isValid() && FStores.isValid());
    QVERIFY(QFile::setPermissions(FRuntime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    qputenv("XDG_RUNTIME_DIR", FRuntime.path().toLocal8Bit());
}

void tst_SingleInstance::secondStartOnTheSameStoreWakesTheFirst_data()
{
    QTest::addColumn<QString>("secondSpelling");
    QTest::newRow("same path") << QStringLiteral("Config.ini");
    QTest::newRow("through a dot-dot") << QStringLiteral("sub/../Config.ini");
    QTest::newRow("other case") << QStringLiteral("CONFIG.INI");
}

void tst_SingleInstance::secondStartOnTheSameStoreWakesTheFirst()
{
    QFETCH(QString, secondSpelling);
    QVERIFY(QDir(FStores.path()).mkpath(QStringLiteral("sub")));
    TSingleInstance first(store());
    QVERIFY(first.claim());
    int asked = 0;
    connect(&first, &TSingleInstance::anotherStartAsked, this, [&] { ++asked; });

    TSingleInstance second(store(secondSpelling));
    QVERIFY(!second.claim());
    QTRY_COMPARE(asked, 1);
}

void tst_SingleInstance::startsOnAnotherStore()
{
    TSingleInstance first(store());
    QVERIFY(first.claim());
    TSingleInstance other(store(QStringLiteral("Other.ini")));
    QVERIFY(other.claim());
}

void tst_SingleInstance::strangerAtTheOldSharedNameDoesNotStopTheStart()
{
    // Anyone on the machine could bind the abstract name the guard once used, computed from
    // the player's id and store path, and make every start wait and quietly end.
    const QString canonical = QFileInfo(FStores.path()).canonicalFilePath() + QStringLiteral("/config.ini");
    const QByteArray hash = QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha1);
    socklen_t length = 0;
    const sockaddr_un address = abstractAddress(
        QStringLiteral("tallyo-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash.toHex().left(16))).toUtf8(),
        length);
    const THeldName held(address, length);
    QVERIFY(held.bound());

    TSingleInstance start(store());
    QVERIFY(start.claim());
}

void tst_SingleInstance::leftoversOfAKilledRunDoNotStopTheStart()
{
    // A killed program leaves its socket file (nobody listening) and its lock file (unlocked).
    const QString socketPath = TSingleInstance::socketPathFor(store());
    QVERIFY(socketPath.startsWith(FRuntime.path() + QLatin1Char('/')));
    {
        const THeldName killed(fileAddress(QFile::encodeName(socketPath)), sizeof(sockaddr_un));
        QVERIFY(killed.bound());
    }
    QVERIFY(QFileInfo::exists(socketPath));
    QFile lock(socketPath.chopped(int(std::strlen(".socket"))) + QStringLiteral(".lock"));
    QVERIFY(lock.open(QIODevice::WriteOnly));

    auto next = std::make_unique<TSingleInstance>(store());
    QVERIFY(next->claim());
    TSingleInstance third(store());
    QVERIFY(!third.claim()); // the next one holds the store and answers
    next.reset();
    QVERIFY(!QFileInfo::exists(socketPath)); // an ordinary end removes its socket
}

void tst_SingleInstance::guardsWithoutAPrivateRuntimeFolder_data()
{
    QTest::addColumn<QString>("runtime"); // relative to the temporary runtime folder's parent
    QTest::addColumn<QFile::Permissions>("permissions");
    QTest::addColumn<bool>("ownedByAnother");
    QTest::addColumn<QString>("storeName"); // below the stores' folder
    const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    const QString config = QStringLiteral("Config.ini");
    QTest::newRow("unset") << QString() << owner << false << config;
    QTest::newRow("open to everyone") << QStringLiteral("open") << (owner | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther) << false << config;
    QTest::newRow("group may enter") << QStringLiteral("group") << (owner | QFile::ExeGroup) << false << config;
    QTest::newRow("another user's") << QStringLiteral("theirs") << owner << true << config;
    // The first start before the first save, which makes the store folder.
    QTest::newRow("unset, no store folder yet") << QString() << owner << false << QStringLiteral("new/tallyo/Config.ini");
}

void tst_SingleInstance::guardsWithoutAPrivateRuntimeFolder()
{
    QFETCH(QString, runtime);
    QFETCH(QFile::Permissions, permissions);
    QFETCH(bool, ownedByAnother);
    QFETCH(QString, storeName);
    if (runtime.isEmpty()) {
        qunsetenv("XDG_RUNTIME_DIR");
    } else {
        const QString folder = FRuntime.filePath(runtime);
        QVERIFY(QDir().mkdir(folder));
        QVERIFY(QFile::setPermissions(folder, permissions));
        if (ownedByAnother && ::chown(QFile::encodeName(folder).constData(), ::getuid() + 1, ::getgid()) != 0)
            QSKIP("cannot hand a folder to another user here");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
    }

    QCOMPARE(TSingleInstance::socketPathFor(store(storeName)), QString());
    auto first = std::make_unique<TSingleInstance>(store(storeName));
    QVERIFY(first->claim());
    TSingleInstance second(store(storeName));
    QVERIFY(!second.claim());
    first.reset(); // however the first one ends, the store is free again
    TSingleInstance next(store(storeName));
    QVERIFY(next.claim());
    if (!runtime.isEmpty())
        QCOMPARE(QDir(FRuntime.filePath(runtime)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void tst_SingleInstance::startsWithAndWithoutRuntimeFolderShareTheGuard_data()
{
    QTest::addColumn<bool>("firstHasRuntime");
    QTest::newRow("desktop first, then a plain terminal") << true;
    QTest::newRow("plain terminal first, then the desktop") << false; // knocks in vain first
}

void tst_SingleInstance::startsWithAndWithoutRuntimeFolderShareTheGuard()
{
    QFETCH(bool, firstHasRuntime);
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!firstHasRuntime)
        qunsetenv("XDG_RUNTIME_DIR");
    TSingleInstance first(store());
    QVERIFY(first.claim());

    if (firstHasRuntime)
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", runtime);
    TSingleInstance second(store());
    QVERIFY(!second.claim());
}

enum class StrangeLock { AnotherUsersFile, OursOpenToAll, LinkToAHeldFile, LinkToNowhere };

void tst_SingleInstance::strangeLockFileDoesNotStopTheStart_data()
{
    QTest::addColumn<StrangeLock>("lock");
    QTest::newRow("another user's file, held") << StrangeLock::AnotherUsersFile;
    QTest::newRow("ours but open to all, held") << StrangeLock::OursOpenToAll;
    QTest::newRow("link to a held file") << StrangeLock::LinkToAHeldFile;
    QTest::newRow("link to nowhere") << StrangeLock::LinkToNowhere;
}

void tst_SingleInstance::strangeLockFileDoesNotStopTheStart()
{
    QFETCH(StrangeLock, lock);
    qunsetenv("XDG_RUNTIME_DIR"); // the store's lock is the only guard
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString lockFile = folder.filePath(QStringLiteral(".config.ini.lock"));
    const QString target = folder.filePath(QStringLiteral("target"));
    if (lock == StrangeLock::LinkToAHeldFile || lock == StrangeLock::LinkToNowhere)
        QVERIFY(QFile::link(target, lockFile));
    const QString held = lock == StrangeLock::LinkToNowhere ? QString()
                         : lock == StrangeLock::LinkToAHeldFile ? target
                                                                 : lockFile;
    QFile stranger(held);
    if (!held.isEmpty()) {
        QVERIFY(stranger.open(QIODevice::WriteOnly));
        QVERIFY(stranger.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                        | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther));
        if (lock == StrangeLock::AnotherUsersFile
            && ::chown(QFile::encodeName(held).constData(), ::getuid() + 1, ::getgid()) != 0)
            QSKIP("cannot hand a file to another user here");
        QCOMPARE(::flock(stranger.handle(), LOCK_EX | LOCK_NB), 0);
    }

    TSingleInstance start(folder.filePath(QStringLiteral("Config.ini")));
    QVERIFY(start.claim());
    QVERIFY(!QFileInfo::exists(target) || lock == StrangeLock::LinkToAHeldFile);
}

QTEST_GUILESS_MAIN(tst_SingleInstance)
#include "tst_single_instance.moc"
