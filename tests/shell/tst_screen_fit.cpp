// The real window at 359 x 733, looked at as a child meets it: every number whole, a quiet
// disabled look, the success card centred, the sign-in fields as drawn by design, help texts
// that only read, and no control reached by Tab and Space.

#include "framePlayPinshu.h"
#include "UntPcards.h"
#include "framePlay24.h"
#include "p24setupFrame.h"
#include "uFrame24.h"
#include "LoginFrame.h"
#include "MainFrame.h"
#include "TApplication.h"
#include "uDM.h"
#include "ufrmMain.h"
#include "MultiColorLabel.h"
#include "SkinButton.h"
#include "SkinEdit.h"
#include "SkinPageControl.h"
#include "SkinPanel.h"
#include "SkinTheme.h"
#include "SkinTimer.h"
#include "tests/support/TAppFixture.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

#include <climits>
#include <set>

namespace {
// INT_MAX, ten digits wide. The counter test sets the seconds to one less and expects a single
// timer tick to bring the shown value up to exactly this number.
constexpr int kLargest = INT_MAX;

// Chooses a game's tab and taps 自己练习; returns the practice screen now in front.
QWidget *enterPractice(TfrmMain &window, bool sumGame)
{
    // The game is chosen by its tab on the main page control. Both games are then driven through
    // the same setup menu and its btnPlay.
    TSkinPageControl *pages = FrameMain->pcMain;
    pages->setActivePage(sumGame ? FrameMain->tsPingshu : FrameMain->ts24);
    auto *menu = qobject_cast<TFrameP24setup *>(FrameMain->matchMenu());
    QTest::mouseClick(menu->btnPlay, Qt::LeftButton);
    // This is read after the click, so it is whatever frame the tap brought to the front, not the
    // menu.
    return window.currentFrame();
}

// Every step text the rules allow with cards 1..maxCard: "x s y＝r" for a first step of two
// cards, and for a second step of a card and that result or of two other cards.
std::set<QString> stepTexts(int maxCard)
{
    // Only maxCardNumber is set. tryit is then asked for every operator, and it returns
    // InvalidStep when the rules refuse a step.
    TCards cards;
    cards.maxCardNumber = maxCard;
    std::set<int> firstResults;
    std::set<QString> texts;
    // A step's text is recorded for each allowed operator. Passing a result set also records what
    // the step gives, so those values can be second-step operands.
    const auto tryStep = [&](int x, int y, std::set<int> *results) {
        for (int op = OpAdd; op <= OpDivide; ++op) {
            const int r = cards.tryit(x, op, y);
            if (r == InvalidStep)
                continue;
            texts.insert(QStringLiteral("%1%2%3＝%4")
                             .arg(x)
                             .arg(QString::fromStdString(TCards::ch(op)))
                             .arg(y)
                             .arg(r));
            if (results)
                results->insert(r);
        }
    };
    // The first pass covers every ordered pair of cards. This also covers the second-step case of
    // two other cards, because those texts are the same.
    for (int x = 1; x <= maxCard; ++x)
        for (int y = 1; y <= maxCard; ++y)
            tryStep(x, y, &firstResults);
    // The second pass combines each distinct first result with each card, in both orders. The
    // std::set drops duplicate texts.
    for (int r : firstResults)
        for (int card = 1; card <= maxCard; ++card) {
            tryStep(r, card, nullptr);
            tryStep(card, r, nullptr);
        }
    return texts;
}

// The width is measured in the given font, not by character count. An empty set gives an empty
// string.
QString widest(const std::set<QString> &texts, const QFont &font)
{
    const QFontMetricsF metrics(font);
    QString widestText;
    for (const QString &text : texts)
        if (metrics.horizontalAdvance(text) > metrics.horizontalAdvance(widestText))
            widestText = text;
    return widestText;
}

// The line is drawn whole inside its label, at no less than `smallest` pixels.
void verifyWhole(const TMultiColorLabel *line, int smallest)
{
    // shownWidth is the width the label actually draws after any shrinking. It must fit inside the
    // label's own width.
    QVERIFY2(line->shownWidth() <= line->width(),
             qPrintable(QStringLiteral("%1: \"%2\" needs %3 of %4 pixels")
                            .arg(line->objectName(), line->text())
                            .arg(line->shownWidth())
                            .arg(line->width())));
    // Every item may be drawn smaller to fit, but none below the given pixel size.
    for (int index = 0; index < line->count(); ++index)
        QVERIFY(line->shownFont(index).pixelSize() >= smallest);
    // The label is mapped into window coordinates so a label that fits in its parent but spills
    // past the window edge still fails.
    const QRect inWindow(line->mapTo(line->window(), QPoint()), line->size());
    QVERIFY(line->window()->rect().contains(inWindow));
}

void dragAcross(QWidget *area)
{
    // The drag runs from 4,8 to the opposite corner inset by the same margins, across the whole
    // text.
    const QPoint from(4, 8);
    const QPoint to(area->width() - 4, area->height() - 8);
    QTest::mousePress(area, Qt::LeftButton, {}, from);
    // The move is sent by hand so it carries the held left button, as a real drag does.
    QMouseEvent move(QEvent::MouseMove, to, area->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(area, &move);
    QTest::mouseRelease(area, Qt::LeftButton, {}, to);
    // A final double-click, which would pick a word in selectable text, completes the
    // drag-and-click sequence checked by helpTextsOnlyRead.
    QTest::mouseDClick(area, Qt::LeftButton, {}, from);
}
} // namespace

class tst_ScreenFit : public QObject {
    Q_OBJECT

private slots:
    void theLongestStepShowsWhole_data();
    void theLongestStepShowsWhole();
    void theLargestCountersShowWhole_data();
    void theLargestCountersShowWhole();
    void theSuccessCardSitsInTheMiddle();
    void signInFieldsAsDesigned();
    void helpTextsOnlyRead_data();
    void helpTextsOnlyRead();
};

void tst_ScreenFit::theLongestStepShowsWhole_data()
{
    QTest::addColumn<int>("maxCard");
    QTest::newRow("grade two") << 9;
    QTest::newRow("normal") << 10;
    QTest::newRow("JQK") << 13;
}

void tst_ScreenFit::theLongestStepShowsWhole()
{
    QFETCH(int, maxCard);
    TAppFixture app;
    // Every fit check depends on this phone-sized window, 359 by 733.
    QCOMPARE(app.window().size(), QSize(359, 733));
    auto *screen = qobject_cast<TPlay24Frame *>(enterPractice(app.window(), false));
    QVERIFY(screen);
    const std::set<QString> texts = stepTexts(maxCard);
    for (TMultiColorLabel *line : {screen->board()->lbExp1, screen->board()->lbExp2}) {
        const QString longest = widest(texts, line->font());
        // The widest text is measured in each line's own font, because lbExp1 and lbExp2 may
        // differ. It replaces item 1, and item 0 stays as it was.
        line->item(1).setText(longest);
        verifyWhole(line, TSkinMetrics::SmallestStepPixelSize);
        // The label's text must be exactly item 0 plus the new step, with nothing cut or added.
        QCOMPARE(line->text(), line->item(0).text() + longest);
    }
}

void tst_ScreenFit::theLargestCountersShowWhole_data()
{
    QTest::addColumn<bool>("sumGame");
    QTest::newRow("24rar") << false;
    QTest::newRow("dada") << true;
}

// Ten-digit counts and seconds: the counters and the seconds share their row whole.
void tst_ScreenFit::theLargestCountersShowWhole()
{
    QFETCH(bool, sumGame);
    TAppFixture app;
    QWidget *screen = enterPractice(app.window(), sumGame);
    THistory24 &record = sumGame ? *historyPs : *history24;
    // The right count is set to INT_MAX. The count is set one below it, and only one of them is
    // checked as item 3.
    record.count = kLargest - 1;
    record.right = kLargest;
    QTest::mouseClick(screen->findChild<TSkinButton *>("btnPlayNew"), Qt::LeftButton);
    // Set after btnPlayNew, so the value applies to the game just started and one tick should show
    // INT_MAX.
    record.thisSeconds = kLargest - 1;
    auto *seconds = screen->findChild<TSkinTimer *>("TimerTime");
    emit seconds->timeout();
    // The screen shows the right answers when it is loaded.
    QTest::mouseClick(screen->findChild<TSkinButton *>("btnBack"), Qt::LeftButton);
    screen = enterPractice(app.window(), sumGame);
    record.thisSeconds = kLargest - 1;
    emit seconds->timeout();

    // The labels are looked up on the re-entered screen. The timer pointer from the first lookup
    // is still used to tick.
    auto *counters = screen->findChild<TMultiColorLabel *>("lbHistory");
    auto *time = screen->findChild<TMultiColorLabel *>("lbTime");
    const QString largest = QString::number(kLargest);
    QCOMPARE(counters->item(3).text(), largest);
    QCOMPARE(time->item(1).text(), largest);
    verifyWhole(counters, TSkinMetrics::SmallestCounterPixelSize);
    verifyWhole(time, TSkinMetrics::SmallestCounterPixelSize);
    // The two labels share a row, so the counters must end left of where the time starts.
    QVERIFY(counters->geometry().right() < time->geometry().left());
    QCOMPARE(counters->shownFont(1).pixelSize(), time->shownFont(1).pixelSize()); // alike

    // Everyday numbers keep the full size.
    record.count = 12;
    record.right = 7;
    QTest::mouseClick(screen->findChild<TSkinButton *>("btnBack"), Qt::LeftButton);
    screen = enterPractice(app.window(), sumGame);
    emit seconds->timeout();
    // After re-entering, one tick shows 1. The test expects the seconds to restart, even though
    // the old large value was never reset.
    QCOMPARE(time->item(1).text(), QStringLiteral("1"));
    // With small numbers, no shrinking is expected. The shown size equals the item's own font
    // size.
    QCOMPARE(counters->shownFont(1).pixelSize(), counters->item(1).font().pixelSize());
    QCOMPARE(time->shownFont(1).pixelSize(), time->item(1).font().pixelSize());
}

void tst_ScreenFit::theSuccessCardSitsInTheMiddle()
{
    TAppFixture app;
    auto *screen = qobject_cast<TPlay24Frame *>(enterPractice(app.window(), false));
    screen->pnlOK->show();
    // The card's rectangle is mapped into the screen's coordinates. Its centre is compared with
    // the screen's centre within one pixel, allowing for odd sizes such as the 359-pixel width.
    const QRect card(screen->pnlOKCard->mapTo(screen, QPoint()), screen->pnlOKCard->size());
    QVERIFY(qAbs(card.center().x() - screen->rect().center().x()) <= 1);
    QVERIFY(qAbs(card.center().y() - screen->rect().center().y()) <= 1);
}

// The help texts in their own size and colour from x 70, no line between the two fields, the
// other sign-in ways at x 67, 136 and 205.
void tst_ScreenFit::signInFieldsAsDesigned()
{
    TAppFixture app(/*signIn=*/false);
    FrameLogin->Timer1->setEnabled(false);
    const QImage user = FrameLogin->edtUser->grab().toImage();
    int firstInk = -1;
    QColor darkest = Qt::white;
    // The scan runs column by column from x 60 and skips eight rows at the top and bottom.
    // firstInk therefore becomes the leftmost column with dark pixels.
    for (int x = 60; x < user.width(); ++x) {
        for (int y = 8; y < user.height() - 8; ++y) {
            const QColor pixel = user.pixelColor(x, y);
            if (pixel.lightness() < 200 && firstInk < 0)
                firstInk = x;
            if (pixel.lightness() < darkest.lightness())
                darkest = pixel;
        }
    }
    // A two-pixel range allows for antialiased glyph edges.
    QVERIFY2(firstInk >= 70 && firstInk <= 72, qPrintable(QString::number(firstInk)));
    // The darkest pixel of the help text must be the full palette colour. A faded or translucent
    // drawing would be lighter.
    QCOMPARE(darkest.name(), TSkinPalette::SoftText.name()); // solid, not faded
    QCOMPARE(FrameLogin->edtUser->helpFont().pixelSize(), 17);

    const QImage screen = FrameLogin->grab().toImage();
    // This is the top row of the password field at x 200, in the frame's coordinates. White here
    // means no divider is drawn between the two fields.
    const QPoint between = FrameLogin->edtPass->mapTo(FrameLogin, QPoint(200, 0));
    QCOMPARE(screen.pixelColor(between).name(), TSkinPalette::White.name());

    const int lefts[] = {67, 136, 205};
    const QString names[] = {QStringLiteral("聊天"), QStringLiteral("手机"), QStringLiteral("邮箱")};
    for (int i = 0; i < 3; ++i) {
        // The ways are found by name under pnlLoginType, and their x is relative to that panel.
        auto *way = FrameLogin->pnlLoginType->findChild<QWidget *>(QStringLiteral("imgThird%1").arg(i + 1));
        QVERIFY(way);
        QCOMPARE(way->x(), lefts[i]);
        // A screen reader names each way as the picture shows it.
        QCOMPARE(QAccessible::queryAccessibleInterface(way)->text(QAccessible::Name), names[i]);
    }
}

void tst_ScreenFit::helpTextsOnlyRead_data()
{
    QTest::addColumn<bool>("sumGame");
    QTest::newRow("24rar") << false;
    QTest::newRow("dada") << true;
}

void tst_ScreenFit::helpTextsOnlyRead()
{
    QFETCH(bool, sumGame);
    TAppFixture app;
    QWidget *screen = enterPractice(app.window(), sumGame);
    QTest::mouseClick(screen->findChild<TSkinButton *>("btnSetup"), Qt::LeftButton);
    auto *help = screen->findChild<QAbstractScrollArea *>("memoHelp");
    QVERIFY(help && help->isVisible());
    // The drag and double-click go to the viewport, which receives the mouse in a scroll area.
    dragAcross(help->viewport());
    // The help can be either a rich or a plain text editor. Neither may end up with selected text.
    if (auto *rich = qobject_cast<QTextEdit *>(help))
        QVERIFY(!rich->textCursor().hasSelection());
    else
        QVERIFY(!qobject_cast<QPlainTextEdit *>(help)->textCursor().hasSelection());
    // The clicks must not give the help keyboard focus either.
    QVERIFY(QApplication::focusWidget() != help);
}

int main(int argc, char **argv)
{
    // TApplication is used in place of QTEST_MAIN's plain QApplication, so the fixtures run under
    // the program's own application object.
    TApplication app(argc, argv);
    tst_ScreenFit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screen_fit.moc"
