// The hint on the 24-point board: 提示 or the key H writes the next step in the guide line and
// rings the taps still to make; each ring goes with its own tap and the words with the step,
// while any other tap ends the hint. A finished hand says what comes next instead. Hints are
// stored with the counters of a solved hand.

#include "P24PracticeTest.h"

#include "PracticeModes.h"

using namespace p24test;

class tst_P24HintBoard : public TP24PracticeTest {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void eachRingGoesWithItsOwnTap_data();
    void eachRingGoesWithItsOwnTap();
    void guideLineStaysClearOfTheBoardAndOutlastsTheMessages();
    void hintsAreStoredWithTheSolvedHand();
    void finishedHandSaysWhatComesNext_data();
    void finishedHandSaysWhatComesNext();

private:
    QList<TSkinPanel *> rings() const
    {
        QList<TSkinPanel *> shown;
        for (TSkinPanel *ring : FBoard->findChildren<TSkinPanel *>(QStringLiteral("hintMark")))
            if (ring->isVisible())
                shown << ring;
        return shown;
    }
    // The controls ringed, by the names of the table below.
    QStringList ringed() const
    {
        QStringList names;
        for (const char *name : {"c0", "c1", "c2", "c3", "c4", "c5", "+", "-", "*", "/", "u"}) {
            QWidget *control = named(name);
            const QRect at(control->mapTo(FBoard, QPoint(0, 0)), control->size());
            for (TSkinPanel *ring : rings())
                if (ring->geometry().contains(at) && ring->geometry().width() < at.width() + 12)
                    names << name;
        }
        return names;
    }
    // c0-c5 the card slots, + - * / the operators, u 撤消.
    QWidget *named(const QString &name) const
    {
        if (name.startsWith(QLatin1Char('c')))
            return FBoard->pnlCard[size_t(name.mid(1).toInt())];
        if (name == QLatin1String("u"))
            return FBoard->pnlRegain;
        return operatorOverlay(FBoard, OpAdd + int(QStringLiteral("+-*/").indexOf(name)))
            ->parentWidget();
    }
    void play(const QStringList &taps)
    {
        for (const QString &name : taps) {
            if (name.startsWith(QLatin1Char('c')))
                tapCard(FBoard, name.mid(1).toInt());
            else if (name == QLatin1String("u"))
                tap(FBoard->btnRegain);
            else
                tapOperator(FBoard, OpAdd + int(QStringLiteral("+-*/").indexOf(name)));
        }
    }

    TFrame24 *FBoard = nullptr;
};

void tst_P24HintBoard::init()
{
    FApp = std::make_unique<TAppFixture>();
    enter();
    FBoard = FScreen->board();
    setMode(FScreen, 4, 10);
}

void tst_P24HintBoard::cleanup() { leave(); }

void tst_P24HintBoard::eachRingGoesWithItsOwnTap_data()
{
    QTest::addColumn<QList<int>>("hand");
    QTest::addColumn<QStringList>("before"); // taps before the hint
    QTest::addColumn<QStringList>("after");  // taps after it
    QTest::addColumn<QString>("words");      // in the guide line once they are played
    QTest::addColumn<QStringList>("ringed"); // still ringed, in any order

    const QList<int> fours{4, 4, 4, 4};
    const QString step = QStringLiteral("提示：4＋4＝8");
    QTest::newRow("just shown") << fours << QStringList() << QStringList() << step
                                << QStringList{"c0", "+", "c1"};
    QTest::newRow("first card") << fours << QStringList() << QStringList{"c0"} << step
                                << QStringList{"+", "c1"};
    QTest::newRow("and operator") << fours << QStringList() << QStringList{"c0", "+"} << step
                                  << QStringList{"c1"};
    QTest::newRow("step made") << fours << QStringList() << QStringList{"c0", "+", "c1"}
                               << QString() << QStringList();
    QTest::newRow("another card") << fours << QStringList() << QStringList{"c1"} << QString()
                                  << QStringList();
    QTest::newRow("another operator") << fours << QStringList() << QStringList{"c0", "*"}
                                      << QString() << QStringList();
    QTest::newRow("operator before card") << fours << QStringList() << QStringList{"+"}
                                          << QString() << QStringList();
    QTest::newRow("pick kept: only the rest ringed")
        << fours << QStringList{"c0", "*"} << QStringList() << QStringLiteral("提示：4×4＝16")
        << QStringList{"c1"};
    QTest::newRow("release the operator")
        << QList<int>{5, 2, 2, 3} << QStringList{"c0", "-"} << QStringList()
        << QStringLiteral("提示：先松开－") << QStringList{"-"};
    QTest::newRow("operator released")
        << QList<int>{5, 2, 2, 3} << QStringList{"c0", "-"} << QStringList{"-"} << QString()
        << QStringList();
    QTest::newRow("dead end") << QList<int>{1, 2, 3, 4} << QStringList{"c1", "-", "c0"}
                              << QStringList() << QStringLiteral("这样凑不成24，点撤消重来")
                              << QStringList{"u"};
    QTest::newRow("undone") << QList<int>{1, 2, 3, 4} << QStringList{"c1", "-", "c0"}
                            << QStringList{"u"} << QString() << QStringList();
}

