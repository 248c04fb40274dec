// The portable bundle: installed from this build into a temporary folder, it holds the program,
// the sounds and the sound module beside it, a desktop entry, the icons and a README; started there it runs and
// writes nothing but the lock beside its store, in its folder or anywhere else, until something is solved.

#include "TSingleInstance.h"
#include "tests/packaging/SoundModule.h"
#include "tests/support/Leftovers.h"

#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <cstddef>
#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>


namespace {
// How long a started program gets for what takes it a moment on an idle machine: a busy one may
// keep it waiting for many seconds.
constexpr int kPatienceMs = 60000;

const QStringList kSounds = {QStringLiteral("0.mp3"), QStringLiteral("1.mp3"),
                             QStringLiteral("2.mp3"), QStringLiteral("3.mp3"),
                             QStringLiteral("4.mp3"), QStringLiteral("OK.mp3"),
                             QStringLiteral("error.mp3")};

// Every file and folder below `root`, as paths relative to it.
QSet<QString> contents(const QString &root)
{
    return leftovers::pathsBelow(root, QDir::AllEntries);
}

// Whether a program listens on the socket at `path`.
bool socketHeld(const QString &path)
{
    QFile table(QStringLiteral("/proc/net/unix"));
    return table.open(QIODevice::ReadOnly)
           && table.readAll().contains(' ' + QFile::encodeName(path) + '\n');
}

// The lines of the desktop entry at `path` that start with `key`.
QStringList entryLines(const QString &path, const QString &key)
{
    QFile entry(path);
    if (!entry.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines = QString::fromUtf8(entry.readAll()).split(QLatin1Char('\n'));
    lines.removeIf([&](const QString &line) { return !line.startsWith(key); });
    return lines;
}

// The shell lines of the README's menu-entry command, as a player copies them.
QString menuEntryCommand(const QString &readme)
{
    QFile file(readme);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    const QString block = text.section(QStringLiteral("run this once inside the folder"), 1)
                              .section(QStringLiteral("\n\n"), 1, 1);
    QStringList lines = block.split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = line.mid(4); // the README's indent
    return lines.join(QLatin1Char('\n'));
}

} // namespace

class tst_Bundle : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void bundleHoldsTheProgramItsSoundsAndItsDesktopFiles();
    void iconsComeInEverySize_data();
    void iconsComeInEverySize();
    void programStartsFromTheFolderAndWritesNothing();
    void secondStartBringsTheFirstForwardAndLeavesTheStoreAlone();
    void killedRunDoesNotBlockTheNextStart();
    void strangerCannotStopTheStart_data();
    void strangerCannotStopTheStart();
    void menuEntryCommandKeepsTheActionAndQuotesThePath_data();
    void menuEntryCommandKeepsTheActionAndQuotesThePath();

private:
    // On a stick whose label has a space, as schools hand it out.
    QString bundleFile(const QString &name) const { return FRoot.filePath("USB stick/tallyo/" + name); }
    // Starts the bundled program without a display and with no sound back end.
    void startProgram(QProcess &program) const;
    // The one-program guard of the bundle's store, in the player's runtime folder.
    QString guardSocket() const
    {
        return TSingleInstance::socketPathFor(bundleFile(QStringLiteral("Config.ini")));
    }

    QTemporaryDir FRoot;
    QTemporaryDir FRuntime; // the player's runtime folder, where the one-program guard lives
};

void tst_Bundle::initTestCase()
{
    QVERIFY(FRoot.isValid() && FRuntime.isValid());
    QVERIFY(QFile::setPermissions(FRuntime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(FRuntime.path()));
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(TALLYO_CMAKE_COMMAND),
                  {QStringLiteral("--install"), QStringLiteral(TALLYO_BUILD_DIR),
                   QStringLiteral("--prefix"), bundleFile(QString())});
    QVERIFY(install.waitForFinished(60000));
    QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0,
             install.readAll().constData());
}

