// Full screen of the real program on an X server of its own, under openbox and with no window
// manager at all, on a projector and on a tablet held upright: F11 and "--fullscreen" fill the
// screen and it stays filled; leaving full screen brings the window back to its size and place.
// The X tools (Xvfb, openbox, xdotool, xprop, xwininfo, ImageMagick's import) are the ones
// scripts/setup.sh installs.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {
const QSize kSurface(359, 733);

// Xvfb with one screen, and openbox on it if asked; both ended with the desktop.
class TDesktop {
public:
    TDesktop(QSize screen, bool windowManager)
    {
        FServer.setProgram(QStringLiteral("Xvfb"));
        FServer.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"),
                              QStringLiteral("-screen"), QStringLiteral("0"),
                              QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()),
                              QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        FServer.setStandardErrorFile(QProcess::nullDevice());
        FServer.start();
        if (!FServer.waitForStarted())
            return;
        while (!FServer.canReadLine() && FServer.waitForReadyRead(10000)) {
        }
        const QByteArray number = FServer.readLine().trimmed();
        if (number.isEmpty())
            return;
        FDisplay = QStringLiteral(":") + QString::fromLatin1(number);
        if (!windowManager) {
            FReady = true;
            return;
        }
        FManager.setProcessEnvironment(environment());
        FManager.setStandardOutputFile(QProcess::nullDevice());
        FManager.setStandardErrorFile(QProcess::nullDevice());
        FManager.start(QStringLiteral("openbox"), {});
        QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired() && !FReady) {
            FReady = run(QStringLiteral("xprop"), {QStringLiteral("-root"),
                                                   QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                         .contains("window id");
            if (!FReady)
                QTest::qWait(50);
        }
    }
    ~TDesktop()
    {
        for (QProcess *process : {&FManager, &FServer}) {
            process->terminate();
            if (!process->waitForFinished(5000)) {
                process->kill();
                process->waitForFinished();
            }
        }
    }

    bool ready() const { return FReady; }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), FDisplay);
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        return env;
    }

    // What a tool run on this display prints.
    QByteArray run(const QString &tool, const QStringList &arguments) const
    {
        QProcess process;
        process.setProcessEnvironment(environment());
        process.setStandardErrorFile(QProcess::nullDevice());
        process.start(tool, arguments);
        process.waitForFinished(20000);
        return process.readAllStandardOutput();
    }

private:
    QProcess FServer;
    QProcess FManager;
    QString FDisplay;
    bool FReady = false;
};

// The program's window on a desktop, seen through the X tools as a window manager sees it.
class TProgramWindow {
public:
    explicit TProgramWindow(const TDesktop &desktop) : FDesktop(desktop) {}

    bool find()
    {
        QDeadlineTimer deadline(20000);
        while (!deadline.hasExpired()) {
            const QByteArray found = FDesktop.run(
                QStringLiteral("xdotool"),
                {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                 QStringLiteral("--class"), QStringLiteral("tallyo")});
            if (!found.trimmed().isEmpty()) {
                FId = QString::fromLatin1(found.split('\n').first().trimmed());
                return true;
            }
            QTest::qWait(100);
        }
        return false;
    }

    // Where the window's client area is on the screen.
    QRect geometry() const
    {
        const QString info = QString::fromLatin1(
            FDesktop.run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), FId}));
        const auto field = [&info](const char *name) {
            const QRegularExpression line(QLatin1String(name) + QStringLiteral(":\\s+(-?\\d+)"));
            return line.match(info).captured(1).toInt();
        };
        return QRect(field("Absolute upper-left X"), field("Absolute upper-left Y"),
                     field("Width"), field("Height"));
    }

    // Whether the window manager keeps the window in its full-screen state.
    bool fullScreenState() const
    {
        return FDesktop
            .run(QStringLiteral("xprop"), {QStringLiteral("-id"), FId, QStringLiteral("_NET_WM_STATE")})
            .contains("_NET_WM_STATE_FULLSCREEN");
    }

    void pressF11() const
    {
        FDesktop.run(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), FId});
        FDesktop.run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("F11")});
    }

    void move(QPoint to) const
    {
        FDesktop.run(QStringLiteral("xdotool"),
                     {QStringLiteral("windowmove"), QStringLiteral("--sync"), FId,
                      QString::number(to.x()), QString::number(to.y())});
    }

    QImage screen() const
    {
        return QImage::fromData(FDesktop.run(QStringLiteral("import"),
                                             {QStringLiteral("-window"), QStringLiteral("root"),
                                              QStringLiteral("png:-")}));
    }

private:
    const TDesktop &FDesktop;
    QString FId;
};

bool waitFor(const std::function<bool()> &condition)
{
    QDeadlineTimer deadline(10000);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(100);
    }
    return true;
}

