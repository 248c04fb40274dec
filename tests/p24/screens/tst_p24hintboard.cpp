// The hint on the 24-point board: the H key and the 提示 button show the next step in the
// message strip and ring its cards and operator, or ring 撤消 at a dead end; the next tap
// plays on and takes the rings away; hints are stored with the counters of a solved hand.

#include "P24ScreenDriver.h"
#include "tests/support/TAppFixture.h"

using namespace p24test;

class tst_P24HintBoard : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void hintKeyShowsTheNextStepAndRingsItsControls();
    void deadEndRingsUndo();
    void hintsAreStoredWithTheSolvedHand();
    void solvedHandHasNoHint();

private:
    QList<TSkinPanel *> rings() const
    {
        QList<TSkinPanel *> shown;
        for (TSkinPanel *ring : FBoard->findChildren<TSkinPanel *>(QStringLiteral("hintMark")))
            if (ring->isVisible())
                shown << ring;
        return shown;
    }
    // Whether a ring lies around `control`.
    bool ringed(QWidget *control) const
    {
        const QRect at(control->mapTo(FBoard, QPoint(0, 0)), control->size());
        for (TSkinPanel *ring : rings())
            if (ring->geometry().contains(at))
                return true;
        return false;
    }

    std::unique_ptr<TAppFixture> FApp;
    TPlay24Frame *FScreen = nullptr;
    TFrame24 *FBoard = nullptr;
    std::unique_ptr<TScriptedDeals> FDeals;
};

void tst_P24HintBoard::init()
{
    FApp = std::make_unique<TAppFixture>();
    FScreen = enterPractice();
    QVERIFY(FScreen);
    FBoard = FScreen->board();
    FDeals = std::make_unique<TScriptedDeals>(FBoard);
    setMode(FScreen, 4, 10);
}

void tst_P24HintBoard::cleanup()
{
    FDeals.reset();
    FApp.reset();
}

void tst_P24HintBoard::hintKeyShowsTheNextStepAndRingsItsControls()
{
    dealWithNewHand(FScreen, *FDeals, {4, 4, 4, 4});
    QTest::keyClick(&FApp->window(), Qt::Key_H);

    QCOMPARE(shownMessage(FBoard), QStringLiteral("提示：4＋4＝8"));
    QCOMPARE(rings().size(), 3);
    QVERIFY(ringed(FBoard->pnlCard[0]));
    QVERIFY(ringed(FBoard->pnlOpAdd0));
    QVERIFY(ringed(FBoard->pnlCard[1]));
    QVERIFY(!FBoard->pnlCard[0]->pnlSub->isFillDrawn()); // a ring, not the picked overlay

    // The board plays on under the hint; the tap ends it.
    tapCard(FBoard, 0);
    QVERIFY(rings().isEmpty());
    QVERIFY(FBoard->pnlCard[0]->pnlSub->isFillDrawn());
    tap(FBoard->btnHint);
    QCOMPARE(shownMessage(FBoard), QStringLiteral("提示：4＋4＝8"));
    tapOperator(FBoard, OpMultiply);
    QVERIFY(rings().isEmpty());
    tap(FBoard->btnHint); // the picked card and the chosen operator first
    QCOMPARE(shownMessage(FBoard), QStringLiteral("提示：4×4＝16"));
    QVERIFY(ringed(FBoard->pnlOpMult2));
}

void tst_P24HintBoard::deadEndRingsUndo()
{
    dealWithNewHand(FScreen, *FDeals, {1, 2, 3, 4});
    tapCard(FBoard, 1);
    tapOperator(FBoard, OpSubtract);
    tapCard(FBoard, 0); // 2－1＝1 leaves 1 3 4
    tap(FBoard->btnHint);

    QCOMPARE(shownMessage(FBoard), QStringLiteral("这样凑不成24，点撤消重来"));
    QCOMPARE(rings().size(), 1);
    QVERIFY(ringed(FBoard->pnlRegain));
    tap(FBoard->btnRegain);
    QVERIFY(rings().isEmpty());
    QCOMPARE(caption(FBoard, 0), QStringLiteral("1"));
}

void tst_P24HintBoard::hintsAreStoredWithTheSolvedHand()
{
    dealWithNewHand(FScreen, *FDeals, {4, 4, 4, 4});
    tap(FBoard->btnHint);
    tap(FBoard->btnHint);
    solveFourFours(FBoard);

    const QByteArray config = FApp->configBytes();
    QCOMPARE(iniValue(config, QStringLiteral("24Count")), QStringLiteral("2")); // with the first deal
    QCOMPARE(iniValue(config, QStringLiteral("24Right")), QStringLiteral("1"));
    QCOMPARE(iniValue(config, QStringLiteral("24Hints")), QStringLiteral("2"));
    QVERIFY(config.indexOf("24Seconds=") < config.indexOf("24Hints="));
}

void tst_P24HintBoard::solvedHandHasNoHint()
{
    dealWithNewHand(FScreen, *FDeals, {4, 4, 4, 4});
    solveFourFours(FBoard);
    FBoard->TmrMsg->setEnabled(false);
    FBoard->pnlMsg->hide();
    tap(FBoard->btnHint);

    QCOMPARE(shownMessage(FBoard), QString());
    QVERIFY(rings().isEmpty());
    QCOMPARE(history24->hints, 0);
}

QTEST_MAIN(tst_P24HintBoard)
#include "tst_p24hintboard.moc"