void tst_Bundle::bundleHoldsTheProgramItsSoundsAndItsDesktopFiles()
{
    const QFileInfo program(bundleFile(QStringLiteral("tallyo")));
    QVERIFY(program.isFile());
    QVERIFY(program.isExecutable());
    for (const QString &sound : kSounds)
        QVERIFY2(QFileInfo(bundleFile(sound)).size() > 0, qPrintable(sound));
    QVERIFY(QFileInfo(bundleFile(QStringLiteral("README.txt"))).size() > 0);
    // The licence travels with every copy of the folder.
    QFile licence(bundleFile(QStringLiteral("LICENSE")));
    QVERIFY(licence.open(QIODevice::ReadOnly));
    QVERIFY(licence.readLine().trimmed() == "GNU GENERAL PUBLIC LICENSE");
    QVERIFY(licence.readLine().trimmed().startsWith("Version 3"));
    QVERIFY(loadsAsSoundModule(cuePlayerModulePath(cuePlayerModuleFolder(bundleFile(QString())))));
    QVERIFY(loadsAsProgressModule(
        progressChartModulePath(cuePlayerModuleFolder(bundleFile(QString())))));

    QFile entry(bundleFile(QStringLiteral("tallyo.desktop")));
    QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(entry.readAll()).split(QLatin1Char('\n'));
    QCOMPARE(lines.first(), QStringLiteral("[Desktop Entry]"));
    for (const char *line : {"Type=Application", "Name=Tallyo", "Exec=tallyo", "Icon=tallyo"})
        QVERIFY2(lines.contains(QLatin1String(line)), line);
    // No Config.ini is shipped: a fresh bundle starts with the default settings.
    QVERIFY(!QFileInfo::exists(bundleFile(QStringLiteral("Config.ini"))));
}

void tst_Bundle::iconsComeInEverySize_data()
{
    QTest::addColumn<int>("side");
    for (int side : {16, 24, 32, 48, 64, 128, 256})
        QTest::addRow("%d", side) << side;
}

void tst_Bundle::iconsComeInEverySize()
{
    QFETCH(int, side);
    const QImage icon(bundleFile(QStringLiteral("icons/hicolor/%1x%1/apps/tallyo.png").arg(side)));
    QCOMPARE(icon.size(), QSize(side, side));
    // Drawn, not blank: the rounded square fills the middle, the corners stay clear.
    QCOMPARE(icon.pixelColor(side / 2, side / 2).alpha(), 255);
    QCOMPARE(icon.pixelColor(0, 0).alpha(), 0);

    QFile svg(bundleFile(QStringLiteral("icons/hicolor/scalable/apps/tallyo.svg")));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    QVERIFY(svg.readAll().contains("<svg"));
}

void tst_Bundle::programStartsFromTheFolderAndWritesNothing()
{
    // Started from elsewhere, with a home of its own, so any stray file shows up.
    const QString elsewhere = FRoot.filePath(QStringLiteral("elsewhere"));
    const QString home = FRoot.filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(elsewhere));
    QVERIFY(QDir().mkpath(home));
    const QSet<QString> shipped = contents(bundleFile(QString()));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), home);
    for (const char *variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                                 "XDG_STATE_HOME"})
        env.remove(QLatin1String(variable));
    QProcess program;
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(elsewhere);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(bundleFile(QStringLiteral("tallyo")), {});
    QVERIFY(program.waitForStarted(kPatienceMs));

    // Up once it holds its guard. The sign-in screen then gives way to the home screen after half
    // a second; the program must still be running well after that. It has no way to quit by
    // itself, so it is ended.
    QTRY_VERIFY_WITH_TIMEOUT(socketHeld(guardSocket()) || program.state() != QProcess::Running,
                             kPatienceMs);
    QVERIFY2(!program.waitForFinished(2500), "the program ended by itself");
    program.kill();
    QVERIFY(program.waitForFinished(5000));

    // The one-program guard's lock file, which stays for the next start.
    QCOMPARE(contents(bundleFile(QString())), shipped + QSet<QString>{QStringLiteral(".config.ini.lock")});
    QVERIFY(contents(elsewhere).isEmpty());
    // In the home folder only what the system libraries keep for themselves may appear: caches
    // (fonts, media plug-ins) and the sound server's client state.
    const QStringList libraryPlaces = {QStringLiteral(".cache"), QStringLiteral(".config"),
                                       QStringLiteral(".config/pulse")};
    for (const QString &path : contents(home))
        QVERIFY2(libraryPlaces.contains(path) || path.startsWith(QLatin1String(".cache/"))
                     || path.startsWith(QLatin1String(".config/pulse/")),
                 qPrintable(path));
}

void tst_Bundle::startProgram(QProcess &program) const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_MEDIA_BACKEND"), QStringLiteral("none"));
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(bundleFile(QStringLiteral("tallyo")), {});
    QVERIFY(program.waitForStarted(kPatienceMs));
}

