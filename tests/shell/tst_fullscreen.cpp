// Full screen on a projector (1920 x 1080), a tablet held upright (1080 x 1920) and a touch
// laptop (1280 x 800), the three screens of the offscreen platform's configuration: F11 on
// every screen and state and back, everything inside the screen at the same proportions with
// its text whole, and both games played by touch alone.

#include "framePlayPinshu.h"
#include "uFramePinshu.h"
#include "framePlay24.h"
#include "uFrame24.h"
#include "LoginFrame.h"
#include "MainFrame.h"
#include "TApplication.h"
#include "uDM.h"
#include "ufrmMain.h"
#include "MessageBoxFrame.h"
#include "MultiColorLabel.h"
#include "SkinButton.h"
#include "SkinPageControl.h"
#include "SkinPanel.h"
#include "SkinTimer.h"
#include "tests/robust/Autoplay.h"
#include "tests/support/HeldKey.h"
#include "tests/support/TAppFixture.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QLabel>
#include <QPointingDevice>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <map>

namespace {
const QSize kSurface(359, 733);

void tap(QWidget *control) { QTest::mouseClick(control, Qt::LeftButton); }

void chooseTab(TSkinTabSheet *sheet)
{
    TSkinPageControl *pages = FrameMain->pcMain;
    const QPoint centre = pages->tabRect(pages->indexOf(sheet)).center();
    QWidget *bar = pages->childAt(centre);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->mapFrom(pages, centre));
}

TPlay24Frame *enter24()
{
    tap(FrameMain->matchMenu()->findChild<QWidget *>("btnPlay"));
    return Play24Frame;
}

TPlayPinshuFrame *enterSum()
{
    chooseTab(FrameMain->tsPingshu);
    tap(FrameMain->matchMenu()->findChild<QWidget *>("btnPlay"));
    return PlayPinshuFrame;
}

void solve24(const std::function<void(QWidget *)> &tapWith)
{
    for (int step = 0; step < 3 && Play24Frame->cards()->canplay; ++step) {
        const std::optional<autoplay::TStep> next = autoplay::nextStep24(*Play24Frame->cards());
        QVERIFY(next);
        for (QWidget *control : autoplay::stepTaps(*Play24Frame->board(), *next))
            tapWith(control);
    }
}

void solveSum(const std::function<void(QWidget *)> &tapWith)
{
    while (pinshu->canplay) {
        QWidget *card = autoplay::nextCardOfSum(*PlayPinshuFrame->board());
        QVERIFY(card);
        tapWith(card);
    }
}

// Brings the program into one of the states a child meets.
void reach(const QString &state)
{
    if (state == QLatin1String("sign-in"))
        return;
    if (state == QLatin1String("home 24rar"))
        return;
    if (state == QLatin1String("home dada")) {
        chooseTab(FrameMain->tsPingshu);
        return;
    }
    const bool sum = state.startsWith(QLatin1String("dada"));
    QWidget *screen = sum ? static_cast<QWidget *>(enterSum()) : enter24();
    if (state.endsWith(QLatin1String("answers")))
        tap(screen->findChild<QWidget *>("btnShowAnswer"));
    if (state.endsWith(QLatin1String("settings")) || state.endsWith(QLatin1String("message box")))
        tap(screen->findChild<QWidget *>("btnSetup"));
    if (state.endsWith(QLatin1String("message box")))
        tap(screen->findChild<QWidget *>("btnClearHistory"));
    if (state == QLatin1String("24rar success"))
        solve24(tap);
    if (state == QLatin1String("dada verdict"))
        solveSum(tap);
}

QScreen *screenNamed(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    qFatal("no screen %s", qPrintable(name));
}

// Every control shown on the surface, by its place there.
std::map<QWidget *, QRect> shownControls(TfrmMain &window)
{
    std::map<QWidget *, QRect> shown;
    for (QWidget *control : window.surface()->findChildren<QWidget *>()) {
        if (control->isVisible())
            shown[control] = QRect(control->mapTo(window.surface(), QPoint()), control->size());
    }
    return shown;
}

