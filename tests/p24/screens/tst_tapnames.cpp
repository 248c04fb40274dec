// Every control a child can tap has a name a screen reader can say: on each screen and in the
// states that change what the screen shows, no tappable control is left unnamed, and the cards,
// operators, tabs, success picture and verdicts are named after what they show.

#include "P24ScreenDriver.h"
#include "framePlayPinshu.h"
#include "uFramePinshu.h"
#include "LoginFrame.h"
#include "MessageBoxFrame.h"
#include "SkinPageControl.h"
#include "SkinTrackBar.h"
#include "tests/support/TAppFixture.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

using namespace p24test;

namespace {

QString spokenName(QObject *object)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(QAccessible::Name) : QString();
}

// Scroll bars are left out: a screen reader says their role and position, not a name.
bool takesTaps(QWidget *widget)
{
    if (qobject_cast<QScrollBar *>(widget))
        return false;
    if (qobject_cast<QAbstractButton *>(widget) || qobject_cast<QAbstractSlider *>(widget))
        return true;
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        return !edit->isReadOnly();
    if (auto *panel = qobject_cast<TSkinPanel *>(widget))
        return panel->isTapTarget();
    if (auto *picture = qobject_cast<TSkinPictureBox *>(widget))
        return picture->isTapTarget();
    return false;
}

// The accessible tab `index` of a page control's bar.
QAccessibleInterface *tabInterface(TSkinPageControl *pages, int index)
{
    QWidget *bar = nullptr;
    for (QWidget *child : pages->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (QLatin1String(child->metaObject()->className()) == QLatin1String("TSkinTabBar"))
            bar = child;
    }
    QAccessibleInterface *barFace = QAccessible::queryAccessibleInterface(bar);
    return barFace && index < barFace->childCount() ? barFace->child(index) : nullptr;
}

// The shown, enabled controls of the window that take taps and have no spoken name, and the
// tabs without one.
QStringList unnamedTapTargets(QWidget *window)
{
    QStringList unnamed;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (widget->isVisible() && widget->isEnabled() && takesTaps(widget)
            && spokenName(widget).isEmpty())
            unnamed << QStringLiteral("%1 (%2)").arg(widget->objectName(),
                                                    widget->metaObject()->className());
    }
    for (TSkinPageControl *pages : window->findChildren<TSkinPageControl *>()) {
        for (int index = 0; index < pages->count(); ++index) {
            if (pages->isVisible() && pages->page(index)->isTabVisible()
                && tabInterface(pages, index)->text(QAccessible::Name).isEmpty())
                unnamed << QStringLiteral("tab %1").arg(index);
        }
    }
    return unnamed;
}

} // namespace

// Fails naming the unnamed controls.
#define VERIFY_ALL_NAMED()                                                                         \
    do {                                                                                           \
        const QStringList missing = unnamed();                                                     \
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));              \
    } while (false)

class tst_TapNames : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { FApp.reset(); }

    void signInScreenNamesItsControls();
    void homeTabsAreNamedAndPressable();
    void p24ControlsAreNamedInEveryState();
    void cardsAndOperatorsSayWhatTheyShow();
    void sumScreenNamesItsControlsAndVerdicts();

private:
    QStringList unnamed() const { return unnamedTapTargets(&FApp->window()); }

    std::unique_ptr<TAppFixture> FApp;
};

void tst_TapNames::signInScreenNamesItsControls()
{
    FApp = std::make_unique<TAppFixture>(/*signIn=*/false);
    VERIFY_ALL_NAMED();
}

void tst_TapNames::homeTabsAreNamedAndPressable()
{
    FApp = std::make_unique<TAppFixture>();
    VERIFY_ALL_NAMED();

    TSkinPageControl *pages = FrameMain->pcMain;
    const int sums = pages->indexOf(FrameMain->tsPingshu);
    QAccessibleInterface *tab = tabInterface(pages, sums);
    QVERIFY(tab);
    QCOMPARE(tab->role(), QAccessible::PageTab);
    QCOMPARE(tab->text(QAccessible::Name), QStringLiteral("凑数"));
    QVERIFY(!tab->state().selected);
    QVERIFY(tabInterface(pages, pages->indexOf(FrameMain->tsMyinfo))->state().invisible);

    // "Press" taps the tab as a finger would.
    tab->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(pages->activePageIndex(), sums);
    QVERIFY(tab->state().selected);
    VERIFY_ALL_NAMED();
}