void tst_P24HintBoard::eachRingGoesWithItsOwnTap()
{
    QFETCH(QList<int>, hand);
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(QString, words);
    QFETCH(QStringList, ringed);

    dealWithNewHand(FScreen, *FDeals, std::vector<int>(hand.begin(), hand.end()));
    play(before);
    QTest::keyClick(&FApp->window(), Qt::Key_H);
    play(after);

    QCOMPARE(FBoard->guideText(), words);
    std::sort(ringed.begin(), ringed.end());
    QStringList shown = this->ringed();
    std::sort(shown.begin(), shown.end());
    QCOMPARE(shown, ringed);
    QCOMPARE(rings().size(), ringed.size());
}

// The guide line lies between the operators and the bottom row, over nothing the child taps or
// reads, and a message shown and gone meanwhile leaves it.
void tst_P24HintBoard::guideLineStaysClearOfTheBoardAndOutlastsTheMessages()
{
    dealWithNewHand(FScreen, *FDeals, {4, 4, 4, 4});
    tap(FScreen->btnHint);
    const QRect guide = FBoard->pnlGuide->geometry();
    QVERIFY(FBoard->pnlGuide->isVisible());
    QVERIFY(guide.height() >= 24 && guide.width() >= 250);
    QList<QWidget *> others{FBoard->SkinFMXPanel11, FBoard->pnlOpAdd0, FBoard->pnlOpSubs1,
                            FBoard->pnlOpMult2, FBoard->pnlOpDivi3};
    for (TCardSlot *card : FBoard->pnlCard)
        others << card;
    for (QWidget *other : others)
        QVERIFY2(!guide.intersects(other->geometry()), qPrintable(other->objectName()));
    // Hint rings stand out from their controls, not over the line.
    for (TSkinPanel *ring : rings())
        QVERIFY(!ring->geometry().intersects(guide));

    tapCard(FBoard, 0);
    tapCard(FBoard, 3); // the tap is refused, the hint ends
    QCOMPARE(shownMessage(FBoard), QStringLiteral("不能连续点二张牌！"));
    QCOMPARE(FBoard->guideText(), QString());

    tap(FScreen->btnHint);
    QMetaObject::invokeMethod(FBoard, "TmrMsgTimer"); // the message's two seconds are up
    QCOMPARE(FBoard->guideText(), QStringLiteral("提示：4＋4＝8"));
}

void tst_P24HintBoard::hintsAreStoredWithTheSolvedHand()
{
    dealWithNewHand(FScreen, *FDeals, {4, 4, 4, 4});
    tap(FScreen->btnHint);
    tap(FScreen->btnHint);
    solveFourFours();

    const QByteArray config = FApp->configBytes();
    QCOMPARE(iniValue(config, QStringLiteral("24Count")), QStringLiteral("2")); // with the first deal
    QCOMPARE(iniValue(config, QStringLiteral("24Right")), QStringLiteral("1"));
    QCOMPARE(iniValue(config, QStringLiteral("24Hints")), QStringLiteral("2"));
    QVERIFY(config.indexOf("24Seconds=") < config.indexOf("24Hints="));
}

void tst_P24HintBoard::finishedHandSaysWhatComesNext_data()
{
    QTest::addColumn<bool>("byAnswers"); // else solved
    QTest::newRow("solved") << false;
    QTest::newRow("answers looked at") << true;
}

// Solved or given up, the hand says "点「换 牌」再来一题" in the guide line, and so does 提示,
// which counts no hint; the next deal clears it.
void tst_P24HintBoard::finishedHandSaysWhatComesNext()
{
    QFETCH(bool, byAnswers);
    dealWithNewHand(FScreen, *FDeals, {4, 4, 4, 4});
    if (byAnswers) {
        tap(FScreen->btnShowAnswer);
        tap(FScreen->btnShowAnswer);
    } else {
        solveFourFours();
    }
    QCOMPARE(FBoard->guideText(), nextProblemWords());
    QCOMPARE(nextProblemWords(), QStringLiteral("点「换 牌」再来一题"));

    tapCard(FBoard, 0);
    QTest::keyClick(&FApp->window(), Qt::Key_H);
    QCOMPARE(FBoard->guideText(), nextProblemWords());
    QVERIFY(rings().isEmpty());
    QCOMPARE(history24->hints, 0);

    dealWithNewHand(FScreen, *FDeals, {4, 4, 4, 4});
    QCOMPARE(FBoard->guideText(), QString());
}

QTEST_MAIN(tst_P24HintBoard)
#include "tst_p24hintboard.moc"