// Inside a scroll area a control may lie beyond the part in view.
bool scrolled(const QWidget *control)
{
    for (const QWidget *up = control->parentWidget(); up; up = up->parentWidget())
        if (qobject_cast<const QAbstractScrollArea *>(up))
            return true;
    return false;
}

// The texts of the control, drawn whole in its width.
void verifyTextFits(QWidget *control)
{
    QString text;
    qreal needed = 0;
    if (auto *line = qobject_cast<TMultiColorLabel *>(control)) {
        text = line->text();
        needed = line->shownWidth();
    } else if (auto *label = qobject_cast<QLabel *>(control); label && !label->wordWrap()) {
        text = label->text();
        needed = label->fontMetrics().horizontalAdvance(text);
    } else if (auto *button = qobject_cast<TSkinButton *>(control)) {
        text = button->text();
        needed = QFontMetricsF(button->look().font).horizontalAdvance(text);
    }
    QVERIFY2(needed <= control->width(),
             qPrintable(QStringLiteral("%1 \"%2\" needs %3 of %4 pixels")
                            .arg(control->objectName(), text)
                            .arg(needed)
                            .arg(control->width())));
}

// How far apart two colours are, channel by channel.
int colourDistance(QRgb a, QRgb b)
{
    return std::max({qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))});
}

// What the margins show around the surface, as the window draws them.
struct TMarginPicture {
    QImage window;  // in device pixels
    QRect surface;  // in device pixels, its edges rounded outwards
    qreal ratio;    // device pixels to one logical pixel

    // The pixels of one line (a column when `vertical`) at `at`, over `range`.
    QList<QRgb> line(bool vertical, int at, int from, int to) const
    {
        QList<QRgb> pixels;
        for (int i = from; i <= to; ++i)
            pixels.append(vertical ? window.pixel(at, i) : window.pixel(i, at));
        return pixels;
    }
};

TMarginPicture marginPicture(TfrmMain &window)
{
    QCoreApplication::processEvents(); // the margins take the surface's edges afresh
    const qreal ratio = window.devicePixelRatio();
    const QRect area = window.surface()->geometry();
    const QRectF device(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio);
    return {window.grab().toImage().convertToFormat(QImage::Format_RGB32), device.toAlignedRect(),
            ratio};
}

// No column along the surface's left and right borders (and no row along its top and bottom)
// stands out from both its neighbours over a stretch: a line of the window's grey, or a device
// pixel shared with what lies beneath, would. (A shape's curved edge crossing the border stands
// out for a pixel or two.)
void verifyNoSeam(const TMarginPicture &picture)
{
    constexpr int kLine = 8;
    const QRect s = picture.surface;
    const QImage &image = picture.window;
    const auto spike = [](QRgb before, QRgb at, QRgb after) {
        return colourDistance(before, after) <= 3 && colourDistance(at, before) > 3
               && colourDistance(at, after) > 3;
    };
    const auto verifyLines = [&](bool vertical, int border) {
        const int across = vertical ? image.width() : image.height();
        for (int at = std::max(1, border - 4); at <= std::min(across - 2, border + 4); ++at) {
            int run = 0;
            for (int along = vertical ? s.top() : s.left(); along <= (vertical ? s.bottom() : s.right()); ++along) {
                const auto pixel = [&](int offset) {
                    return vertical ? image.pixel(at + offset, along) : image.pixel(along, at + offset);
                };
                run = spike(pixel(-1), pixel(0), pixel(1)) ? run + 1 : 0;
                QVERIFY2(run < kLine, qPrintable(QStringLiteral("a seam through %1 at %2")
                                                     .arg(at).arg(along)));
            }
        }
    };
    for (int border : {s.left(), s.right()})
        verifyLines(true, border);
    for (int border : {s.top(), s.bottom()})
        verifyLines(false, border);
}

// The margins beside each border of the surface: which line of the window they lie along.
struct TMarginSide {
    bool vertical; // beside a vertical border: the margin's lines are columns
    int middle;    // halfway out
    int edge;      // the surface's line a little inside
    int outside;   // the margin's line next to the surface
};

