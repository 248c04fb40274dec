// The hint on the number-sum board: the H key and the 提示 button ring a card to push, or
// float the card to release; the next tap plays on and takes the ring away; nothing during a
// verdict.

#include "tests/numbersum/screens/PinshuScreens.h"
#include "tests/p24/engine/ScriptedRandom.h"
#include "tests/support/TAppFixture.h"

#include "Hint.h"
#include "SkinPanel.h"

#include <memory>

using namespace PinshuScreens;

class TestPinshuHintBoard : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void hintRingsACardAndTheNextTapEndsIt();
    void badPushIsToldToRelease();
    void noHintDuringAVerdict();

private:
    TSkinPanel *ring() const
    {
        auto *found = FBoard->findChild<TSkinPanel *>(QStringLiteral("hintMark"));
        return found && found->isVisible() ? found : nullptr;
    }
    QString floatingText() const
    {
        auto *hint = FBoard->findChild<THint *>();
        return hint ? hint->text() : QString();
    }

    std::unique_ptr<TAppFixture> FApp;
    std::unique_ptr<TRandomSource> FRandom;
    TFramePinshu *FBoard = nullptr;
};

void TestPinshuHintBoard::init()
{
    FApp = std::make_unique<TAppFixture>();
    // Cards 5 12 7 3 9 8, target 20.
    FRandom = std::make_unique<TScriptedRandom>(level3Deal());
    setPinshuRandomSource(FRandom.get());
    FBoard = showPractice()->board();
}

void TestPinshuHintBoard::cleanup()
{
    FApp.reset();
    setPinshuRandomSource(nullptr);
    FRandom.reset();
}

void TestPinshuHintBoard::hintRingsACardAndTheNextTapEndsIt()
{
    tap(FBoard->card6); // 8 goes with 12
    QTest::keyClick(&FApp->window(), Qt::Key_H);

    QVERIFY(ring());
    QVERIFY(ring()->geometry().contains(FBoard->card2->geometry()));
    QCOMPARE(floatingText(), QStringLiteral("提示：点 12"));
    QVERIFY(!FBoard->card2->isPushed());

    tap(FBoard->card3);
    QVERIFY(!ring());
    QVERIFY(FBoard->card3->isPushed());
}

void TestPinshuHintBoard::badPushIsToldToRelease()
{
    tap(FBoard->card1);
    tap(FBoard->card5); // 5 and 9 are in no set that makes 20
    tap(FBoard->btnHint);

    QCOMPARE(floatingText(), QStringLiteral("提示：松开 9 再试试"));
    QVERIFY(ring()->geometry().contains(FBoard->card5->geometry()));
}

void TestPinshuHintBoard::noHintDuringAVerdict()
{
    tap(FBoard->card2);
    tap(FBoard->card6); // 12 + 8: right
    tap(FBoard->btnHint);

    QVERIFY(!ring());
    QCOMPARE(floatingText(), QString());
}

QTEST_MAIN(TestPinshuHintBoard)
#include "tst_pinshu_hintboard.moc"
