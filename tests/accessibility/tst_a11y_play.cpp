// Whole games played through the accessibility interfaces alone, with no mouse or key event:
// what a screen-reader or switch user does. Texts read must be the texts drawn, and the changes
// a child must not miss must be announced.

#include "AccessibleDriver.h"

#include "framePlayPinshu.h"
#include "uFramePinshu.h"
#include "framePlay24.h"
#include "uFrame24.h"
#include "MainFrame.h"
#include "ufrmMain.h"
#include "MultiColorLabel.h"
#include "SkinListBox.h"
#include "SkinPanel.h"
#include "tests/numbersum/screens/PinshuScreens.h"
#include "tests/p24/screens/P24ScreenDriver.h"
#include "tests/support/TAppFixture.h"

#include <QLabel>

using namespace a11y;
using QAccessible::Button;
using QAccessible::Pane;

class tst_A11yPlay : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        FLog = std::make_unique<TEventLog>();
        FApp = std::make_unique<TAppFixture>();
    }
    void cleanup()
    {
        setBoardRandomSource(nullptr);
        setPinshuRandomSource(nullptr);
        FApp.reset();
        FLog.reset();
    }

    void windowAndScreensAreNamed();
    void aHandOf24FromHomeToSolvedAndBack();
    void wrongMovesAreToldOnTheStrip();
    void aSumPuzzleWrongThenSolvedWithAnswersSettingsAndClearing();

private:
    QAccessibleInterface *window() const { return of(&FApp->window()); }
    QAccessibleInterface *screen(const QString &name) const { return find(window(), Pane, name); }

    std::unique_ptr<TEventLog> FLog;
    std::unique_ptr<TAppFixture> FApp;
};

void tst_A11yPlay::windowAndScreensAreNamed()
{
    QCOMPARE(window()->role(), QAccessible::Window);
    QCOMPARE(window()->text(QAccessible::Name), QStringLiteral("Tallyo"));
    QAccessibleInterface *home = screen(QStringLiteral("首页"));
    QVERIFY(home);
    QVERIFY(!screen(QStringLiteral("登录"))); // signed in: the sign-in screen is hidden
    QVERIFY(find(home, QAccessible::Graphic, QStringLiteral("24点"))); // the title picture
    QAccessibleInterface *tab = find(home, QAccessible::PageTab, QStringLiteral("24点"));
    QVERIFY(tab && tab->state().selected);
    QCOMPARE(FLog->takeAnnouncements(), QStringList{QStringLiteral("首页")});

    // Decorative pictures are not in the tree; every picture left says what it shows.
    QVERIFY(home->indexOfChild(of(FrameMain->imgBG)) < 0);
    for (QAccessibleInterface *picture : findAll(window(), QAccessible::Graphic))
        QVERIFY(!picture->text(QAccessible::Name).isEmpty());
}

void tst_A11yPlay::aHandOf24FromHomeToSolvedAndBack()
{
    // 1, 2, 3, 4 in turn of suit; the medal for the solved hand.
    TScriptedRandom deals(p24test::handDraws({1, 2, 3, 4}, {2}));
    setBoardRandomSource(&deals);
    FLog->takeAnnouncements();
    A11Y_PRESS(window(), QStringLiteral("自己练习"));
    QAccessibleInterface *practice = screen(QStringLiteral("24点练习"));
    QVERIFY(practice);
    QVERIFY(!screen(QStringLiteral("首页")));
    QCOMPARE(FLog->takeAnnouncements(),
             QStringList{QStringLiteral("24点练习，黑桃1、红桃2、梅花3、方块4，已做题数：1　解答正确：0")});
    QCOMPARE(readLabel(practice, QStringLiteral("已做题数")), Play24Frame->lbHistory->text());

    const auto step = [&](const QString &first, const QString &op, const QString &second) {
        A11Y_PRESS(practice, first);
        A11Y_PRESS(practice, op);
        A11Y_PRESS(practice, second);
    };
    step(QStringLiteral("黑桃 1"), QStringLiteral("乘"), QStringLiteral("红桃 2"));
    QCOMPARE(readLabel(practice, QStringLiteral("第一步")), QStringLiteral("第一步：1×2＝2"));
    QCOMPARE(readLabel(practice, QStringLiteral("第一步")), Play24Frame->board()->lbExp1->text());
    // The pick, the operator after it and the step, the signs said as words.
    QCOMPARE(FLog->takeAnnouncements(),
             (QStringList{QStringLiteral("已选 黑桃1"), QStringLiteral("已选 黑桃1，乘"),
                          QStringLiteral("第一步：1乘2等于2")}));
    step(QStringLiteral("梅花 3"), QStringLiteral("乘"), QStringLiteral("方块 4"));
    QCOMPARE(readLabel(practice, QStringLiteral("第二步")), QStringLiteral("第二步：3×4＝12"));
    QCOMPARE(FLog->takeAnnouncements().last(), QStringLiteral("第二步：3乘4等于12"));

    step(QStringLiteral("12"), QStringLiteral("乘"), QStringLiteral("2"));
    const QString medal = QStringLiteral("奖牌：你真棒！");
    QVERIFY(find(practice, Button, medal));
    QCOMPARE(readLabel(practice, QStringLiteral("已做题数")),
             QStringLiteral("已做题数：1　解答正确：1"));
    // The praise, without the picture's name, then the counters and what comes next.
    QCOMPARE(FLog->takeAnnouncements().last(),
             QStringLiteral("你真棒！已做题数：1　解答正确：1，点「换 牌」再来一题"));
    QCOMPARE(readLabel(practice, QStringLiteral("点「换 牌」再来一题")),
             QStringLiteral("点「换 牌」再来一题"));

    // While the picture covers the screen, nothing beneath acts.
    QVERIFY(find(practice, Button, QStringLiteral("退出"))->state().offscreen);
    A11Y_PRESS(practice, QStringLiteral("退出"));
    QVERIFY(screen(QStringLiteral("24点练习")));
    A11Y_PRESS(practice, medal);
    QVERIFY(!find(practice, Button, medal));

    // The answers: the hand's numbers on their tiles, then the lines of the list.
    A11Y_PRESS(practice, QStringLiteral("看答案"));
    for (const char *number : {"1", "2", "3", "4"})
        QVERIFY(find(practice, QAccessible::StaticText, QString::fromUtf8(number)));
    // Every line, its signs said as words.
    QCOMPARE(listLines(practice).size(), Play24Frame->lboxAnswer->lines().size());
    QCOMPARE(Play24Frame->lboxAnswer->lines().first(), QStringLiteral("[(1＋2)＋3]×4"));
    QCOMPARE(listLines(practice).first(), QStringLiteral("1加2等于3，3加3等于6，6乘4等于24"));
    FLog->takeAnnouncements();
    A11Y_PRESS(practice, QStringLiteral("看好了"));
    QCOMPARE(FLog->takeAnnouncements(), QStringList{QStringLiteral("答案已收起，点「换 牌」再来一题")});

    A11Y_PRESS(practice, QStringLiteral("退出"));
    QVERIFY(screen(QStringLiteral("首页")));
    QVERIFY(!screen(QStringLiteral("24点练习")));
}