void tst_Bundle::secondStartBringsTheFirstForwardAndLeavesTheStoreAlone()
{
    // This test plays the running program: it holds the bundle's store and a minimised window.
    TSingleInstance first(bundleFile(QStringLiteral("Config.ini")));
    QVERIFY(first.claim());
    QWidget window;
    window.showMinimized();
    int asked = 0;
    connect(&first, &TSingleInstance::anotherStartAsked, &window, [&] {
        ++asked;
        bringWindowToFront(&window);
    });
    // Left by a killed write: a start that went on would remove it.
    const QString stale = bundleFile(QStringLiteral(".Config.ini.%1.0.tmp").arg(leftovers::deadPid()));
    QFile(stale).open(QIODevice::WriteOnly);

    QProcess second;
    startProgram(second);
    QVERIFY2(second.waitForFinished(kPatienceMs), "the second start did not end");
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(asked, 1, kPatienceMs);
    QVERIFY(!(window.windowState() & Qt::WindowMinimized));
    QVERIFY(QFile::exists(stale));
    QVERIFY(!QFile::exists(bundleFile(QStringLiteral("Config.ini"))));
    QFile::remove(stale);
}

void tst_Bundle::killedRunDoesNotBlockTheNextStart()
{
    const QString socket = guardSocket();
    QVERIFY(socket.startsWith(FRuntime.path()));
    QProcess crashed;
    startProgram(crashed);
    QTRY_VERIFY_WITH_TIMEOUT(socketHeld(socket), kPatienceMs);
    crashed.kill(); // SIGKILL: no chance to clean up
    QVERIFY(crashed.waitForFinished(5000));
    QTRY_VERIFY(!socketHeld(socket));
    QVERIFY(QFileInfo::exists(socket)); // left behind

    QProcess next;
    startProgram(next);
    QTRY_VERIFY_WITH_TIMEOUT(socketHeld(socket) || next.state() != QProcess::Running, kPatienceMs);
    QVERIFY2(!next.waitForFinished(2500), "the start after a crash ended by itself");
    // It holds the store now: one more start gives way to it.
    QProcess third;
    startProgram(third);
    QVERIFY(third.waitForFinished(kPatienceMs));
    QCOMPARE(third.exitCode(), 0);
    QCOMPARE(next.state(), QProcess::Running);
    next.kill();
    QVERIFY(next.waitForFinished(5000));
}

void tst_Bundle::strangerCannotStopTheStart_data()
{
    QTest::addColumn<bool>("runtimeOfAnother");
    // The name the guard once used, open to every user: bound, never answering.
    QTest::newRow("stranger at the old shared name") << false;
    // A runtime folder the player does not own: the guard is left out.
    QTest::newRow("runtime folder of another user") << true;
}

void tst_Bundle::strangerCannotStopTheStart()
{
    QFETCH(bool, runtimeOfAnother);
    QTemporaryDir theirs;
    QVERIFY(theirs.isValid());
    if (runtimeOfAnother) {
        if (::chown(QFile::encodeName(theirs.path()).constData(), ::getuid() + 1, ::getgid()) != 0)
            QSKIP("cannot hand a folder to another user here");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(theirs.path()));
    }
    const QString canonical = QFileInfo(bundleFile(QString())).canonicalFilePath() + QStringLiteral("/config.ini");
    const QByteArray name = "tallyo-" + QByteArray::number(::getuid()) + '-'
                            + QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, name.constData(), name.size());
    const int held = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const auto release = qScopeGuard([held] { ::close(held); });
    QVERIFY(::bind(held, reinterpret_cast<const sockaddr *>(&address),
                   socklen_t(offsetof(sockaddr_un, sun_path) + 1 + name.size())) == 0);

    QProcess program;
    startProgram(program);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(FRuntime.path()));
    // The stranger stays bound until the program has got past its guard: in its own runtime
    // folder the program then holds the guard's socket.
    if (!runtimeOfAnother)
        QTRY_VERIFY_WITH_TIMEOUT(socketHeld(guardSocket()) || program.state() != QProcess::Running,
                                 kPatienceMs);
    QVERIFY2(!program.waitForFinished(3000), "the start ended by itself");
    program.kill();
    QVERIFY(program.waitForFinished(5000));
    QVERIFY(QDir(theirs.path()).isEmpty());
}