QList<TMarginSide> marginSides(const TMarginPicture &picture)
{
    const QRect s = picture.surface;
    // The margins continue the surface's third line from each border.
    const int inside = int(2.5 * picture.ratio);
    QList<TMarginSide> sides;
    if (s.left() >= 16) {
        sides.append({true, s.left() / 2, s.left() + inside, s.left() - 3});
        sides.append({true, (s.right() + picture.window.width()) / 2, s.right() - inside, s.right() + 3});
    }
    if (s.top() >= 16) {
        sides.append({false, s.top() / 2, s.top() + inside, s.top() - 3});
        sides.append({false, (s.bottom() + picture.window.height()) / 2, s.bottom() - inside, s.bottom() + 3});
    }
    return sides;
}

// Row by row (column by column above and below), the margin beside the surface has the colour
// of the surface's line just inside: an edge that crosses the border (a band's, the ground's)
// goes on at the same height, with no step.
void verifyMarginsContinueTheEdges(const TMarginPicture &picture)
{
    for (const TMarginSide &side : marginSides(picture)) {
        const int from = side.vertical ? picture.surface.top() : picture.surface.left();
        const int to = side.vertical ? picture.surface.bottom() : picture.surface.right();
        const QList<QRgb> edge = picture.line(side.vertical, side.edge, from, to);
        const QList<QRgb> outside = picture.line(side.vertical, side.outside, from, to);
        for (qsizetype i = 0; i < edge.size(); ++i)
            QVERIFY2(colourDistance(edge[i], outside[i]) <= 3,
                     qPrintable(QStringLiteral("margin %1 beside the surface's %2 at %3")
                                    .arg(outside[i], 6, 16).arg(edge[i], 6, 16).arg(from + i)));
    }
}

// Halfway out, over the surface's rows `from` to `to` (logical), the side margins change colour
// only gently: no shape of a background reaches its sides to be stretched into a hard band.
void verifyMarginsCalm(const TMarginPicture &picture, int from, int to)
{
    const QList<TMarginSide> sides = marginSides(picture);
    QVERIFY(!sides.isEmpty() && sides.first().vertical);
    for (const TMarginSide &side : sides) {
        const int top = picture.surface.top() + qRound(from * picture.ratio);
        const QList<QRgb> middle = picture.line(true, side.middle, top,
                                                picture.surface.top() + qRound(to * picture.ratio));
        for (qsizetype i = 1; i < middle.size(); ++i) {
            const int step = colourDistance(middle[i - 1], middle[i]);
            QVERIFY2(step <= 3, qPrintable(QStringLiteral("a step of %1 at %2 along the margin at %3")
                                               .arg(step).arg(top + i).arg(side.middle)));
        }
    }
}

void pressF11(TfrmMain &window) { QTest::keyClick(&window, Qt::Key_F11); }

// The sign-in screen moves on by itself half a second after it appeared; the tests that stay on
// it wait on the event loop (for the platform's full screen) longer than that.
void stopSignInTimer() { FrameLogin->Timer1->setEnabled(false); }
} // namespace

class tst_FullScreen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyStateFitsFullScreenAndComesBack_data();
    void everyStateFitsFullScreenAndComesBack();
    void startingFullScreenLaysOutTheSurfaceAsTheWindow();
    void theSuccessVeilCoversTheMarginsWhileItShows();
    void backgroundsStayCalmInTheMargins_data();
    void backgroundsStayCalmInTheMargins();
    void escapeGoesBackButStaysFullScreen();
    void heldF11SwitchesOnce_data();
    void heldF11SwitchesOnce();
    void assistiveTechnologyFindsControlsWhereTheyAreDrawn();
    void aHandPlayedByTouchCountsEachTapOnce_data();
    void aHandPlayedByTouchCountsEachTapOnce();
};

void tst_FullScreen::initTestCase()
{
    QCOMPARE(QGuiApplication::screens().size(), 3);
}

void tst_FullScreen::everyStateFitsFullScreenAndComesBack_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("screen");
    const char *states[] = {"sign-in",       "home 24rar",        "home dada",
                            "24rar answers", "dada answers",      "24rar settings",
                            "dada settings", "24rar message box", "24rar success",
                            "dada verdict",  "dada board"};
    for (const char *screen : {"wide", "tall", "laptop"})
        for (const char *state : states)
            QTest::addRow("%s on %s", state, screen) << QString::fromLatin1(state)
                                                   << QString::fromLatin1(screen);
}

