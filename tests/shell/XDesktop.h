#pragma once
// A desktop of a test's own for the real program: Xvfb on a display it picks itself (so tests
// running beside it never share one), openbox on it if asked, and the program's window seen
// and driven through the X tools as a window manager and a user meet it. The tools (Xvfb,
// openbox, xdotool, xprop, xwininfo, ImageMagick's import) are the ones scripts/setup.sh
// installs.

#include <QDeadlineTimer>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <functional>

namespace xdesktop {

// Xvfb with one screen, and openbox on it if asked; both ended with the desktop. Each is given
// half a minute to come up on a busy machine.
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
        FFailure = QStringLiteral("Xvfb gave no display");
        if (!FServer.waitForStarted())
            return;
        while (!FServer.canReadLine() && FServer.waitForReadyRead(kPatienceMs)) {
        }
        const QByteArray number = FServer.readLine().trimmed();
        if (number.isEmpty())
            return;
        FDisplay = QStringLiteral(":") + QString::fromLatin1(number);
        FFailure.clear();
        // A client must reach the display before anything starts on it: a program started on a
        // display it cannot reach gives up at once.
        if (!waitUntil([this] { return !run(QStringLiteral("xprop"), {QStringLiteral("-root")}).isEmpty(); })) {
            FFailure = QStringLiteral("no client reached %1").arg(FDisplay);
            return;
        }
        if (!windowManager) {
            FReady = true;
            return;
        }
        startManager();
    }
    // Whether `done` comes true within the patience.
    template <class TDone> static bool waitUntil(TDone done)
    {
        QDeadlineTimer deadline(kPatienceMs);
        while (!deadline.hasExpired()) {
            if (done())
                return true;
            QTest::qWait(50);
        }
        return false;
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
    // Why the desktop is not ready.
    const QString &failure() const { return FFailure; }
    // The X display's name, ":N".
    const QString &display() const { return FDisplay; }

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
    static constexpr int kPatienceMs = 30000;

    // openbox, started again when it ends or stays silent for a while: once in a long run it
    // came up on a fresh display without ever taking the screen.
    void startManager()
    {
        FManager.setProcessEnvironment(environment());
        FManager.setStandardOutputFile(QProcess::nullDevice());
        FManager.setProcessChannelMode(QProcess::SeparateChannels);
        QString said;
        for (int attempt = 0; attempt < 3 && !FReady; ++attempt) {
            if (FManager.state() != QProcess::NotRunning) {
                FManager.kill();
                FManager.waitForFinished();
            }
            FManager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
            QDeadlineTimer deadline(kPatienceMs / 2);
            while (!deadline.hasExpired() && FManager.state() != QProcess::NotRunning && !FReady) {
                FReady = run(QStringLiteral("xprop"), {QStringLiteral("-root"),
                                                       QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                             .contains("window id");
                if (!FReady)
                    QTest::qWait(50);
            }
            said += QString::fromLocal8Bit(FManager.readAllStandardError());
        }
        if (!FReady)
            FFailure = QStringLiteral("openbox did not come up on %1: %2").arg(FDisplay, said.trimmed());
    }

    QProcess FServer;
    QProcess FManager;
    QString FDisplay;
    QString FFailure;
    bool FReady = false;
};

// The program's window on a desktop, seen through the X tools as a window manager sees it.
class TProgramWindow {
public:
    explicit TProgramWindow(const TDesktop &desktop) : FDesktop(desktop) {}

    // A program built with the sanitizers, started on a busy machine, may take this long to
    // show its window.
    static constexpr int kWindowPatienceMs = 60000;

    bool find()
    {
        QDeadlineTimer deadline(kWindowPatienceMs);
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

    // The X id of the window, in decimal.
    const QString &id() const { return FId; }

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

    // A click of the left button at `spot` of the window's client area.
    void click(QPoint spot) const
    {
        FDesktop.run(QStringLiteral("xdotool"),
                     {QStringLiteral("mousemove"), QStringLiteral("--window"), FId,
                      QString::number(spot.x()), QString::number(spot.y()),
                      QStringLiteral("click"), QStringLiteral("1")});
    }

    void move(QPoint to) const
    {
        FDesktop.run(QStringLiteral("xdotool"),
                     {QStringLiteral("windowmove"), QStringLiteral("--sync"), FId,
                      QString::number(to.x()), QString::number(to.y())});
    }

    // What the whole screen shows.
    QImage screen() const { return picture(QStringLiteral("root")); }
    // What the window's client area shows.
    QImage picture() const { return picture(FId); }

private:
    QImage picture(const QString &window) const
    {
        return QImage::fromData(FDesktop.run(QStringLiteral("import"),
                                             {QStringLiteral("-window"), window,
                                              QStringLiteral("png:-")}));
    }

    const TDesktop &FDesktop;
    QString FId;
};

// Polls `condition` until it holds or `timeoutMs` have gone by.
inline bool waitFor(const std::function<bool()> &condition, int timeoutMs = 10000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(100);
    }
    return true;
}

} // namespace xdesktop
