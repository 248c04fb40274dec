// The kit's controls as assistive technology meets them: the role that fits, a default action
// that runs the finger's path under the finger's rules, whole texts, and decorative pictures
// left out of the tree.

#include "AccessibleDriver.h"

#include "framePlayPinshu.h"
#include "framePlay24.h"
#include "uFrame24.h"
#include "LoginFrame.h"
#include "MainFrame.h"
#include "uDM.h"
#include "ufrmMain.h"
#include "MultiColorLabel.h"
#include "SkinCheckBox.h"
#include "SkinImage.h"
#include "SkinTrackBar.h"
#include "tests/numbersum/screens/PinshuScreens.h"
#include "tests/p24/screens/P24ScreenDriver.h"
#include "tests/support/TAppFixture.h"

#include <QLabel>

using namespace a11y;
using QAccessible::Button;
using QAccessible::CheckBox;

class tst_A11yControls : public QObject {
    Q_OBJECT

private slots:
    // A new log for each test, so announcements left over from an earlier test never reach the
    // takeAnnouncements checks; FApp is created later, by enter24 or by the test itself.
    void init() { FLog = std::make_unique<TEventLog>(); }
    // The fixture is reset before the log, so the log still exists while the window is torn down.
    void cleanup()
    {
        FApp.reset();
        FLog.reset();
    }

    void skinnedButtonsArePushButtonsWhosePressTaps();
    void aCheckBoxTogglesAfterItsHandlerHasRun();
    void theTrackBarIsASliderSetByTaps();
    void disabledAndCoveredControlsDoNothing();
    void decorativePicturesAreLeftOutOnEveryScreen();
    void labelsReadTheirWholeTextAndTellOfChanges();

private:
    // Valid only once FApp has been assigned; before enter24 or a direct assignment this
    // dereferences a null fixture.
    QAccessibleInterface *window() const { return of(&FApp->window()); }
    // Replaces any earlier fixture with a fresh signed-in one, presses the home screen's button
    // through its accessible press action and returns the 24-point practice pane, which the caller
    // checks with QVERIFY.
    QAccessibleInterface *enter24()
    {
        FApp = std::make_unique<TAppFixture>();
        find(window(), Button, QStringLiteral("自己练习"))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        return find(window(), QAccessible::Pane, QStringLiteral("24点练习"));
    }

    // Records the announcements sent while a test runs; takeAnnouncements returns them and empties
    // the list, so each check sees only what came after the last drain.
    std::unique_ptr<TEventLog> FLog;
    std::unique_ptr<TAppFixture> FApp;
};

void tst_A11yControls::skinnedButtonsArePushButtonsWhosePressTaps()
{
    QAccessibleInterface *practice = enter24();
    QVERIFY(practice);
    QAccessibleInterface *deal = of(Play24Frame->btnPlayNew);
    QCOMPARE(deal->role(), Button);
    QCOMPARE(deal->text(QAccessible::Name), QStringLiteral("换 牌"));
    QVERIFY(!deal->state().checkable);
    QCOMPARE(deal->actionInterface()->actionNames().first(), QAccessibleActionInterface::pressAction());
    QVERIFY(!deal->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));

    // history24->count counts the hands dealt, so a single accessible press must deal exactly one
    // more.
    const int dealt = history24->count;
    deal->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(history24->count, dealt + 1);
    QVERIFY(!Play24Frame->btnPlayNew->isPushed()); // a plain button keeps no pushed state

    // Buttons that keep a pushed state say so: the sum game's level buttons.
    A11Y_PRESS(practice, QStringLiteral("退出"));
    // Leaving through the exit button returns to the home screen, so the sum game's practice
    // screen is opened by the screen helper.
    PinshuScreens::showPractice();
    QAccessibleInterface *easy = of(PlayPinshuFrame->btnDifficulty1);
    QCOMPARE(easy->role(), Button);
    // Buttons that keep a pushed state report themselves as checkable; the deal button above does
    // not.
    QVERIFY(easy->state().checkable);
}