void tst_FullScreen::everyStateFitsFullScreenAndComesBack()
{
    QFETCH(QString, state);
    QFETCH(QString, screen);
    TAppFixture app(/*signIn=*/state != QLatin1String("sign-in"));
    stopSignInTimer();
    TfrmMain &window = app.window();
    QScreen *target = screenNamed(screen);
    window.windowHandle()->setScreen(target);
    window.move(target->geometry().topLeft() + QPoint(40, 30));
    reach(state);
    QCoreApplication::processEvents(); // scroll areas settle their bars
    QWidget *current = window.currentFrame();
    const qsizetype steps = window.frameHistory().size();
    const QRect placed = window.geometry();
    const std::map<QWidget *, QRect> before = shownControls(window);

    pressF11(window);
    QVERIFY(window.fullScreenMode());
    QTRY_COMPARE(window.geometry(), target->geometry()); // the platform answers later
    // The surface fills the screen's height or width at one ratio for both directions.
    const qreal ratio = window.devicePixelRatio();
    const QSizeF device = QSizeF(kSurface) * ratio;
    const QSizeF pixels = QSizeF(target->geometry().size()) * ratio;
    QVERIFY(device.width() <= pixels.width() + 1 && device.height() <= pixels.height() + 1);
    QVERIFY(qAbs(device.width() - pixels.width()) <= 1 || qAbs(device.height() - pixels.height()) <= 1);
    const QRect surface = window.surface()->geometry();
    QCOMPARE(surface.size(), kSurface);
    // Centred, give or take the few pixels that bring its border onto whole device pixels.
    QVERIFY(qAbs(surface.center().x() - window.rect().center().x()) <= 4);
    QVERIFY(qAbs(surface.center().y() - window.rect().center().y()) <= 4);
    const qreal left = surface.left() * ratio;
    QVERIFY2(qAbs(left - qRound(left)) < 0.1, qPrintable(QString::number(left)));

    // The same screen in the same state, every control where it was on the surface.
    QCOMPARE(window.currentFrame(), current);
    QCOMPARE(window.frameHistory().size(), steps);
    QCOMPARE(shownControls(window), before);
    for (const auto &[control, place] : before) {
        if (!scrolled(control)) {
            const QRect onScreen(control->mapToGlobal(QPoint()), control->size());
            QVERIFY2(target->geometry().contains(onScreen), qPrintable(control->objectName()));
        }
        verifyTextFits(control);
    }
    const TMarginPicture picture = marginPicture(window);
    verifyNoSeam(picture);
    verifyMarginsContinueTheEdges(picture);

    pressF11(window);
    QVERIFY(!window.fullScreenMode());
    QTRY_COMPARE(window.geometry(), placed);
    QCOMPARE(window.devicePixelRatio(), 1.0);
    QCOMPARE(window.currentFrame(), current);
    QCOMPARE(shownControls(window), before);
}

// Screens made in full screen are laid out for the surface, not for the wide window.
void tst_FullScreen::startingFullScreenLaysOutTheSurfaceAsTheWindow()
{
    const auto named = [](TfrmMain &window) {
        std::map<QString, QRect> places;
        for (const auto &[control, place] : shownControls(window))
            if (!control->objectName().isEmpty())
                places[control->objectName()] = place;
        return places;
    };
    std::map<QString, QRect> inWindow;
    {
        TAppFixture app;
        inWindow = named(app.window());
    }
    TAppFixture app(/*signIn=*/false);
    stopSignInTimer();
    app.window().setFullScreenMode(true);
    QTRY_VERIFY(app.window().width() > kSurface.width());
    FrameLogin->btnLoginClick();
    QCOMPARE(named(app.window()), inWindow);
}

