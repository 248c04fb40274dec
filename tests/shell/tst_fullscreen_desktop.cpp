// Full screen of the real program on an X server of its own, under openbox and with no window
// manager at all, on a projector and on a tablet held upright: F11 and "--fullscreen" fill the
// screen and it stays filled; leaving full screen brings the window back to its size and place.
// The X tools (Xvfb, openbox, xdotool, xprop, xwininfo, ImageMagick's import) are the ones
// scripts/setup.sh installs.

#include "XDesktop.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace xdesktop;

namespace {
const QSize kSurface(359, 733);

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
    QVERIFY2(desktop.ready(), qPrintable(desktop.failure()));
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
