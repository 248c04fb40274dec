// A store that refuses every write (a folder stands where Config.ini belongs): each save of the
// 24-point screens shows its error in the error box where it is called, and the game goes on
// with the counters it has. No error leaves a handler: this test runs on a plain application,
// which would let one through to fail the test.

#include "P24PracticeTest.h"
#include "tests/support/ErrorBoxes.h"
#include "MessageBoxFrame.h"
#include "SkinCheckBox.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>

using namespace p24test;

class tst_P24Store : public TP24PracticeTest {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void refusedWriteIsShownAndTheGamePlaysOn_data();
    void refusedWriteIsShownAndTheGamePlaysOn();
};

void tst_P24Store::init()
{
    FApp = std::make_unique<TAppFixture>();
    QVERIFY(QDir(FApp->programFile({})).mkdir(QStringLiteral("Config.ini")));
    enter();
}

void tst_P24Store::cleanup()
{
    closeErrorBoxes();
    leave();
}

void tst_P24Store::refusedWriteIsShownAndTheGamePlaysOn_data()
{
    QTest::addColumn<QString>("save");
    QTest::newRow("a solved hand") << "solve";
    QTest::newRow("确 定") << "confirm";
    QTest::newRow("clearing the records") << "clear";
}

void tst_P24Store::refusedWriteIsShownAndTheGamePlaysOn()
{
    QFETCH(QString, save);
    const QString refused =
        QStringLiteral("无法保存到 %1：那里有一个同名的文件夹。").arg(FApp->programFile("Config.ini"));

    dealWithNewHand(FScreen, *FDeals, {4, 4, 4, 4}, {2});
    QCOMPARE(counters(), QStringLiteral("已做题数：2　解答正确：0"));
    emit FScreen->TimerTime->timeout();
    emit FScreen->TimerTime->timeout();

    if (save == QLatin1String("solve")) {
        solveFourFours();
        QCOMPARE(shownErrors(), QStringList{refused});
        // Solved and counted once, shown as on a good disk.
        QCOMPARE(counters(), QStringLiteral("已做题数：2　解答正确：1"));
        QCOMPARE(history24->seconds, 2);
        QVERIFY(!FScreen->cards()->canplay);
        QVERIFY(FScreen->pnlOK->isVisible());
        QCOMPARE(FScreen->imgOK->imageIndex(), 2);
        QVERIFY(!FScreen->TimerTime->isEnabled());
    } else if (save == QLatin1String("confirm")) {
        tap(FScreen->btnSetup);
        tap(FScreen->chk3card);
        FDeals->script(handDraws({2, 3, 4}));
        tap(FScreen->btnSetupOK);
        QCOMPARE(shownErrors(), QStringList{refused});
        // The options hold for this run: the panel closes and three cards are dealt.
        QVERIFY(FScreen->pnlMainSetup->isHidden());
        QVERIFY(FScreen->board()->isVisible());
        QCOMPARE(FScreen->cards()->cardcount, 3);
        QCOMPARE(FScreen->board()->pnlCard[2]->pnlSub->caption(), QStringLiteral("4"));
        QCOMPARE(counters(), QStringLiteral("已做题数：3　解答正确：0"));
        QVERIFY(FScreen->TimerTime->isEnabled());
    } else {
        tap(FScreen->btnSetup);
        tap(FScreen->btnClearHistory);
        auto *box = FApp->window().findChild<TMessageBoxFrame *>();
        QVERIFY(box);
        tap(control<TSkinButton>(box, "btnBox0")); // 是
        QCOMPARE(shownErrors(), QStringList{refused});
        QCOMPARE(counters(), QStringLiteral("已做题数：0　解答正确：0"));
        QCOMPARE(FApp->window().currentFrame(), FScreen);
        tap(FScreen->btnSetupCancel);
        // The hand in play is still there to be solved.
        closeErrorBoxes();
        solveFourFours();
        QCOMPARE(shownErrors(), QStringList{refused});
        QCOMPARE(counters(), QStringLiteral("已做题数：0　解答正确：1"));
    }

    // Every write stays refused, and each next hand is still dealt and counted.
    QVERIFY(QFileInfo(FApp->programFile("Config.ini")).isDir());
    const int dealt = history24->count;
    dealWithNewHand(FScreen, *FDeals, {2, 3, 4, 1}); // three or four of them
    QCOMPARE(history24->count, dealt + 1);
    tapCard(FScreen->board(), 0);
    QCOMPARE(FScreen->cards()->getCard(0).CardState(), CardStatePicked);
}

QTEST_MAIN(tst_P24Store)
#include "tst_p24store.moc"
