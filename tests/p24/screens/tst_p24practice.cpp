// The practice screen: entering, counters and seconds, answers, the setup panel and its two
// option rules, the card back, clearing the counters and leaving.

#include "P24PracticeTest.h"
#include "MessageBoxFrame.h"
#include "SkinCheckBox.h"
#include "SkinListBox.h"
#include "SkinTrackBar.h"
#include "tests/support/FingerTaps.h"
#include "tests/support/ErrorBoxes.h"
#include "tests/support/PlayerTexts.h"
#include "MultiColorLabel.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTextEdit>

#include <tuple>

using namespace p24test;

// Each test builds a fresh application fixture in init and calls enter() itself, so a test can
// choose the language or the stored settings first; cleanup leaves the screen. The helpers below
// read FScreen as enter() left it.
class tst_P24Practice : public TP24PracticeTest {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstEntryOnAFirstRunDealsFourCardsUpToTen();
    void countersAndSecondsFollowDealsAndASolvedHand();
    void aDealThatThrowsShowsTheErrorAndPlaysOn();
    void answersStopTheClockAndLockTheHand();
    void answerTilesShowTheDealtCards_data();
    void answerTilesShowTheDealtCards();
    void gradeTwoOptionLocksTheOtherTwo();
    void confirmingAndEnteringMapTheOptionsDifferently();
    void confirmingWithoutChangesStillWritesAndDeals();
    void cardBackPreviewCyclesAndAppliesOnConfirm();
    void storedCardBackOutsideTheBacksShowsTheFirstBack();
    void clearingTheCountersAsksFirst_data();
    void clearingTheCountersAsksFirst();
    void leavingKeepsOrFreesTheBoard_data();
    void leavingKeepsOrFreesTheBoard();
    void aQuickSecondTapOnAClosingButtonMissesTheBoard_data();
    void aQuickSecondTapOnAClosingButtonMissesTheBoard();
    void inEnglishTheGameSaysNoChinese_data();
    void inEnglishTheGameSaysNoChinese();

private:
    // Fires the screen timer's timeout once for each second, so the clock advances at once and by
    // an exact amount. For example, tick(5) after a deal makes the label read 用时5秒 without any
    // real waiting.
    void tick(int seconds)
    {
        for (int i = 0; i < seconds; ++i)
            emit FScreen->TimerTime->timeout();
    }
    // Ranks of the dealt slots, in slot order.
    QList<int> dealtRanks()
    {
        // Dealt positions run from 1 to cardcount, and dealtSlot maps each one to a board slot.
        // The result therefore skips the result slots: with four cards it reads slots 0, 1, 3 and
        // 4.
        QList<int> ranks;
        for (int p = 1; p <= FScreen->cards()->cardcount; ++p)
            ranks << FScreen->cards()->getCard(FScreen->cards()->dealtSlot(p)).CardNumber();
        return ranks;
    }
    // The texts in Chinese on what this game puts on the practice screen: the board, the answer
    // tiles and lines, its options and card back, the success picture and the help.
    QStringList gameChinese() const
    {
        // Only parts that are visible at the time of the call are searched, so the text of a
        // hidden panel never counts. The help memo is added further down whether or not it is
        // shown.
        QList<QWidget *> parts{FScreen->board(), FScreen->pnlAnswer, FScreen->pnlOK, FScreen->chk2Grade,
                               FScreen->chk3card, FScreen->chkJQK, FScreen->chkVoice, FScreen->lbSeleBack,
                               FScreen->imgSeleBack, FScreen->tbChangeImageIndex};
        // Words the screen borrows from the layers below (the shell's guide and list name, the
        // card backs' names, the slider's joint) are theirs to translate.
        static const QStringList borrowed{QStringLiteral("点「换 牌」再来一题"), QStringLiteral("答案"),
                                          QStringLiteral("星星"), QStringLiteral("圆点"), QStringLiteral("条纹"),
                                          QStringLiteral("波浪"), QStringLiteral("格子"), QStringLiteral("：")};
        // Each entry is the full text of one control. That full text is what gets reported, so a
        // failure message shows the whole offending text and not only what is left after the
        // borrowed words are removed.
        QStringList chinese;
        for (QWidget *part : parts)
            if (part->isVisible())
                chinese << playertexts::chineseTexts(part);
        chinese << FScreen->memoHelp->toPlainText();
        // A text fails only if Chinese remains after every borrowed word is stripped from it. For
        // example, a caption that reads just 答案 passes, but 答案 followed by any other Chinese
        // fails.
        QStringList ours;
        for (const QString &text : std::as_const(chinese)) {
            QString left = text;
            for (const QString &word : borrowed)
                left.remove(word);
            if (playertexts::hasChinese(left))
                ours << text;
        }
        return ours;
    }
    // Writes raw bytes to the program's Config.ini, which replaces any earlier file. It must run
    // before enter(), because the screen reads its settings when it is entered.
    void writeConfig(const QByteArray &text)
    {
        QFile file(FApp->programFile(QStringLiteral("Config.ini")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
};

// No screen is entered here. A test such as the English one has to rebuild the fixture under
// another language before the first enter().
void tst_P24Practice::init() { FApp = std::make_unique<TAppFixture>(); }

void tst_P24Practice::cleanup() { leave(); }

// A first run uses the defaults: four cards up to 10, voice on, all three grade options clear, and
// card back 5. Slots 2 and 5 are the result slots, so they show that back.
void tst_P24Practice::firstEntryOnAFirstRunDealsFourCardsUpToTen()
{
    enter();
    QCOMPARE(FApp->window().currentFrame(), FScreen);
    // Entering the screen deals a hand by itself, so the count already reads 1 before any tap.
    QCOMPARE(counters(), QStringLiteral("已做题数：1　解答正确：0"));
    QCOMPARE(FScreen->cards()->cardcount, 4);
    QCOMPARE(FScreen->cards()->maxCardNumber, 10);
    QCOMPARE(FScreen->cards()->CardBackIndex(), 5);
    QVERIFY(FScreen->cards()->playVoice);
    QVERIFY(FScreen->chkVoice->isChecked());
    QVERIFY(!FScreen->chk2Grade->isChecked() && !FScreen->chk3card->isChecked()
            && !FScreen->chkJQK->isChecked());
    for (int rank : dealtRanks())
        QVERIFY(rank >= 1 && rank <= 10);
    for (int slot : {2, 5})
        QCOMPARE(FScreen->board()->pnlCard[size_t(slot)]->imgCard->imageIndex(), 5);
    QVERIFY(FScreen->TimerTime->isEnabled());
    QVERIFY(FScreen->board()->isVisible() && FScreen->pnlTop->isVisible());
    QVERIFY(FScreen->pnlAnswer->isHidden() && FScreen->pnlMainSetup->isHidden()
            && FScreen->pnlOK->isHidden());
    // Entering and dealing alone do not create Config.ini. A later check that finds empty config
    // bytes depends on this.
    QVERIFY(!QFile::exists(FApp->programFile(QStringLiteral("Config.ini"))));
}

void tst_P24Practice::countersAndSecondsFollowDealsAndASolvedHand()
{
    enter();
    // The count is taken after entering, so the three scripted deals below should add exactly 3.
    const int entered = history24->count;
    dealWithNewHand(FScreen, *FDeals, {3, 5, 7, 2});
    dealWithNewHand(FScreen, *FDeals, {5, 5, 6, 6});
    tick(4);
    dealWithNewHand(FScreen, *FDeals, {4, 4, 4, 4});
    // The 4 ticks before this deal are dropped. Only the 5 and 7 ticks after it add up to the 12
    // stored seconds.
    QCOMPARE(history24->thisSeconds, 0); // a deal starts the clock anew
    tick(5);
    QCOMPARE(FScreen->lbTime->text(), QStringLiteral("用时5秒"));

    // A wrong try keeps the clock going; the solve counts the seconds since the deal.
    TFrame24 *board = FScreen->board();
    const std::tuple<int, int, int> wrong[] = {{0, OpAdd, 1}, {2, OpAdd, 3}, {5, OpAdd, 4}};
    for (auto [a, op, b] : wrong) {
        tapCard(board, a);
        tapOperator(board, op);
        tapCard(board, b);
    }
    QVERIFY(FScreen->TimerTime->isEnabled());
    tick(7);
    solveFourFours();

    QCOMPARE(history24->count, entered + 3);
    QCOMPARE(counters(), QStringLiteral("已做题数：%1　解答正确：1").arg(entered + 3));
    const QByteArray config = FApp->configBytes();
    QCOMPARE(iniValue(config, "24Count"), QString::number(entered + 3));
    QCOMPARE(iniValue(config, "24Right"), QStringLiteral("1"));
    // Seconds are counted from the last deal: 5 + 7 = 12. The wrong tries in between do not reset
    // the clock.
    QCOMPARE(iniValue(config, "24Seconds"), QStringLiteral("12"));
    QVERIFY(!FScreen->TimerTime->isEnabled());

    // Tapping the celebration puts it away at once.
    QVERIFY(FScreen->pnlOK->isVisible());
    // One tap on the success picture hides it straight away, without waiting for its timer.
    tap(FScreen->pnlOK);
    QVERIFY(FScreen->pnlOK->isHidden());
}

// A deal that throws (its draws run out) is shown in the error box, in the player's words, and
// counts nothing; the screen takes the next tap. A plain application runs this test: an exception that left the
// tap's handler would fail it.
void tst_P24Practice::aDealThatThrowsShowsTheErrorAndPlaysOn()
{
    enter();
    tick(3);
    const QString before = counters();
    // An empty script gives the deal no draws, so the next deal throws partway through.
    FDeals->script({});
    // QTest fails the test if this warning is not logged during the test. The failed deal must
    // therefore both log the warning and show the error box.
    QTest::ignoreMessage(QtWarningMsg, "scripted random source ran out of draws"); // logged
    tap(FScreen->btnPlayNew);
    QCOMPARE(shownErrors(),
             QStringList{QStringLiteral("程序出了点问题，刚才的操作没有完成。游戏可以接着玩。")});
    QCOMPARE(counters(), before);
    QCOMPARE(history24->thisSeconds, 3);
    // The day's count of dealt hands is still 1, the hand dealt on entry. So the failed deal
    // booked nothing.
    QCOMPARE(FScreen->hand()->unbookedDay().dealt, 1);

    dealWithNewHand(FScreen, *FDeals, {4, 4, 4, 4});
    solveFourFours();
    // The count is 2: the hand dealt on entry plus the scripted 4 4 4 4. The failed deal is not
    // counted.
    QCOMPARE(counters(), QStringLiteral("已做题数：2　解答正确：1"));
}

void tst_P24Practice::answersStopTheClockAndLockTheHand()
{
    enter();
    dealWithNewHand(FScreen, *FDeals, {4, 4, 4, 4});
    const int dealt = history24->count;
    // Showing the answers stops the clock, hides the board, and disables 换 牌 and the setup button
    // until the answers are put away.
    tap(FScreen->btnShowAnswer);

    QVERIFY(!FScreen->TimerTime->isEnabled());
    QVERIFY(!FScreen->pnlPlayNew->isEnabled());
    QVERIFY(!FScreen->pnlSetup->isEnabled());
    QVERIFY(FScreen->board()->isHidden());
    QVERIFY(FScreen->pnlAnswer->isVisible());
    QCOMPARE(FScreen->btnShowAnswer->text(), QStringLiteral("看好了"));
    // These three lines are the whole list the screen gives for 4 4 4 4.
    QCOMPARE(FScreen->lboxAnswer->lines(),
             (QStringList{"(4＋4)＋(4×4)", "[4＋(4×4)]＋4", "[(4×4)＋4]＋4"}));

    // Hiding brings back a greyed, locked hand with the clock still off.
    tap(FScreen->btnHideAnswer);
    QVERIFY(FScreen->pnlAnswer->isHidden());
    QVERIFY(FScreen->board()->isVisible());
    QCOMPARE(FScreen->btnShowAnswer->text(), QStringLiteral("看答案"));
    QVERIFY(FScreen->pnlPlayNew->isEnabled() && FScreen->pnlSetup->isEnabled());
    QVERIFY(!FScreen->TimerTime->isEnabled());
    QVERIFY(FScreen->board()->pnlRegain->isHidden());
    // The locked hand ignores a tap on a card. The card stays closed, no message appears, and
    // neither counter moves, so seeing the answers never counts as a solve.
    tapCard(FScreen->board(), 0);
    QCOMPARE(FScreen->cards()->getCard(0).CardState(), CardStateClosed);
    QVERIFY(FScreen->board()->pnlCard[0]->pnlSub->isFillDrawn());
    QCOMPARE(shownMessage(FScreen->board()), QString());
    QCOMPARE(history24->count, dealt);
    QCOMPARE(history24->right, 0);

    dealWithNewHand(FScreen, *FDeals, {3, 5, 7, 2});
    QCOMPARE(history24->count, dealt + 1);
    QVERIFY(FScreen->TimerTime->isEnabled());
    // A new deal clears the lock. Card 0 opens again and the clock restarts.
    QCOMPARE(FScreen->cards()->getCard(0).CardState(), CardStateOpen);
}

void tst_P24Practice::answerTilesShowTheDealtCards_data()
{
    QTest::addColumn<int>("cardcount");
    QTest::addColumn<int>("maxCardNumber");
    QTest::addColumn<QList<int>>("ranks");
    // The tiles are checked in order against pnlnum1 to pnlnum4. pnlnum4 must be visible only when
    // there are four captions.
    QTest::addColumn<QStringList>("tiles"); // captions of the visible tiles
    // A value of -1 means the test does not check the number of answers; it only compares the list
    // with showresult.
    QTest::addColumn<int>("answerCount");

    QTest::newRow("four cards: slots 0, 1, 3, 4")
        << 4 << 13 << QList<int>{1, 12, 3, 4} << QStringList{"1", "12", "3", "4"} << -1;
    QTest::newRow("three cards: slots 0, 1, 2")
        << 3 << 10 << QList<int>{2, 3, 4} << QStringList{"2", "3", "4"} << 6;
    QTest::newRow("grade two keeps to the table")
        << 3 << 9 << QList<int>{2, 3, 4} << QStringList{"2", "3", "4"} << 6;
}

void tst_P24Practice::answerTilesShowTheDealtCards()
{
    QFETCH(int, cardcount);
    QFETCH(int, maxCardNumber);
    QFETCH(QList<int>, ranks);
    QFETCH(QStringList, tiles);
    QFETCH(int, answerCount);

    enter();
    setMode(FScreen, cardcount, maxCardNumber);
    dealWithNewHand(FScreen, *FDeals, std::vector<int>(ranks.begin(), ranks.end()));
    tap(FScreen->btnShowAnswer);

    TSkinPanel *allTiles[] = {FScreen->pnlnum1, FScreen->pnlnum2, FScreen->pnlnum3, FScreen->pnlnum4};
    for (int i = 0; i < tiles.size(); ++i) {
        QVERIFY(allTiles[i]->isVisible());
        QCOMPARE(allTiles[i]->caption(), tiles[i]);
    }
    QCOMPARE(FScreen->pnlnum4->isVisible(), tiles.size() == 4);

    std::vector<std::string> expected;
    // Asks the card model for the answers to the hand now dealt. The answer list must show exactly
    // that many lines, whatever order the screen uses.
    FScreen->cards()->showresult(cardcount, expected);
    QCOMPARE(FScreen->lboxAnswer->count(), int(expected.size()));
    QVERIFY(!expected.empty());
    if (answerCount >= 0)
        QCOMPARE(int(expected.size()), answerCount);
    if (maxCardNumber == 9)
        QVERIFY(!FScreen->lboxAnswer->lines().contains(QStringLiteral("(3×4)×2")));

    // Showing again lists the hand once, not twice.
    tap(FScreen->btnShowAnswer);
    tap(FScreen->btnShowAnswer);
    QCOMPARE(FScreen->lboxAnswer->count(), int(expected.size()));
}

void tst_P24Practice::gradeTwoOptionLocksTheOtherTwo()
{
    enter();
    // Opening the setup panel stops the clock and disables both 换 牌 and the answers button while
    // the panel is open.
    tap(FScreen->btnSetup);
    QVERIFY(FScreen->pnlMainSetup->isVisible());
    QVERIFY(!FScreen->TimerTime->isEnabled());
    QVERIFY(!FScreen->pnlPlayNew->isEnabled() && !FScreen->pnlShowAnswer->isEnabled());

    tap(FScreen->chk3card);
    tap(FScreen->chkJQK);
    // Checking grade two unchecks and disables the other two options, even though both were just
    // checked.
    tap(FScreen->chk2Grade);
    QVERIFY(FScreen->chk2Grade->isChecked());
    QVERIFY(!FScreen->chk3card->isChecked() && !FScreen->chk3card->isEnabled());
    QVERIFY(!FScreen->chkJQK->isChecked() && !FScreen->chkJQK->isEnabled());

    // Clearing it frees the two again, leaving their marks as they are.
    tap(FScreen->chk2Grade);
    QVERIFY(FScreen->chk3card->isEnabled() && FScreen->chkJQK->isEnabled());
    QVERIFY(!FScreen->chk3card->isChecked() && !FScreen->chkJQK->isChecked());

    // Grade two is checked again before confirming, so that the grade-two mode is the one applied.
    tap(FScreen->chk2Grade);
    const int dealt = history24->count;
    tap(FScreen->btnSetupOK);

    QVERIFY(FScreen->pnlMainSetup->isHidden());
    QVERIFY(FScreen->board()->isVisible());
    QVERIFY(FScreen->TimerTime->isEnabled());
    QCOMPARE(history24->count, dealt + 1);
    // Grade two plays three cards up to 9. On confirm the three-card option shows checked but
    // stays disabled, while Card3 is stored as 1 and CardJQK as 0.
    QCOMPARE(FScreen->cards()->cardcount, 3);
    QCOMPARE(FScreen->cards()->maxCardNumber, 9);
    QVERIFY(FScreen->chk3card->isChecked() && !FScreen->chk3card->isEnabled());
    QVERIFY(!FScreen->chkJQK->isChecked() && !FScreen->chkJQK->isEnabled());
    QCOMPARE(dealtRanks().size(), 3);
    for (int rank : dealtRanks())
        QVERIFY(rank <= 9);
    // With three cards, slots 3, 4 and 5 take no part in the hand and stay closed.
    for (int slot : {3, 4, 5})
        QCOMPARE(FScreen->cards()->getCard(slot).CardState(), CardStateClosed);
    const QByteArray config = FApp->configBytes();
    QCOMPARE(iniValue(config, "Grade2"), QStringLiteral("1"));
    QCOMPARE(iniValue(config, "Card3"), QStringLiteral("1"));
    QCOMPARE(iniValue(config, "CardJQK"), QStringLiteral("0"));
}

void tst_P24Practice::confirmingAndEnteringMapTheOptionsDifferently()
{
    enter();
    tap(FScreen->btnSetup);
    tap(FScreen->chk3card);
    tap(FScreen->chkJQK);
    tap(FScreen->btnSetupOK);
    // Confirming the three-card and face-card options gives three cards up to 13.
    QCOMPARE(FScreen->cards()->cardcount, 3);
    QCOMPARE(FScreen->cards()->maxCardNumber, 13);

    // Entering again reads the same two options as four cards up to 13.
    tap(FScreen->btnBack);
    QCOMPARE(FApp->window().currentFrame(), FrameMain.data());
    // Entering again with the same two options checked gives four cards up to 13, not three.
    // Entering and confirming read the stored options differently.
    enter();
    QCOMPARE(FScreen->cards()->cardcount, 4);
    QCOMPARE(FScreen->cards()->maxCardNumber, 13);
    QVERIFY(FScreen->chk3card->isChecked() && FScreen->chkJQK->isChecked());
    QCOMPARE(dealtRanks().size(), 4);
}

void tst_P24Practice::confirmingWithoutChangesStillWritesAndDeals()
{
    enter();
    const int dealt = history24->count;
    tap(FScreen->btnSetup);
    tap(FScreen->btnSetupOK);
    // Confirming deals a new hand even when nothing changed. It also writes all five settings, and
    // Grade2 comes before CardBackIndex in the file.
    QCOMPARE(history24->count, dealt + 1);
    const QByteArray config = FApp->configBytes();
    const QStringList keys{"Grade2", "Card3", "CardJQK", "playVoice", "CardBackIndex"};
    const QStringList values{"0", "0", "0", "1", "5"};
    for (int i = 0; i < keys.size(); ++i)
        QCOMPARE(iniValue(config, keys[i]), values[i]);
    QVERIFY(config.indexOf("Grade2") < config.indexOf("CardBackIndex"));

    // "取 消" keeps what was changed for the next "确 定" and applies nothing now.
    tap(FScreen->btnSetup);
    tap(FScreen->chkVoice);
    // Cancel leaves the unchecked voice box in the panel but does not apply it. The cards keep
    // voice on, the clock runs again, and no hand is dealt.
    tap(FScreen->btnSetupCancel);
    QVERIFY(FScreen->cards()->playVoice);
    QVERIFY(FScreen->TimerTime->isEnabled());
    QCOMPARE(history24->count, dealt + 1);
    tap(FScreen->btnSetup);
    QVERIFY(!FScreen->chkVoice->isChecked());
    // The change kept from the cancelled panel is applied only now, and playVoice is stored as 0.
    tap(FScreen->btnSetupOK);
    QVERIFY(!FScreen->cards()->playVoice);
    QCOMPARE(iniValue(FApp->configBytes(), "playVoice"), QStringLiteral("0"));
}

void tst_P24Practice::cardBackPreviewCyclesAndAppliesOnConfirm()
{
    enter();
    tap(FScreen->btnSetup);
    QCOMPARE(FScreen->imgSeleBack->imageIndex(), 5);
    QCOMPARE(FScreen->tbChangeImageIndex->value(), 0);
    QList<int> seen;
    // Each tap on the preview moves to the next back from 5 to 9 and then wraps back to 5. The
    // slider is not moved by these taps.
    for (int i = 0; i < 5; ++i) {
        tap(FScreen->imgSeleBack);
        seen << FScreen->imgSeleBack->imageIndex();
    }
    QCOMPARE(seen, (QList<int>{6, 7, 8, 9, 5}));
    QCOMPARE(FScreen->tbChangeImageIndex->value(), 0);

    // After the five taps the preview is back at 5, so two more taps give 7. Only 确 定 passes 7 to
    // the cards, the result slot and the config.
    tap(FScreen->imgSeleBack);
    tap(FScreen->imgSeleBack);
    QCOMPARE(FScreen->cards()->CardBackIndex(), 5); // only "确 定" changes the cards
    tap(FScreen->btnSetupOK);
    QCOMPARE(FScreen->cards()->CardBackIndex(), 7);
    QCOMPARE(FScreen->board()->pnlCard[2]->imgCard->imageIndex(), 7);
    QCOMPARE(iniValue(FApp->configBytes(), "CardBackIndex"), QStringLiteral("7"));
}

// A hand-edited back that is no back (a suit, nothing) shows the first back, and 确 定 stores it.
void tst_P24Practice::storedCardBackOutsideTheBacksShowsTheFirstBack()
{
    // A stored index of 12 is not one of the backs 5 to 9. On entry the screen falls back to back
    // 5 and sets the slider to 0.
    writeConfig("[setup]\r\nCardBackIndex=12\r\n");
    enter();
    QCOMPARE(FScreen->cards()->CardBackIndex(), 5);
    QCOMPARE(FScreen->board()->pnlCard[2]->imgCard->imageIndex(), 5);
    QVERIFY(FScreen->board()->pnlCard[2]->imgCard->showsPicture());
    QCOMPARE(FScreen->tbChangeImageIndex->value(), 0);
    // The hand is still dealt normally despite the bad stored value.
    QVERIFY(FScreen->cards()->getCard(0).CardNumber() >= 1);
}

void tst_P24Practice::clearingTheCountersAsksFirst_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("是") << 0 << true;
    QTest::newRow("不要清除") << 1 << false;
}

void tst_P24Practice::clearingTheCountersAsksFirst()
{
    QFETCH(int, button);
    QFETCH(bool, cleared);

    enter();
    dealWithNewHand(FScreen, *FDeals, {4, 4, 4, 4});
    const int dealt = history24->count;
    tap(FScreen->btnSetup);
    tap(FScreen->btnClearHistory);

    auto *box = FApp->window().findChild<TMessageBoxFrame *>();
    QVERIFY(box);
    // The confirmation box becomes the window's current frame and covers the practice screen until
    // one of its buttons is tapped.
    QCOMPARE(FApp->window().currentFrame(), box);
    QCOMPARE(box->title(), QStringLiteral("请确认"));
    QCOMPARE(box->message(), QStringLiteral("确定要清除练习信息吗?"));
    QCOMPARE(box->detail(), QStringLiteral("已做题数和解答正确都将清0。\n每天的练习进度会保留。"));
    QCOMPARE(box->buttons(), (QStringList{"是", "不要清除"}));
    tap(control<TSkinButton>(box, QStringLiteral("btnBox%1").arg(button).toLatin1().constData()));

    QCOMPARE(FApp->window().currentFrame(), FScreen);
    if (cleared) {
        QCOMPARE(counters(), QStringLiteral("已做题数：0　解答正确：0"));
        const QByteArray config = FApp->configBytes();
        for (const char *key : {"24Count", "24Right", "24Seconds"})
            QCOMPARE(iniValue(config, key), QStringLiteral("0"));
    } else {
        QCOMPARE(history24->count, dealt);
        // Declining writes nothing. The config file is still empty because nothing written so far
        // in this test has created it.
        QVERIFY(FApp->configBytes().isEmpty());
    }

    // The hand in play is untouched and can still be solved.
    tap(FScreen->btnSetupCancel);
    solveFourFours();
    // Clearing resets the count to 0 without counting the hand in play again. Solving that hand
    // then shows 0 dealt and 1 right; if the counters were kept, it shows the earlier count and 1
    // right.
    QCOMPARE(counters(), QStringLiteral("已做题数：%1　解答正确：1").arg(cleared ? 0 : dealt));
}

void tst_P24Practice::leavingKeepsOrFreesTheBoard_data()
{
    QTest::addColumn<bool>("backKey");
    QTest::newRow("退出") << false;
    QTest::newRow("back key") << true;
}

void tst_P24Practice::leavingKeepsOrFreesTheBoard()
{
    QFETCH(bool, backKey);
    enter();
    // QPointer becomes null if the object is deleted. This lets the test see whether leaving freed
    // the board.
    QPointer<TFrame24> board = FScreen->board();
    QPointer<TPlay24Frame> screen = FScreen;

    if (backKey) {
        // The back key is sent as the release of Escape, not a press; the screen is expected to
        // act on that release.
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&FApp->window(), &release);
    } else {
        tap(FScreen->btnBack);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QCOMPARE(FApp->window().currentFrame(), FrameMain.data());
    QVERIFY(FrameMain->isVisible());
    QVERIFY(screen && screen->isHidden());
    QCOMPARE(bool(board), backKey); // "退出" frees the board; the back key keeps it

    enter();
    // The screen object itself survives both ways of leaving and is reused on entry. Only the
    // board may be rebuilt.
    QCOMPARE(FScreen, screen.data());
    QCOMPARE(bool(board), backKey);
    if (backKey)
        QCOMPARE(FScreen->board(), board.data());
    QVERIFY(FScreen->board()->isVisible());
    // Whichever way the screen was left, entering again shows a hand with card 0 open.
    QCOMPARE(FScreen->cards()->getCard(0).CardState(), CardStateOpen);
}

void tst_P24Practice::aQuickSecondTapOnAClosingButtonMissesTheBoard_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("closer");
    // Panels are opened and closed by the object names of their buttons, which are looked up with
    // control<TSkinButton>.
    QTest::newRow("取 消") << "btnSetup" << "btnSetupCancel";
    QTest::newRow("确 定") << "btnSetup" << "btnSetupOK";
    QTest::newRow("收起 on the answers") << "btnShowAnswer" << "btnHideAnswer";
}

// Two quick taps on the button that closes a panel: the first closes it, the second lands
// where the board now is and goes nowhere; on the same spot once the moment of a double tap is
// over, a tap reaches the board again.
void tst_P24Practice::aQuickSecondTapOnAClosingButtonMissesTheBoard()
{
    QFETCH(QString, opener);
    QFETCH(QString, closer);
    using namespace fingertest;
    enter();
    QWidget *window = &FApp->window();
    tap(control<TSkinButton>(FScreen, qPrintable(opener)));
    // The spot is taken while the panel is open, so that it lies over the closing button. After
    // the close, the board lies under it instead.
    const QPoint spot = middleOf(control<TSkinButton>(FScreen, qPrintable(closer)));

    tapAt(window, spot);
    QVERIFY(FScreen->pnlMainSetup->isHidden() && FScreen->pnlAnswer->isHidden());
    TFrame24 *board = FScreen->board();
    QVERIFY(board->isAncestorOf(window->childAt(spot))); // the board is where the button was
    // Counts mouse presses that reach the board from here on. The second tap must add none.
    TPressCount pressesOnBoard(board);
    secondTapAt(window, spot);
    QCOMPARE(pressesOnBoard.count(), 0);
    // Besides the press count, nothing changed in the hand either: no card was picked, no operator
    // was chosen, and no message appeared.
    QCOMPARE(FScreen->hand()->pickedSlot(), -1);
    QCOMPARE(FScreen->hand()->chosenOperator(), 0);
    QVERIFY(board->pnlMsg->isHidden());

    // Waiting longer than the platform's double-click interval makes the next tap a new single
    // tap, and that one must reach the board.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    tapAt(window, spot);
    QVERIFY(pressesOnBoard.count() > 0);
}

// Every state of the board and its panels, in English: nothing of the game in Chinese, and the
// words with their numbers in place.
void tst_P24Practice::inEnglishTheGameSaysNoChinese_data()
{
    QTest::addColumn<QString>("state");
    // An empty text means the state is only checked for leftover Chinese, with no English text
    // compared.
    QTest::addColumn<QString>("english"); // a text the state shows or says, or nothing to check
    QTest::newRow("dealt") << "dealt" << QString();
    QTest::newRow("picked card") << "pick" << "4 of diamonds, picked";
    QTest::newRow("operator chosen") << "operator" << "4 ×";
    QTest::newRow("step made") << "step" << "Step 1: 4 × 4 = 16";
    QTest::newRow("message") << "message" << "Tap a sign between two cards!";
    QTest::newRow("hint shown") << "hint" << "Hint: 4 + 4 = 8";
    QTest::newRow("dead end") << "dead end" << "Can't make 24 this way. Tap Undo.";
    QTest::newRow("solved with praise") << "solved" << "Great job!";
    QTest::newRow("answers open") << "answers" << "(4+4)+(4×4)";
    QTest::newRow("settings open") << "settings" << "Grade 2";
    QTest::newRow("review marker") << "review" << QString();
}

void tst_P24Practice::inEnglishTheGameSaysNoChinese()
{
    QFETCH(QString, state);
    QFETCH(QString, english);
    // The old fixture is destroyed before the language scope is set up. The new fixture is built
    // inside that scope, so every widget is created in English.
    FApp.reset(); // the program starts in English: a widget words itself when it is made
    const playertexts::TLanguageScope language(QStringLiteral("en"));
    FApp = std::make_unique<TAppFixture>();
    enter();
    TFrame24 *board = FScreen->board();
    const bool deadEnd = state == QLatin1String("dead end");
    // Only the dead end uses 1 2 3 4; every other state works on 4 4 4 4.
    dealWithNewHand(FScreen, *FDeals, deadEnd ? std::vector<int>{1, 2, 3, 4} : std::vector<int>{4, 4, 4, 4});
    QString shown;
    if (state == QLatin1String("pick")) {
        tapCard(board, 4);
        shown = board->pnlCard[4]->pnlSub->accessibleName();
    } else if (state == QLatin1String("operator")) {
        tapCard(board, 4);
        tapOperator(board, OpMultiply);
        shown = board->stepText();
        QCOMPARE(operatorOverlay(board, OpMultiply)->accessibleName(), QStringLiteral("times"));
    } else if (state == QLatin1String("step")) {
        tapCard(board, 0);
        tapOperator(board, OpMultiply);
        tapCard(board, 1);
        QCOMPARE(stepLine(board->lbExp1), QStringLiteral("4 × 4 = 16"));
        shown = board->lbExp1->text();
    } else if (state == QLatin1String("message")) {
        tapCard(board, 0);
        tapCard(board, 1);
        shown = shownMessage(board);
    } else if (state == QLatin1String("hint") || deadEnd) {
        if (deadEnd) { // 2－1＝1 leaves 1 3 4
            tapCard(board, 1);
            tapOperator(board, OpSubtract);
            tapCard(board, 0);
        }
        tap(FScreen->btnHint);
        shown = board->guideText();
    } else if (state == QLatin1String("solved")) {
        solveFourFours();
        QVERIFY(FScreen->pnlOK->isVisible());
        shown = FScreen->imgOK->accessibleName();
        QCOMPARE(FScreen->pnlOK->accessibleName(), QStringLiteral("Trophy: Great job!"));
    } else if (state == QLatin1String("answers")) {
        tap(FScreen->btnShowAnswer);
        // The English answer must be one of the listed lines, so taking it as the shown text makes
        // the comparison below pass by design.
        QVERIFY(FScreen->lboxAnswer->lines().contains(english));
        shown = english;
    } else if (state == QLatin1String("settings")) {
        tap(FScreen->btnSetup);
        shown = FScreen->chk2Grade->text();
    } else if (state == QLatin1String("review")) {
        // Card 0 is picked, and then a new hand is dealt over it. This leaves the picked hand
        // unsolved, so R starts a review and the review button must then show.
        tapCard(board, 0);
        dealWithNewHand(FScreen, *FDeals, {1, 2, 3, 4});
        QTest::keyClick(&FApp->window(), Qt::Key_R);
        QVERIFY(FScreen->btnReview->isVisible());
    }
    if (!english.isEmpty())
        QCOMPARE(shown, english);
    const QStringList chinese = gameChinese();
    // When the check fails, the Chinese texts that were found are joined into the failure message
    // so each one can be seen.
    QVERIFY2(chinese.isEmpty(), qPrintable(chinese.join(QStringLiteral(" | "))));
    // Leaves before the language scope ends at the close of the function, so the screen is torn
    // down while English is still in use.
    leave(); // the program ends while English is still installed
}

QTEST_MAIN(tst_P24Practice)
#include "tst_p24practice.moc"
