// The portable bundle: installed from this build into a temporary folder, it holds the program,
// the sounds and the sound module beside it, a desktop entry, the icons and a README; started there it runs and
// writes nothing, neither into its folder nor anywhere else, until something is solved.

#include "TSingleInstance.h"
#include "tests/packaging/SoundModule.h"
#include "tests/support/Leftovers.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>


namespace {
const QStringList kSounds = {QStringLiteral("0.mp3"), QStringLiteral("1.mp3"),
                             QStringLiteral("2.mp3"), QStringLiteral("3.mp3"),
                             QStringLiteral("4.mp3"), QStringLiteral("OK.mp3"),
                             QStringLiteral("error.mp3")};

// Every file and folder below `root`, as paths relative to it.
QSet<QString> contents(const QString &root)
{
    return leftovers::pathsBelow(root, QDir::AllEntries);
}

// Whether a program listens on the abstract socket `name` (shown as "@name" by the kernel).
bool socketNameHeld(const QString &name)
{
    QFile table(QStringLiteral("/proc/net/unix"));
    return table.open(QIODevice::ReadOnly)
           && table.readAll().contains(QByteArray(" @") + name.toUtf8() + '\n');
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

private:
    QString bundleFile(const QString &name) const { return FRoot.filePath("bundle/" + name); }
    // Starts the bundled program without a display and with no sound back end.
    void startProgram(QProcess &program) const;

    QTemporaryDir FRoot;
};

void tst_Bundle::initTestCase()
{
    QVERIFY(FRoot.isValid());
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(TALLYO_CMAKE_COMMAND),
                  {QStringLiteral("--install"), QStringLiteral(TALLYO_BUILD_DIR),
                   QStringLiteral("--prefix"), FRoot.filePath(QStringLiteral("bundle"))});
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
    QVERIFY(loadsAsSoundModule(cuePlayerModulePath(cuePlayerModuleFolder(bundleFile(QString())))));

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
    const QSet<QString> shipped = contents(FRoot.filePath(QStringLiteral("bundle")));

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
    QVERIFY(program.waitForStarted(5000));

    // The sign-in screen gives way to the home screen after half a second; the program must
    // still be running well after that. It has no way to quit by itself, so it is ended.
    QVERIFY2(!program.waitForFinished(2500), "the program ended by itself");
    program.kill();
    QVERIFY(program.waitForFinished(5000));

    QCOMPARE(contents(FRoot.filePath(QStringLiteral("bundle"))), shipped);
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
    QVERIFY(program.waitForStarted(5000));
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
    QVERIFY2(second.waitForFinished(5000), "the second start did not end");
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QTRY_COMPARE(asked, 1);
    QVERIFY(!(window.windowState() & Qt::WindowMinimized));
    QVERIFY(QFile::exists(stale));
    QVERIFY(!QFile::exists(bundleFile(QStringLiteral("Config.ini"))));
    QFile::remove(stale);
}

void tst_Bundle::killedRunDoesNotBlockTheNextStart()
{
    const QString key = TSingleInstance::keyFor(bundleFile(QStringLiteral("Config.ini")));
    QProcess crashed;
    startProgram(crashed);
    QTRY_VERIFY(socketNameHeld(key));
    crashed.kill(); // SIGKILL: no chance to clean up
    QVERIFY(crashed.waitForFinished(5000));
    QTRY_VERIFY(!socketNameHeld(key));

    QProcess next;
    startProgram(next);
    QVERIFY2(!next.waitForFinished(2500), "the start after a crash ended by itself");
    // It holds the store now: one more start gives way to it.
    QProcess third;
    startProgram(third);
    QVERIFY(third.waitForFinished(5000));
    QCOMPARE(third.exitCode(), 0);
    QCOMPARE(next.state(), QProcess::Running);
    next.kill();
    QVERIFY(next.waitForFinished(5000));
}

QTEST_MAIN(tst_Bundle)
#include "tst_bundle.moc"
