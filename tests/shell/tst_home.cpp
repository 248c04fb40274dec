// The sign-in screen and the home tabs with their match menu.

#include "p24setupFrame.h"
#include "LoginFrame.h"
#include "MainFrame.h"
#include "TApplication.h"
#include "uDM.h"
#include "ufrmMain.h"
#include "SkinButton.h"
#include "SkinEdit.h"
#include "SkinFocus.h"
#include "SkinImage.h"
#include "SkinPageControl.h"
#include "SkinPanel.h"
#include "SkinTimer.h"
#include "tests/support/TAppFixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

namespace {
// Taps the tab of `sheet` as a finger would.
void tapTab(TSkinTabSheet *sheet)
{
    TSkinPageControl *pages = FrameMain->pcMain;
    const QPoint centre = pages->tabRect(pages->indexOf(sheet)).center();
    QWidget *bar = pages->childAt(centre);
    QVERIFY(bar);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->mapFrom(pages, centre));
}

TFrameP24setup *menu()
{
    return qobject_cast<TFrameP24setup *>(FrameMain->matchMenu());
}
} // namespace

class tst_Home : public QObject {
    Q_OBJECT

private slots:
    void signInTapBeforeTimerThenTimerAgain();
    void signInIgnoresWhatIsTyped();
    void onlyTheTwoGameTabsShow();
    void tabsRebuildTheMenuWithTheirTitle();
    void menuOffersOnlyPractice();
    void aQuickSecondTapOnPracticeOpensItOnce_data();
    void aQuickSecondTapOnPracticeOpensItOnce();
    void keysAloneGoRoundHomeSwitchTabsAndOpenPractice();
};

void tst_Home::signInTapBeforeTimerThenTimerAgain()
{
    TAppFixture app(/*signIn=*/false);
    QVERIFY(FrameLogin->Timer1->isEnabled());
    QTest::mouseClick(FrameLogin->btnLogin, Qt::LeftButton);
    QCOMPARE(app.window().currentFrame(), FrameMain.data());
    TMatchMenu *builtFirst = FrameMain->matchMenu();
    QVERIFY(builtFirst);
    const qsizetype entries = app.window().frameHistory().size();

    // The timer still fires and signs in again: home is shown once more, the menu stays.
    QTRY_VERIFY_WITH_TIMEOUT(!FrameLogin->Timer1->isEnabled(), 3000);
    QCOMPARE(app.window().frameHistory().size(), entries + 1);
    QCOMPARE(app.window().currentFrame(), FrameMain.data());
    QVERIFY(FrameMain->isVisible());
    QCOMPARE(FrameMain->matchMenu(), builtFirst);
}

void tst_Home::signInIgnoresWhatIsTyped()
{
    TAppFixture app(/*signIn=*/false);
    FrameLogin->Timer1->setEnabled(false);
    QTest::keyClicks(FrameLogin->edtUser, QStringLiteral("xiaoming"));
    QTest::keyClicks(FrameLogin->edtPass, QStringLiteral("1234"));
    QCOMPARE(FrameLogin->edtPass->echoMode(), QLineEdit::Password);
    QCOMPARE(app.window().currentFrame(), FrameLogin.data());
    QTest::mouseClick(FrameLogin->SkinFMXButton4, Qt::LeftButton); // "忘记密码"
    QTest::mouseClick(FrameLogin->SkinFMXButton5, Qt::LeftButton); // "注册"
    QCOMPARE(app.window().currentFrame(), FrameLogin.data());
}

void tst_Home::onlyTheTwoGameTabsShow()
{
    TAppFixture app;
    TSkinPageControl *pages = FrameMain->pcMain;
    QCOMPARE(pages->count(), 5);
    QStringList shown;
    for (int i = 0; i < pages->count(); ++i) {
        if (!pages->tabRect(i).isEmpty())
            shown << pages->page(i)->caption();
    }
    QCOMPARE(shown, QStringList({"24rar", "dada"}));
    QVERIFY(qAbs(pages->tabRect(0).width() - pages->tabRect(2).width()) <= 1); // odd width
}

void tst_Home::tabsRebuildTheMenuWithTheirTitle()
{
    TAppFixture app;
    QPointer<TMatchMenu> on24 = FrameMain->matchMenu();
    QVERIFY(on24);
    QCOMPARE(on24->titleIndex(), 0);
    QVERIFY(FrameMain->ts24->isAncestorOf(on24));

    tapTab(FrameMain->tsPingshu);
    QPointer<TMatchMenu> onSum = FrameMain->matchMenu();
    QVERIFY(onSum && onSum != on24);
    QCOMPARE(onSum->titleIndex(), 1);
    QVERIFY(FrameMain->tsPingshu->isAncestorOf(onSum));
    QVERIFY(setupTabKind);
    QTRY_VERIFY(!on24); // the old menu is freed

    tapTab(FrameMain->tsPingshu); // the same tab keeps its menu
    QCOMPARE(FrameMain->matchMenu(), onSum.data());

    tapTab(FrameMain->ts24);
    QVERIFY(FrameMain->matchMenu() != onSum);
    QCOMPARE(FrameMain->matchMenu()->titleIndex(), 0);
    QVERIFY(!setupTabKind);

    // Load always lands on "24rar".
    tapTab(FrameMain->tsPingshu);
    FrameMain->Load();
    QCOMPARE(FrameMain->pcMain->activePage(), FrameMain->ts24);
    QCOMPARE(FrameMain->matchMenu()->titleIndex(), 0);
}