void tst_A11yControls::aCheckBoxTogglesAfterItsHandlerHasRun()
{
    QAccessibleInterface *practice = enter24();
    A11Y_PRESS(practice, QStringLiteral("设置"));
    QAccessibleInterface *grade2 = find(practice, CheckBox, QStringLiteral("二年级专用"));
    QVERIFY(grade2);
    QCOMPARE(grade2->actionInterface()->actionNames().first(), QAccessibleActionInterface::toggleAction());
    QVERIFY(!grade2->state().checked);

    // The handler sees the state before the tap: checking grade two locks the other options.
    grade2->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    // The handler ran with the box still unchecked, so it locked the three-card and face-card
    // boxes, and the check appears only after it returns.
    QVERIFY(grade2->state().checked);
    QVERIFY(of(Play24Frame->chk3card)->state().disabled);
    QVERIFY(of(Play24Frame->chkJQK)->state().disabled);
    // Press is also accepted on a check box and behaves like a tap, so this unchecks it and
    // unlocks the other options.
    grade2->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(!grade2->state().checked);
    QVERIFY(!of(Play24Frame->chk3card)->state().disabled);
}

void tst_A11yControls::theTrackBarIsASliderSetByTaps()
{
    QAccessibleInterface *practice = enter24();
    A11Y_PRESS(practice, QStringLiteral("设置"));
    QAccessibleInterface *slider = of(Play24Frame->tbChangeImageIndex);
    QCOMPARE(slider->role(), QAccessible::Slider);
    // The name joins the label's text with the name of the back currently chosen, which is back 0
    // at the start.
    QCOMPARE(slider->text(QAccessible::Name), Play24Frame->lbSeleBack->text() + QStringLiteral("：星星"));
    QAccessibleValueInterface *value = slider->valueInterface();
    QVERIFY(value);
    // A maximum of 4 gives five card backs, values 0 to 4.
    QCOMPARE(value->maximumValue().toInt(), 4);

    // The values go up and down out of order, so each step is a real jump. Each value must move
    // the sample picture to the matching back, for example 3 shows FirstCardBackIndex + 3.
    for (int wanted : {3, 0, 4, 1}) {
        value->setCurrentValue(wanted);
        QCOMPARE(value->currentValue().toInt(), wanted);
        QCOMPARE(Play24Frame->imgSeleBack->imageIndex(), FirstCardBackIndex + wanted);
    }
    // Drains what the loop announced, so only the increase's announcement is compared.
    FLog->takeAnnouncements();
    // The loop left the value at 1, so one step up gives 2.
    slider->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    QCOMPARE(value->currentValue().toInt(), 2);
    // A screen reader says the number as the slider moves; the back it chose is announced.
    QCOMPARE(FLog->takeAnnouncements(), QStringList{QStringLiteral("条纹")});
    slider->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    QCOMPARE(value->currentValue().toInt(), 1);

    // A disabled slider ignores a new value and keeps 1.
    Play24Frame->tbChangeImageIndex->setEnabled(false);
    value->setCurrentValue(3);
    QCOMPARE(value->currentValue().toInt(), 1);
}

void tst_A11yControls::disabledAndCoveredControlsDoNothing()
{
    QAccessibleInterface *practice = enter24();
    A11Y_PRESS(practice, QStringLiteral("设置"));
    // Disabled while the setup is open.
    QAccessibleInterface *answers = find(practice, Button, QStringLiteral("看答案"));
    // While setup is open the answer button reports itself as disabled, and pressing it must not
    // show the answer panel.
    QVERIFY(answers->state().disabled);
    answers->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(!Play24Frame->pnlAnswer->isVisible());

    // Covered by the confirmation box: reported off screen, and pressing does nothing.
    A11Y_PRESS(practice, QStringLiteral("清除记录"));
    // This button belongs to the setup screen under the box, not to the box itself.
    QAccessibleInterface *confirm = find(practice, Button, QStringLiteral("确 定"));
    QVERIFY(confirm->state().offscreen);
    QAccessibleInterface *slider = of(Play24Frame->tbChangeImageIndex);
    QVERIFY(slider->state().offscreen);
    confirm->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Both calls are made while the box covers the setup. The panel staying visible shows that the
    // confirm press was ignored, and the value staying 0 shows the slider was not set.
    slider->valueInterface()->setCurrentValue(4);
    QVERIFY(Play24Frame->pnlMainSetup->isVisible());
    QCOMPARE(slider->valueInterface()->currentValue().toInt(), 0);
    // The box is searched for from the window, not from the practice pane.
    QAccessibleInterface *box = find(window(), QAccessible::Dialog, QStringLiteral("请确认"));
    QVERIFY(box && !find(box, Button, QStringLiteral("是"))->state().offscreen);
    // Closing the box without clearing uncovers the setup, and its button is reported on screen
    // again.
    A11Y_PRESS(box, QStringLiteral("不要清除"));
    QVERIFY(!confirm->state().offscreen);
}

