// The number-sum hint without a window: the card to push toward a set that hits the target,
// the card to release when the pushed ones belong to none, and no hint on a puzzle not in play.

#include "TPinshuHint.h"
#include "tests/p24/engine/ScriptedRandom.h"

#include <QTest>

#include <vector>

using TInts = std::vector<int>;
Q_DECLARE_METATYPE(TInts)
Q_DECLARE_METATYPE(TSumHint::TKind)

namespace {
// Draws of one level-3 deal: cards 5, 12, 7, 3, 9, 8 and the target 20, which 5+12+3, 12+8,
// 5+7+8 and 3+9+8 reach.
const TInts kLevel3Deal = {4, 11, 6, 2, 8, 7, 0, 0, 2, 5};

struct TPlayFixture {
    TPlayFixture() : random(kLevel3Deal), puzzle(random)
    {
        puzzle.difficulty = 3;
        play.deal();
    }

    TScriptedRandom random;
    TPinshu puzzle;
    THistory24 counters;
    TPuzzleInPlay play{puzzle, counters};
};
} // namespace

class TestPinshuHint : public QObject {
    Q_OBJECT

private slots:
    void hintLeadsTowardTheTarget_data();
    void hintLeadsTowardTheTarget();
    void noHintOnAPuzzleNotInPlay();
};

void TestPinshuHint::hintLeadsTowardTheTarget_data()
{
    QTest::addColumn<TInts>("pushed"); // positions
    QTest::addColumn<TSumHint::TKind>("kind");
    QTest::addColumn<int>("position");

    using K = TSumHint::TKind;
    QTest::newRow("nothing pushed") << TInts{} << K::Push << 0;
    QTest::newRow("a good push: 8 goes with 12") << TInts{5} << K::Push << 1;
    QTest::newRow("two good pushes: 3 and 8 want 9") << TInts{3, 5} << K::Push << 4;
    QTest::newRow("a bad push: 5 and 9 are in no set together")
        << TInts{0, 4} << K::Release << 4;
    QTest::newRow("a bad push: 12 and 7, the first set keeps 12")
        << TInts{1, 2} << K::Release << 2;
}

void TestPinshuHint::hintLeadsTowardTheTarget()
{
    QFETCH(TInts, pushed);
    QFETCH(TSumHint::TKind, kind);
    QFETCH(int, position);

    TPlayFixture fixture;
    for (int p : pushed)
        QCOMPARE(fixture.play.push(p), TSumVerdict::None);
    const TSumHint hint = hintFor(fixture.play);
    QCOMPARE(hint.kind, kind);
    QCOMPARE(hint.position, position);
    QCOMPARE(hint.value, fixture.play.card(position));
}

void TestPinshuHint::noHintOnAPuzzleNotInPlay()
{
    TPlayFixture verdict;
    verdict.play.push(1);
    QCOMPARE(verdict.play.push(5), TSumVerdict::Right);
    QCOMPARE(hintFor(verdict.play).kind, TSumHint::TKind::None);

    TPlayFixture wrong;
    wrong.play.push(1);
    QCOMPARE(wrong.play.push(4), TSumVerdict::Wrong);
    QCOMPARE(hintFor(wrong.play).kind, TSumHint::TKind::None);

    TPlayFixture answersShown;
    answersShown.play.showAnswers();
    QCOMPARE(hintFor(answersShown.play).kind, TSumHint::TKind::None);
}

QTEST_GUILESS_MAIN(TestPinshuHint)
#include "tst_pinshu_hint.moc"