void tst_A11yPlay::wrongMovesAreToldOnTheStrip()
{
    TScriptedRandom deals(p24test::handDraws({1, 2, 3, 4}));
    setBoardRandomSource(&deals);
    A11Y_PRESS(window(), QStringLiteral("自己练习"));
    QAccessibleInterface *practice = screen(QStringLiteral("24点练习"));
    FLog->takeAnnouncements();

    A11Y_PRESS(practice, QStringLiteral("加"));
    QCOMPARE(FLog->takeAnnouncements(), QStringList{QStringLiteral("先点数字！")});
    QCOMPARE(readLabel(practice, QStringLiteral("先点")), Play24Frame->board()->pnlMsg->caption());

    // 1 + 2 = 3, 3 + 4 = 7, 3 + 7 = 10: not 24.
    for (const char *name : {"黑桃 1", "加", "红桃 2", "梅花 3", "加", "方块 4", "3", "加", "7"})
        A11Y_PRESS(practice, QString::fromUtf8(name));
    // The missed step is said before the word to try again.
    QCOMPARE(FLog->takeAnnouncements().last(), QStringLiteral("3加7等于10，再想想哦！"));
    QCOMPARE(readLabel(practice, QStringLiteral("再想想")), QStringLiteral("再想想哦！"));
    QVERIFY(find(practice, Button, QStringLiteral("黑桃 1"))); // the hand is back for another try
}

