// The day record as a family meets it: the real program on an X server of its own, under
// openbox. The child taps 自己练习, 换 牌 twice and 提示; then the program ends as a desktop ends
// it: the window closed through the window manager, or SIGTERM as at a logout. It exits
// cleanly, and Config.ini beside it holds the day: the three hands dealt (the first on arrival)
// and the hint, and the hand of the hint on the review list. Started again on the same store, it comes up and adds its visit's hand to the
// same day.

#include "TPracticeDays.h"
#include "TReviewList.h"
#include "XDesktop.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <functional>
#include <memory>

#include <xcb/xcb.h>

using namespace xdesktop;

namespace {
const QSize kSurface(359, 733);
// Spots and areas of the window's client area.
const QPoint kPracticeAlone(47, 378); // the icon of 自己练习 on the home screen
const QPoint kChosenTab(20, 697);     // the chosen tab of the home screen's tab bar
const QPoint kNewHand(69, 187);       // 换 牌
const QPoint kHint(221, 188);         // 提示
const QRect kDealtCount(16, 134, 96, 22); // 已做题数 and its number
const QRect kGuideLine(40, 460, 280, 24); // where the board writes a hint
const QRect kSeconds(230, 125, 129, 35);  // the seconds, which change by themselves
constexpr int kPatienceMs = 60000;        // for anything the program does on a busy machine

bool isBlue(QRgb colour) { return qBlue(colour) > qRed(colour) + 80; }
bool isGreen(QRgb colour)
{
    return qGreen(colour) > qRed(colour) + 60 && qGreen(colour) > qBlue(colour) + 60;
}

// The window's picture once it stands still (no screen sliding): two pictures a moment apart
// alike, the seconds left out. Null when it does not settle.
QImage stillPicture(const TProgramWindow &window)
{
    const auto take = [&window] {
        QImage picture = window.picture().convertToFormat(QImage::Format_RGB32);
        const QRect seconds = kSeconds.intersected(picture.rect());
        for (int y = seconds.top(); y <= seconds.bottom(); ++y)
            for (int x = seconds.left(); x <= seconds.right(); ++x)
                picture.setPixel(x, y, qRgb(0, 0, 0));
        return picture;
    };
    QImage last = take();
    QDeadlineTimer deadline(kPatienceMs);
    while (!deadline.hasExpired()) {
        QTest::qWait(300);
        const QImage next = take();
        if (!next.isNull() && next == last)
            return next;
        last = next;
    }
    return {};
}

// Waits until the window stands still showing what `shows` looks for.
bool waitForScreen(const TProgramWindow &window, const std::function<bool(const QImage &)> &shows)
{
    return waitFor(
        [&] {
            const QImage picture = stillPicture(window);
            return !picture.isNull() && picture.size() == kSurface && shows(picture);
        },
        kPatienceMs);
}

bool homeScreen(const QImage &picture)
{
    return isBlue(picture.pixel(kPracticeAlone)) && isBlue(picture.pixel(kChosenTab));
}

bool practiceScreen(const QImage &picture) { return isGreen(picture.pixel(kNewHand)); }

// Clicks `spot` and waits until `area` shows something else.
bool clickAndSee(const TProgramWindow &window, QPoint spot, const QRect &area)
{
    const QImage before = window.picture().copy(area);
    window.click(spot);
    return waitFor([&] { return window.picture().copy(area) != before; }, kPatienceMs);
}

// Asks the window manager to close `window`, as a taskbar's close button does
// (_NET_CLOSE_WINDOW); the manager passes it on to the program (WM_DELETE_WINDOW).
bool closeThroughWindowManager(const QString &display, xcb_window_t window)
{
    xcb_connection_t *connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> closer(connection,
                                                                              xcb_disconnect);
    if (xcb_connection_has_error(connection))
        return false;
    const char name[] = "_NET_CLOSE_WINDOW";
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name),
                              nullptr),
        std::free);
    if (!atom)
        return false;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom->atom;
    message.data.data32[0] = XCB_CURRENT_TIME;
    message.data.data32[1] = 2; // asked by a pager or a taskbar, as the user's
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // Checked, so the server has passed it on before the connection goes.
    const xcb_void_cookie_t sent = xcb_send_event_checked(
        connection, 0, root,
        XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char *>(&message));
    const std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(
        xcb_request_check(connection, sent), std::free);
    return !error;
}

TDayTotals daysOf24(const QString &config)
{
    return addedUp(readPracticeDays(config.toStdString(), TPracticeGame::Points24));
}