void tst_A11yControls::decorativePicturesAreLeftOutOnEveryScreen()
{
    // Built without signing in, so the sign-in screen is the one shown.
    FApp = std::make_unique<TAppFixture>(/*signIn=*/false);
    QAccessibleInterface *signIn = find(window(), QAccessible::Pane, QStringLiteral("登录"));
    QVERIFY(signIn);
    QVERIFY(find(signIn, QAccessible::Graphic, QStringLiteral("Tallyo")));
    QVERIFY(find(signIn, QAccessible::EditableText, QStringLiteral("请输入用户名")));
    QVERIFY(find(signIn, Button, QStringLiteral("登录")));
    // A negative index means the background picture is not a child of the pane, so assistive
    // technology never meets it.
    QVERIFY(signIn->indexOfChild(of(FrameLogin->imgBackground)) < 0);

    // Signs in by calling the click handler directly and then goes on to the practice screen.
    FrameLogin->btnLoginClick();
    A11Y_PRESS(window(), QStringLiteral("自己练习"));
    QVERIFY(find(window(), QAccessible::Graphic, QStringLiteral("24点练习"))); // the title
    // On each card slot the card picture is left out, while the sub-panel stays in the tree.
    TCardSlot *card = Play24Frame->board()->pnlCard[0];
    QVERIFY(of(card)->indexOfChild(of(card->imgCard)) < 0);
    QVERIFY(of(card)->indexOfChild(of(card->pnlSub)) >= 0);
    QVERIFY(of(Play24Frame)->indexOfChild(of(Play24Frame->imgBG)) < 0);

    // Every picture in the tree, on every screen passed, says what it shows.
    for (QAccessibleInterface *picture : findAll(window(), QAccessible::Graphic))
        QVERIFY2(!picture->text(QAccessible::Name).isEmpty(), qPrintable(picture->object()->objectName()));
    // The same check runs again on the sum game's practice screen, so pictures on both screens are
    // covered.
    A11Y_PRESS(window(), QStringLiteral("退出"));
    PinshuScreens::showPractice();
    for (QAccessibleInterface *picture : findAll(window(), QAccessible::Graphic))
        QVERIFY2(!picture->text(QAccessible::Name).isEmpty(), qPrintable(picture->object()->objectName()));
}

void tst_A11yControls::labelsReadTheirWholeTextAndTellOfChanges()
{
    QAccessibleInterface *practice = enter24();
    QAccessibleInterface *seconds = of(Play24Frame->lbTime);
    QCOMPARE(seconds->role(), QAccessible::StaticText);
    QCOMPARE(seconds->text(QAccessible::Name), QStringLiteral("用时0秒"));
    FLog->takeAnnouncements();

    // The seconds tell assistive technology they changed but are not announced every second.
    QMetaObject::invokeMethod(Play24Frame, "TimerTimeTimer");
    QCOMPARE(readLabel(practice, QStringLiteral("用时")), QStringLiteral("用时1秒"));
    QVERIFY(TEventLog::nameChangeSent(QStringLiteral("用时1秒")));
    QVERIFY(FLog->takeAnnouncements().isEmpty());
}

QTEST_MAIN(tst_A11yControls)
#include "tst_a11y_controls.moc"