void tst_Bundle::menuEntryCommandKeepsTheActionAndQuotesThePath_data()
{
    QTest::addColumn<QString>("folder"); // where the bundle lies
    QTest::newRow("label with a space") << QStringLiteral("USB stick/tallyo");
    QTest::newRow("quotes, dollar, ampersand, backslash")
        << QStringLiteral("Tom & Jerry's \"maths\" $HOME `x` a\\b|c");
}

void tst_Bundle::menuEntryCommandKeepsTheActionAndQuotesThePath()
{
    QFETCH(QString, folder);
    const QString command = menuEntryCommand(bundleFile(QStringLiteral("README.txt")));
    QVERIFY(command.contains(QLatin1String("tallyo.desktop > ~/.local/share/applications/tallyo.desktop")));
    // A copy of the entry and, in place of the program, one that writes down how it was started.
    const QString bundle = FRoot.filePath(folder);
    QVERIFY(QDir().mkpath(bundle));
    if (!QFileInfo::exists(bundle + "/tallyo.desktop"))
        QVERIFY(QFile::copy(bundleFile(QStringLiteral("tallyo.desktop")), bundle + "/tallyo.desktop"));
    const QString started = FRoot.filePath(QStringLiteral("started"));
    const QString fake = FRoot.filePath(QStringLiteral("fake-tallyo"));
    QFile script(fake);
    QVERIFY(script.open(QIODevice::WriteOnly));
    // Written aside and moved in, so the record is whole once it is there.
    script.write("#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\" > '" + QFile::encodeName(started)
                 + ".part' && mv '" + QFile::encodeName(started) + ".part' '"
                 + QFile::encodeName(started) + "'\n");
    script.close();
    QVERIFY(script.setPermissions(script.permissions() | QFile::ExeOwner));
    QTemporaryDir home;
    QVERIFY(home.isValid());

    QProcess shell;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    shell.setProcessEnvironment(env);
    shell.setWorkingDirectory(bundle);
    shell.setProcessChannelMode(QProcess::MergedChannels);
    shell.start(QStringLiteral("sh"), {QStringLiteral("-ec"), command});
    QVERIFY(shell.waitForFinished(10000));
    QVERIFY2(shell.exitCode() == 0, shell.readAll().constData());
    const QString entry = home.filePath(QStringLiteral(".local/share/applications/tallyo.desktop"));

    QProcess validate;
    validate.setProcessChannelMode(QProcess::MergedChannels);
    validate.start(QStringLiteral("desktop-file-validate"), {entry});
    QVERIFY(validate.waitForFinished(10000));
    QVERIFY2(validate.exitCode() == 0 && validate.readAll().isEmpty(), qPrintable(entry));
    // The program's line and the full-screen action's line: both start this folder's program.
    const QStringList execs = entryLines(entry, QStringLiteral("Exec="));
    QCOMPARE(execs.size(), 2);
    QCOMPARE(execs[1], execs[0] + QStringLiteral(" --fullscreen"));
    // A string value: its backslashes escaped.
    QCOMPARE(entryLines(entry, QStringLiteral("Icon=")),
             QStringList{"Icon=" + QString(bundle).replace(QLatin1String("\\"), QLatin1String("\\\\"))
                         + "/icons/hicolor/scalable/apps/tallyo.svg"});

    // The desktop's own launcher reads the quoted path back to the folder's program, here the
    // stand-in. The real program comes back when the row ends, however it ends.
    const QString program = bundle + QStringLiteral("/tallyo");
    QFile::remove(program + ".real");
    QFile::rename(program, program + ".real");
    const auto restore = qScopeGuard([&] {
        QFile::remove(program);
        QFile::rename(program + ".real", program);
    });
    QVERIFY(QFile::copy(fake, program));
    QFile::remove(started); // one left by an earlier row would pass for this row's
    QProcess launch;
    launch.setProcessChannelMode(QProcess::MergedChannels);
    launch.start(QStringLiteral("gio"), {QStringLiteral("launch"), entry});
    QVERIFY(launch.waitForFinished(kPatienceMs));
    QVERIFY2(launch.exitCode() == 0, launch.readAll().constData());
    // gio returns before the program it launches has started.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(started), kPatienceMs);
    QFile record(started);
    QVERIFY(record.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(record.readAll()), bundle + "/tallyo\n");
    QFile::remove(started);
}

QTEST_MAIN(tst_Bundle)
#include "tst_bundle.moc"