void tst_Home::menuOffersOnlyPractice()
{
    TAppFixture app;
    TFrameP24setup *built = menu();
    QVERIFY(built);
    QCOMPARE(built->btnPlay->text(), QStringLiteral("自己练习"));
    QVERIFY(built->btnPlay->isEnabled());
    const QList<TSkinButton *> idle{built->btn2PK, built->btnTeamPK, built->btnTeamMake};
    const QStringList captions{"双人比赛", "小组比赛", "创建小组"};
    for (int i = 0; i < idle.size(); ++i) {
        QCOMPARE(idle[i]->text(), captions[i]);
        QVERIFY(!idle[i]->isEnabled());
        QTest::mouseClick(idle[i], Qt::LeftButton);
        QCOMPARE(app.window().currentFrame(), FrameMain.data());
    }
    // The title and the buttons are centred in the menu.
    const int titleCentre = built->pnlSetTitle->geometry().center().x();
    QVERIFY(qAbs(titleCentre - built->width() / 2) <= 1);
    QVERIFY(qAbs(built->pnlMenu->geometry().center().x() - built->width() / 2) <= 1);
}

void tst_Home::aQuickSecondTapOnPracticeOpensItOnce_data()
{
    QTest::addColumn<bool>("sumGame");
    QTest::newRow("24rar") << false;
    QTest::newRow("dada") << true;
}

// The second tap of a quick double tap lands while the menu slides away: the screen being left
// takes no taps, so the practice screen opens once, with one hand dealt and one history entry.
void tst_Home::aQuickSecondTapOnPracticeOpensItOnce()
{
    QFETCH(bool, sumGame);
    TAppFixture app;
    TfrmMain::setSwitchDuration(180);
    if (sumGame)
        tapTab(FrameMain->tsPingshu);
    QWidget *play = menu()->btnPlay;
    const QPoint spot = play->mapTo(&app.window(), play->rect().center());
    const qsizetype entries = app.window().frameHistory().size();

    for (int tap = 0; tap < 2; ++tap) {
        QWidget *under = app.window().childAt(spot);
        QWidget *target = under ? under : &app.window();
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&app.window(), spot));
    }

    QCOMPARE(app.window().frameHistory().size(), entries + 1);
    QWidget *practice = app.window().currentFrame();
    QVERIFY(practice != FrameMain.data());
    QTRY_VERIFY_WITH_TIMEOUT(FrameMain->isHidden(), 60000); // the slide ends, however slowly
    QCOMPARE(sumGame ? historyPs->count : history24->count, 1);

    QKeyEvent back(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&app.window(), &back);
    QCOMPARE(app.window().currentFrame(), FrameMain.data()); // the first back press goes home
    TfrmMain::setSwitchDuration(0);
}

// Home by keys alone: Tab goes round the menu and then the tab bar, an arrow and Space switch the
// tab, and Space on 自己练习 opens the practice screen with the focus in it.
void tst_Home::keysAloneGoRoundHomeSwitchTabsAndOpenPractice()
{
    TAppFixture app;
    app.window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&app.window()));
    const auto focused = [] { return QApplication::focusWidget(); };
    QTRY_VERIFY(focused() && FrameMain->isAncestorOf(focused()));
    const QList<QWidget *> stops = tabStops(FrameMain);
    QVERIFY(stops.size() >= 2);
    auto *practice = qobject_cast<TSkinButton *>(stops.first());
    QVERIFY(practice);
    QCOMPARE(practice->text(), QStringLiteral("自己练习"));
    QCOMPARE(stops.last()->parentWidget(), FrameMain->pcMain); // the tab bar, read last
    QCOMPARE(focused(), stops.first());

    QList<QWidget *> visited;
    for (int press = 0; press < stops.size(); ++press) {
        QTest::keyClick(focused(), Qt::Key_Tab);
        visited << focused();
    }
    QCOMPARE(visited, stops.mid(1) + stops.mid(0, 1));
    QTest::keyClick(focused(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(focused(), stops.last());

    QTest::keyClick(focused(), Qt::Key_Right);
    QCOMPARE(FrameMain->pcMain->activePage(), FrameMain->ts24); // an arrow only moves the focus
    QCOMPARE(FrameMain->pcMain->focusedTab(), FrameMain->pcMain->indexOf(FrameMain->tsPingshu));
    QTest::keyClick(focused(), Qt::Key_Space);
    QCOMPARE(FrameMain->pcMain->activePage(), FrameMain->tsPingshu);

    QTest::keyClick(focused(), Qt::Key_Tab);
    auto *sumPractice = qobject_cast<TSkinButton *>(focused());
    QVERIFY(sumPractice);
    QCOMPARE(sumPractice->text(), QStringLiteral("自己练习"));
    QTest::keyClick(focused(), Qt::Key_Space);
    QWidget *screen = app.window().currentFrame();
    QVERIFY(screen != FrameMain);
    QTRY_VERIFY(focused() && screen->isAncestorOf(focused()));
}

int main(int argc, char **argv)
{
    TApplication app(argc, argv);
    tst_Home test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_home.moc"