// The success picture appears over a screen already in full screen, and goes again.
void tst_FullScreen::theSuccessVeilCoversTheMarginsWhileItShows()
{
    TAppFixture app;
    TfrmMain &window = app.window();
    window.windowHandle()->setScreen(screenNamed(QStringLiteral("wide")));
    enter24();
    window.setFullScreenMode(true);
    QTRY_VERIFY(window.width() > kSurface.width());
    const auto toolbarMargin = [&window] {
        const TMarginPicture picture = marginPicture(window);
        return picture.window.pixel(picture.surface.left() / 2, picture.surface.top() + 8);
    };
    const QRgb plain = toolbarMargin();

    solve24(tap);
    QVERIFY(Play24Frame->pnlOK->isVisible());
    verifyMarginsContinueTheEdges(marginPicture(window));
    QVERIFY(colourDistance(toolbarMargin(), plain) > 40);

    tap(Play24Frame->pnlOK);
    QVERIFY(Play24Frame->pnlOK->isHidden());
    QCOMPARE(toolbarMargin(), plain);
}

void tst_FullScreen::backgroundsStayCalmInTheMargins_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    // The rows where only the background meets the sides: below the practice screens' top band
    // and above the bottom of their background; the home sky between the menu's band and the
    // hills.
    const struct {
        const char *state;
        int from, to;
    } rows[] = {{"24rar answers", 270, 600}, {"dada board", 270, 600}, {"home dada", 125, 540}};
    for (const char *screen : {"wide", "laptop"})
        for (const auto &row : rows)
            QTest::addRow("%s on %s", row.state, screen)
                << QString::fromLatin1(row.state) << QString::fromLatin1(screen) << row.from
                << row.to;
}

void tst_FullScreen::backgroundsStayCalmInTheMargins()
{
    QFETCH(QString, state);
    QFETCH(QString, screen);
    QFETCH(int, from);
    QFETCH(int, to);
    TAppFixture app;
    TfrmMain &window = app.window();
    window.windowHandle()->setScreen(screenNamed(screen));
    reach(state);
    window.setFullScreenMode(true);
    QTRY_VERIFY(window.width() > kSurface.width());
    verifyMarginsCalm(marginPicture(window), from, to);
}

void tst_FullScreen::escapeGoesBackButStaysFullScreen()
{
    TAppFixture app;
    TPlay24Frame *practice = enter24();
    app.window().setFullScreenMode(true);
    QTest::keyClick(&app.window(), Qt::Key_Escape);
    QCOMPARE(app.window().currentFrame(), FrameMain.data());
    QVERIFY(practice->isHidden());
    QTest::keyClick(&app.window(), Qt::Key_Escape);
    QVERIFY(app.window().fullScreenMode());
    QVERIFY(app.window().isFullScreen());
}

void tst_FullScreen::heldF11SwitchesOnce_data()
{
    heldkey::addRows();
}

void tst_FullScreen::heldF11SwitchesOnce()
{
    QFETCH(bool, firstRepeatUnmarked);
    TAppFixture app;
    heldkey::hold(&app.window(), Qt::Key_F11, firstRepeatUnmarked);
    QVERIFY(app.window().fullScreenMode());

    heldkey::tapAfterHold(&app.window(), Qt::Key_F11); // a new press switches back
    QVERIFY(!app.window().fullScreenMode());
}