void tst_TapNames::p24ControlsAreNamedInEveryState()
{
    FApp = std::make_unique<TAppFixture>();
    TPlay24Frame *screen = enterPractice();
    TScriptedDeals deals(screen->board());
    setMode(screen, 4, 10);
    dealWithNewHand(screen, deals, {1, 2, 3, 4}, {2});
    VERIFY_ALL_NAMED();

    // Solved: what surrounds the success picture is named after it (draw 2: the medal); the
    // picture reads the praise written on it.
    TFrame24 *board = screen->board();
    for (auto [a, b] : {std::pair{0, 1}, std::pair{2, 3}, std::pair{5, 4}}) {
        tapCard(board, a);
        tapOperator(board, OpMultiply);
        tapCard(board, b);
    }
    QVERIFY(screen->pnlOK->isVisible());
    VERIFY_ALL_NAMED();
    for (QObject *shown : {static_cast<QObject *>(screen->pnlOK), static_cast<QObject *>(screen->pnlOKCard)})
        QCOMPARE(spokenName(shown), QStringLiteral("奖牌：你真棒！"));
    QCOMPARE(spokenName(screen->imgOK), QStringLiteral("你真棒！"));
    QCOMPARE(QAccessible::queryAccessibleInterface(screen->pnlOK)->role(), QAccessible::Button);
    tap(screen->pnlOK);

    tap(screen->btnShowAnswer);
    VERIFY_ALL_NAMED();
    tap(screen->btnShowAnswer);

    tap(screen->btnSetup);
    QVERIFY(screen->pnlMainSetup->isVisible());
    VERIFY_ALL_NAMED();
    // The chosen back is named by what it shows, on the picture and with the slider.
    QCOMPARE(spokenName(screen->imgSeleBack), QStringLiteral("背面：星星"));
    QCOMPARE(spokenName(screen->tbChangeImageIndex), screen->lbSeleBack->text() + QStringLiteral("：星星"));
    tap(screen->imgSeleBack);
    QCOMPARE(spokenName(screen->imgSeleBack), QStringLiteral("背面：圆点"));
    QCOMPARE(spokenName(screen->tbChangeImageIndex), screen->lbSeleBack->text() + QStringLiteral("：圆点"));

    tap(screen->btnClearHistory); // the confirmation box
    QVERIFY(FApp->window().findChild<TMessageBoxFrame *>());
    VERIFY_ALL_NAMED();
}

void tst_TapNames::cardsAndOperatorsSayWhatTheyShow()
{
    FApp = std::make_unique<TAppFixture>();
    TPlay24Frame *screen = enterPractice();
    TFrame24 *board = screen->board();
    TScriptedDeals deals(board);
    setMode(screen, 4, 10);
    dealWithNewHand(screen, deals, {1, 2, 3, 4}); // suits in turn: spade, heart, club, diamond

    const auto cardName = [board](int slot) { return spokenName(board->pnlCard[size_t(slot)]->pnlSub); };
    QCOMPARE(cardName(0), QStringLiteral("黑桃 1"));
    QCOMPARE(cardName(1), QStringLiteral("红桃 2"));
    QCOMPARE(cardName(2), QStringLiteral("背面"));
    QCOMPARE(cardName(3), QStringLiteral("梅花 3"));
    QCOMPARE(cardName(4), QStringLiteral("方块 4"));

    tapCard(board, 3);
    QCOMPARE(cardName(3), QStringLiteral("梅花 3，已选"));
    tapOperator(board, OpAdd);
    tapCard(board, 4);
    QCOMPARE(cardName(2), QStringLiteral("7")); // a result card: the number alone
    QCOMPARE(cardName(3), QStringLiteral("背面"));

    // The signs are said as words.
    const QStringList signs = {QStringLiteral("加"), QStringLiteral("减"), QStringLiteral("乘"),
                               QStringLiteral("除")};
    for (int code = OpAdd; code <= OpDivide; ++code) {
        QAccessibleInterface *op = QAccessible::queryAccessibleInterface(operatorOverlay(board, code));
        QCOMPARE(op->text(QAccessible::Name), signs.at(code - OpAdd));
        QCOMPARE(op->role(), QAccessible::Button);
    }
    QCOMPARE(spokenName(board->btnRegain), QStringLiteral("撤消"));

    // The answers close the hand: its cards, greyed, cannot be picked, and say so.
    tap(screen->btnShowAnswer);
    tap(screen->btnShowAnswer);
    QCOMPARE(cardName(0), QStringLiteral("黑桃 1，不可用"));
    QCOMPARE(cardName(4), QStringLiteral("方块 4，不可用"));
}

void tst_TapNames::sumScreenNamesItsControlsAndVerdicts()
{
    FApp = std::make_unique<TAppFixture>();
    frmMain->HideFrame();
    frmMain->ShowFrame(PlayPinshuFrame);
    PlayPinshuFrame->Load();
    TFramePinshu *board = PlayPinshuFrame->board();
    VERIFY_ALL_NAMED();
    QCOMPARE(spokenName(board->pnlMask), board->lbHint->text());

    // Tapping every card passes any target: the wrong verdict, then the open board again.
    for (TSkinButton *card : {board->card1, board->card2, board->card3, board->card4,
                              board->card5, board->card6}) {
        if (pinshu->canplay && card->isEnabled())
            tap(card);
    }
    QVERIFY(!pinshu->canplay);
    const QString verdict = spokenName(board->pnlMask);
    QVERIFY(verdict == QStringLiteral("答错了") || verdict == QStringLiteral("答对了"));
    QCOMPARE(spokenName(board->imgResult), verdict);
    VERIFY_ALL_NAMED();

    tap(PlayPinshuFrame->btnSetup);
    VERIFY_ALL_NAMED();
}

QTEST_MAIN(tst_TapNames)
#include "tst_tapnames.moc"