void tst_A11yPlay::aSumPuzzleWrongThenSolvedWithAnswersSettingsAndClearing()
{
    // Every deal: cards 5, 12, 7, 3, 9, 8 and the target 20.
    TScriptedRandom deals(PinshuScreens::repeated(PinshuScreens::level3Deal(), 6));
    setPinshuRandomSource(&deals);
    A11Y_DO(window(), QAccessible::PageTab, QStringLiteral("凑数"));
    QVERIFY(find(window(), QAccessible::Graphic, QStringLiteral("凑数")));
    A11Y_PRESS(window(), QStringLiteral("自己练习"));
    QAccessibleInterface *practice = screen(QStringLiteral("凑数练习"));
    QVERIFY(practice);
    TFramePinshu *board = PlayPinshuFrame->board();
    QVERIFY(find(practice, QAccessible::StaticText, QStringLiteral("20"))); // the target
    QVERIFY(find(practice, QAccessible::StaticText, board->lbHint->text()));
    FLog->takeAnnouncements();

    // The settings: a level chosen and cancelled (it stays), level 3 chosen back, then the
    // automatic next puzzle confirmed.
    A11Y_PRESS(practice, QStringLiteral("设置"));
    QVERIFY(find(practice, Button, QStringLiteral("有点难"))->state().checked);
    A11Y_PRESS(practice, QStringLiteral("很简单"));
    QVERIFY(find(practice, Button, QStringLiteral("很简单"))->state().checked);
    A11Y_PRESS(practice, QStringLiteral("取 消"));
    QCOMPARE(pinshu->difficulty, 1); // kept, unsaved, for the next deal
    A11Y_PRESS(practice, QStringLiteral("设置"));
    QVERIFY(find(practice, Button, QStringLiteral("很简单"))->state().checked);
    A11Y_PRESS(practice, QStringLiteral("有点难"));
    A11Y_DO(practice, QAccessible::CheckBox, QStringLiteral("自动换题"));
    QVERIFY(find(practice, QAccessible::CheckBox, QStringLiteral("自动换题"))->state().checked);
    A11Y_PRESS(practice, QStringLiteral("确 定"));
    QVERIFY(pinshu->AutoNext);
    QCOMPARE(p24test::iniValue(FApp->configBytes(), QStringLiteral("psAutoNext")), QStringLiteral("1"));
    QCOMPARE(readLabel(practice, QStringLiteral("已做题数")), QStringLiteral("已做题数：2　解答正确：0"));
    FLog->takeAnnouncements();

    // 12 + 9 passes 20: the cross, and the covered cards do nothing.
    A11Y_PRESS(practice, QStringLiteral("12"));
    QVERIFY(find(practice, Button, QStringLiteral("12"))->state().checked);
    A11Y_PRESS(practice, QStringLiteral("9"));
    QCOMPARE(FLog->takeAnnouncements(),
             (QStringList{QStringLiteral("已选 12，一共12"), QStringLiteral("答错了")}));
    QVERIFY(find(practice, Button, QStringLiteral("答错了")));
    QVERIFY(find(practice, Button, QStringLiteral("5"))->state().offscreen);
    A11Y_PRESS(practice, QStringLiteral("5"));
    QCOMPARE(PinshuScreens::selectedSum(), 21);
    A11Y_PRESS(practice, QStringLiteral("答错了")); // the closed board's hint
    QCOMPARE(FLog->takeAnnouncements(), QStringList{QStringLiteral("本题已结束，请换牌!")});
    PinshuScreens::endVerdictDisplay(board);

    // 5 + 7 + 8: the tick, then the solved puzzle counted and the next one dealt.
    for (const char *card : {"5", "7", "8"})
        A11Y_PRESS(practice, QString::fromUtf8(card));
    QCOMPARE(FLog->takeAnnouncements(),
             (QStringList{QStringLiteral("已选 5，一共5"), QStringLiteral("已选 7，一共12"),
                          QStringLiteral("答对了")}));
    PinshuScreens::endVerdictDisplay(board);
    QCOMPARE(readLabel(practice, QStringLiteral("已做题数")), QStringLiteral("已做题数：3　解答正确：1"));
    QCOMPARE(readLabel(practice, QStringLiteral("已做题数")), PlayPinshuFrame->lbHistory->text());
    // The next puzzle, dealt by itself, is said with the counters.
    QCOMPARE(FLog->takeAnnouncements(),
             QStringList{QStringLiteral("目标20：5、12、7、3、9、8，已做题数：3　解答正确：1")});

    // The answers, read as a list, and back to the board.
    A11Y_PRESS(practice, QStringLiteral("看答案"));
    QCOMPARE(FLog->takeAnnouncements(), QStringList{QStringLiteral("一共有4种答案")});
    QCOMPARE(listLines(practice).size(), PlayPinshuFrame->lboxAnswer->lines().size());
    QCOMPARE(PlayPinshuFrame->lboxAnswer->lines().first(), QStringLiteral("5+12+3"));
    QCOMPARE(listLines(practice).first(), QStringLiteral("5加12加3"));
    A11Y_PRESS(practice, QStringLiteral("看好了"));
    QCOMPARE(FLog->takeAnnouncements(),
             QStringList{QStringLiteral("答案已收起，点「换 牌」再来一题")});
    QVERIFY(find(practice, Button, QStringLiteral("看答案")));

    // Clearing the records through the confirmation box.
    A11Y_PRESS(practice, QStringLiteral("设置"));
    A11Y_PRESS(practice, QStringLiteral("清除练习记录"));
    QAccessibleInterface *box = find(window(), QAccessible::Dialog, QStringLiteral("请确认"));
    QVERIFY(box);
    QCOMPARE(FLog->takeAnnouncements(),
             QStringList{QStringLiteral("请确认 确定要清除练习信息吗? "
                                        "已做题数和解答正确都将清0。\n每天的练习进度会保留。")});
    QVERIFY(find(box, QAccessible::StaticText, QStringLiteral("确定要清除练习信息吗?")));
    A11Y_PRESS(box, QStringLiteral("是"));
    QVERIFY(!find(window(), QAccessible::Dialog, QStringLiteral("请确认")));
    QCOMPARE(readLabel(practice, QStringLiteral("已做题数")), QStringLiteral("已做题数：0　解答正确：0"));
    QCOMPARE(FLog->takeAnnouncements(),
             QStringList{QStringLiteral("记录已清除，已做题数：0　解答正确：0")});
    A11Y_PRESS(practice, QStringLiteral("取 消"));

    A11Y_PRESS(practice, QStringLiteral("退出"));
    QVERIFY(screen(QStringLiteral("首页")));
}

QTEST_MAIN(tst_A11yPlay)
#include "tst_a11y_play.moc"