// The screen reader's bridge passes the rectangles on as they are; it and the tools behind it
// (magnifier, pointer) count in the screen's pixels.
void tst_FullScreen::assistiveTechnologyFindsControlsWhereTheyAreDrawn()
{
    TAppFixture app;
    TfrmMain &window = app.window();
    QScreen *target = screenNamed(QStringLiteral("wide"));
    window.windowHandle()->setScreen(target);
    window.setFullScreenMode(true);
    QTRY_COMPARE(window.geometry(), target->geometry());
    const qreal ratio = window.devicePixelRatio();
    QVERIFY(ratio > 1.4);
    const auto verifyDrawnAt = [ratio](QAccessibleInterface *face, const QRect &drawn) {
        const QRect pixels = face->rect();
        const QRectF expected(QPointF(drawn.topLeft()) * ratio, QSizeF(drawn.size()) * ratio);
        QVERIFY2(qAbs(pixels.left() - expected.left()) <= 1 && qAbs(pixels.top() - expected.top()) <= 1
                     && qAbs(pixels.width() - expected.width()) <= 1
                     && qAbs(pixels.height() - expected.height()) <= 1,
                 qPrintable(QStringLiteral("%1 reported at %2,%3 %4x%5").arg(face->text(QAccessible::Name))
                                .arg(pixels.x()).arg(pixels.y()).arg(pixels.width()).arg(pixels.height())));
    };

    TSkinPageControl *pages = FrameMain->pcMain;
    const QRect tabArea = pages->tabRect(pages->indexOf(FrameMain->tsPingshu));
    QWidget *bar = pages->childAt(tabArea.center());
    QAccessibleInterface *tab = QAccessible::queryAccessibleInterface(bar)->child(pages->indexOf(FrameMain->tsPingshu));
    verifyDrawnAt(tab, QRect(pages->mapToGlobal(tabArea.topLeft()), tabArea.size()));

    QWidget *play = FrameMain->matchMenu()->findChild<QWidget *>("btnPlay");
    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(play);
    verifyDrawnAt(button, QRect(play->mapToGlobal(QPoint()), play->size()));

    // A look-up by point from the window, as the screen reader's pointer review does, ends on
    // the button; pressing it there opens the game.
    const QPoint centre = button->rect().center();
    QAccessibleInterface *found = QAccessible::queryAccessibleInterface(&window);
    while (QAccessibleInterface *deeper = found->childAt(centre.x(), centre.y()))
        found = deeper;
    QCOMPARE(found->object(), play);
    found->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(window.currentFrame(), Play24Frame.data());
}

void tst_FullScreen::aHandPlayedByTouchCountsEachTapOnce_data()
{
    QTest::addColumn<bool>("sumGame");
    QTest::newRow("24rar") << false;
    QTest::newRow("dada") << true;
}

// A tap is a touch press and release; the mouse press Qt makes of it must not act a second time.
void tst_FullScreen::aHandPlayedByTouchCountsEachTapOnce()
{
    QFETCH(bool, sumGame);
    TAppFixture app;
    TfrmMain &window = app.window();
    window.windowHandle()->setScreen(screenNamed(QStringLiteral("laptop")));
    window.setFullScreenMode(true);
    QTRY_VERIFY(window.width() > kSurface.width());
    static QPointingDevice *finger = QTest::createTouchDevice();
    int taps = 0;
    const auto touchAt = [&](QWidget *control, QPoint spot) {
        const QPoint at = control->mapTo(&window, spot);
        QTest::touchEvent(&window, finger).press(0, at, &window);
        QTest::touchEvent(&window, finger).release(0, at, &window);
        ++taps;
    };
    const auto touch = [&](QWidget *control) { touchAt(control, control->rect().center()); };

    // A tab, a menu button, the cards and operators of one hand, then a new hand.
    TSkinTabSheet *tab = sumGame ? FrameMain->tsPingshu : FrameMain->ts24;
    TSkinPageControl *pages = FrameMain->pcMain;
    const QPoint tabCentre = pages->tabRect(pages->indexOf(tab)).center();
    QWidget *bar = pages->childAt(tabCentre);
    touchAt(bar, bar->mapFrom(pages, tabCentre));
    QCOMPARE(pages->activePage(), tab);
    const int steps = int(window.frameHistory().size());
    touch(FrameMain->matchMenu()->findChild<QWidget *>("btnPlay"));
    QCOMPARE(int(window.frameHistory().size()), steps + 1);
    THistory24 &record = sumGame ? *historyPs : *history24;
    QCOMPARE(record.count, 1);
    if (sumGame) {
        solveSum(touch);
        emit PlayPinshuFrame->board()->TimerShowResult->timeout();
        QCOMPARE(historyPs->right, 1);
        touch(PlayPinshuFrame->btnPlayNew);
    } else {
        solve24(touch);
        QVERIFY(Play24Frame->pnlOK->isVisible());
        QCOMPARE(history24->right, 1);
        touch(Play24Frame->pnlOK); // the success card covers the screen until tapped away
        QVERIFY(Play24Frame->pnlOK->isHidden());
        touch(Play24Frame->btnPlayNew);
    }
    QVERIFY(taps >= 5);
    QCOMPARE(record.count, 2);
    QCOMPARE(record.right, 1);
}

int main(int argc, char **argv)
{
    TApplication app(argc, argv);
    tst_FullScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fullscreen.moc"
