#pragma once
// What a test of the 24-point practice screen holds: the running program, the screen once
// entered through the match menu, and the scripted deals of its board. A test class derives
// from it, makes FApp in its init() and calls leave() in its cleanup().

#include "P24ScreenDriver.h"
#include "tests/support/TAppFixture.h"

#include <QObject>

#include <memory>

class TP24PracticeTest : public QObject {
protected:
    void enter()
    {
        FScreen = p24test::enterPractice();
        QVERIFY(FScreen);
        FDeals = std::make_unique<p24test::TScriptedDeals>(FScreen->board());
    }
    // The deals let go of the board before the program ends.
    void leave()
    {
        FDeals.reset();
        FApp.reset();
    }
    void solveFourFours() { p24test::solveFourFours(FScreen->board()); }
    // The counters line: "已做题数：1　解答正确：0".
    QString counters() const { return FScreen->lbHistory->text(); }

    std::unique_ptr<TAppFixture> FApp;
    TPlay24Frame *FScreen = nullptr;
    std::unique_ptr<p24test::TScriptedDeals> FDeals;
};