// Starts the program copied into `folder`, finds its window, waits for the home screen (the
// sign-in screen moves on by itself) and enters the 24-point practice screen: 自己练习, then the
// screen stands with its first hand.
void startInPractice(QProcess &tallyo, TProgramWindow &window, const TDesktop &desktop,
                     const QTemporaryDir &folder)
{
    QProcessEnvironment env = desktop.environment();
    env.insert(QStringLiteral("HOME"), folder.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.path()); // private, as a session's is
    tallyo.setProcessEnvironment(env);
    tallyo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    tallyo.start(folder.filePath(QStringLiteral("tallyo")), {});
    QVERIFY(tallyo.waitForStarted());
    QVERIFY(window.find());
    QVERIFY2(waitForScreen(window, homeScreen), "no home screen");
    QCOMPARE(window.geometry().size(), kSurface);
    window.click(kPracticeAlone);
    QVERIFY2(waitForScreen(window, practiceScreen), "no practice screen");
}

// Ends the program as `ending` says; it exits cleanly.
void end(QProcess &tallyo, const TDesktop &desktop, const TProgramWindow &window,
         const QString &ending)
{
    if (ending == QLatin1String("SIGTERM"))
        tallyo.terminate();
    else
        QVERIFY(closeThroughWindowManager(desktop.display(), window.id().toUInt()));
    QVERIFY(tallyo.waitForFinished(kPatienceMs));
    QCOMPARE(tallyo.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tallyo.exitCode(), 0);
}
} // namespace

class tst_DayRecordDesktop : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void endingKeepsTheDay_data();
    void endingKeepsTheDay();

private:
    QString FProgram;
};

void tst_DayRecordDesktop::initTestCase()
{
    for (const char *tool : {"Xvfb", "openbox", "xdotool", "xprop", "xwininfo", "import"}) {
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            QSKIP(qPrintable(QStringLiteral("%1 is missing: scripts/setup.sh installs it").arg(QLatin1String(tool))));
    }
    FProgram = QStringLiteral(TALLYO_PROGRAM);
    QVERIFY(QFileInfo(FProgram).isExecutable());
}

void tst_DayRecordDesktop::endingKeepsTheDay_data()
{
    QTest::addColumn<QString>("ending");
    QTest::newRow("window closed by the window manager") << QStringLiteral("window manager");
    QTest::newRow("SIGTERM, as at a logout") << QStringLiteral("SIGTERM");
}

void tst_DayRecordDesktop::endingKeepsTheDay()
{
    QFETCH(QString, ending);
    TDesktop desktop(QSize(800, 1000), true);
    QVERIFY2(desktop.ready(), qPrintable(desktop.failure()));
    // A copy of the program in a folder of its own keeps its store there.
    QTemporaryDir folder;
    QVERIFY(QFile::copy(FProgram, folder.filePath(QStringLiteral("tallyo"))));
    const QString config = folder.filePath(QStringLiteral("Config.ini"));

    {
        QProcess tallyo;
        TProgramWindow window(desktop);
        QElapsedTimer running;
        running.start();
        startInPractice(tallyo, window, desktop, folder);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(clickAndSee(window, kNewHand, kDealtCount), "换 牌 dealt nothing");
        QVERIFY2(clickAndSee(window, kNewHand, kDealtCount), "换 牌 dealt nothing");
        QVERIFY2(clickAndSee(window, kHint, kGuideLine), "提示 showed nothing");
        end(tallyo, desktop, window, ending);
        if (QTest::currentTestFailed())
            return;
        const TDayTotals day = daysOf24(config);
        QCOMPARE(day.dealt, 3);
        QCOMPARE(day.solved, 0);
        QCOMPARE(day.hints, 1);
        // The hand the hint was shown on, left as the program ended, is on the review list; the
        // two dealt and left untouched are not.
        const TReviewList review =
            readReviewList(config.toStdString(), TPracticeGame::Points24,
                           [](std::string_view key) { return !key.empty(); });
        QCOMPARE(review.hands.size(), size_t(1));
        const qint64 ranMs = running.elapsed();
        QVERIFY2(day.seconds <= ranMs / 1000 + 1,
                 qPrintable(QStringLiteral("%1 seconds in %2 ms").arg(day.seconds).arg(ranMs)));
    }
    const TDayTotals before = daysOf24(config);

    // Again on the same store: it comes up and its visit's first hand joins the day.
    QProcess tallyo;
    TProgramWindow window(desktop);
    startInPractice(tallyo, window, desktop, folder);
    if (QTest::currentTestFailed())
        return;
    end(tallyo, desktop, window, ending);
    if (QTest::currentTestFailed())
        return;
    const TDayTotals day = daysOf24(config);
    QCOMPARE(day.dealt, before.dealt + 1);
    QCOMPARE(day.solved, 0);
    QCOMPARE(day.hints, before.hints);
}

QTEST_GUILESS_MAIN(tst_DayRecordDesktop)

#include "tst_dayrecord_desktop.moc"