// The screen is filled by the program: no pixel of the bare (black) X screen shows anywhere on
// its border, where the margins lie.
void verifyScreenFilled(const QImage &screen)
{
    QVERIFY(!screen.isNull());
    const int w = screen.width(), h = screen.height();
    for (int x = 0; x < w; x += 7)
        for (int y : {0, h - 1})
            QVERIFY2(screen.pixel(x, y) != qRgb(0, 0, 0), qPrintable(QStringLiteral("black at %1,%2").arg(x).arg(y)));
    for (int y = 0; y < h; y += 7)
        for (int x : {0, w - 1})
            QVERIFY2(screen.pixel(x, y) != qRgb(0, 0, 0), qPrintable(QStringLiteral("black at %1,%2").arg(x).arg(y)));
}
} // namespace

class tst_FullScreenDesktop : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void fullScreenHoldsAndComesBack_data();
    void fullScreenHoldsAndComesBack();

private:
    QString FProgram;
};

void tst_FullScreenDesktop::initTestCase()
{
    for (const char *tool : {"Xvfb", "openbox", "xdotool", "xprop", "xwininfo", "import"}) {
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            QSKIP(qPrintable(QStringLiteral("%1 is missing: scripts/setup.sh installs it").arg(QLatin1String(tool))));
    }
    FProgram = QStringLiteral(TALLYO_PROGRAM);
    QVERIFY(QFileInfo(FProgram).isExecutable());
}

void tst_FullScreenDesktop::fullScreenHoldsAndComesBack_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("windowManager");
    QTest::addColumn<bool>("startFullScreen");
    for (const QSize screen : {QSize(1920, 1080), QSize(800, 1280)})
        for (const bool windowManager : {true, false})
            for (const bool startFullScreen : {false, true})
                QTest::addRow("%dx%d %s %s", screen.width(), screen.height(),
                              windowManager ? "openbox" : "no window manager",
                              startFullScreen ? "--fullscreen" : "F11")
                    << screen << windowManager << startFullScreen;
}

void tst_FullScreenDesktop::fullScreenHoldsAndComesBack()
{
    QFETCH(QSize, screen);
    QFETCH(bool, windowManager);
    QFETCH(bool, startFullScreen);
    TDesktop desktop(screen, windowManager);
    QVERIFY(desktop.ready());
    // A copy of the program in a folder of its own keeps its store there.
    QTemporaryDir folder;
    const QString program = folder.filePath(QStringLiteral("tallyo"));
    QVERIFY(QFile::copy(FProgram, program));
    QProcess tallyo;
    QProcessEnvironment env = desktop.environment();
    env.insert(QStringLiteral("HOME"), folder.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.path());
    tallyo.setProcessEnvironment(env);
    tallyo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    tallyo.start(program, startFullScreen ? QStringList{QStringLiteral("--fullscreen")} : QStringList{});
    QVERIFY(tallyo.waitForStarted());
    TProgramWindow window(desktop);
    QVERIFY(window.find());
    const QRect full(QPoint(), screen);

    const auto verifyFullScreenHolds = [&] {
        QVERIFY2(waitFor([&] { return window.geometry() == full; }),
                 qPrintable(QStringLiteral("window at %1,%2 %3x%4").arg(window.geometry().x())
                                .arg(window.geometry().y()).arg(window.geometry().width())
                                .arg(window.geometry().height())));
        // A window manager that drops the state does so within a moment.
        QTest::qWait(1500);
        QCOMPARE(window.geometry(), full);
        if (windowManager)
            QVERIFY(window.fullScreenState());
        verifyScreenFilled(window.screen());
    };

    QRect placed;
    if (startFullScreen) {
        verifyFullScreenHolds();
        if (QTest::currentTestFailed())
            return;
        window.pressF11();
        QVERIFY(waitFor([&] { return window.geometry().size() == kSurface; }));
        QVERIFY(full.contains(window.geometry()));
    } else {
        QVERIFY(waitFor([&] { return window.geometry().size() == kSurface; }));
    }
    window.move(QPoint(screen.width() / 3, screen.height() / 8));
    QVERIFY(waitFor([&] { return window.geometry().topLeft() != QPoint(); }));
    placed = window.geometry();

    window.pressF11();
    verifyFullScreenHolds();
    if (QTest::currentTestFailed())
        return;
    window.pressF11();
    QVERIFY(waitFor([&] { return window.geometry() == placed; }));
    QTest::qWait(500);
    QCOMPARE(window.geometry(), placed);
    if (windowManager)
        QVERIFY(!window.fullScreenState());

    tallyo.terminate();
    QVERIFY(tallyo.waitForFinished(10000));
}

QTEST_GUILESS_MAIN(tst_FullScreenDesktop)

#include "tst_fullscreen_desktop.moc"
