// The main window: start-up order, ShowFrame / HideFrame / ReturnFrame, taps during a slide,
// the back key, sound cues and exceptions leaving a handler.

#include "framePlayPinshu.h"
#include "uFramePinshu.h"
#include "framePlay24.h"
#include "uFrame24.h"
#include "CuePlayer.h"
#include "LoginFrame.h"
#include "MainFrame.h"
#include "SoundCues.h"
#include "TApplication.h"
#include "uDM.h"
#include "ufrmMain.h"
#include "MessageBoxFrame.h"
#include "SkinButton.h"
#include "SkinPageControl.h"
#include "SkinPanel.h"
#include "SkinTimer.h"
#include "tests/support/FakeCuePlayer.h"
#include "tests/support/HeldKey.h"
#include "tests/support/TAppFixture.h"

#include <QFile>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWindow>
#include <QTest>

#include <functional>
#include <stdexcept>

namespace {
// A screen that keeps some state of its own, as a game screen does.
class TGameScreen : public QWidget {
public:
    explicit TGameScreen(QWidget *owner)
        : QWidget(owner)
    {
    }
    int visits = 0;
};
QPointer<TGameScreen> GameScreen;

class TOtherScreen : public QWidget {
public:
    using QWidget::QWidget;
};
QPointer<TOtherScreen> OtherScreen;

// Sends a key release to the main window; true when the window consumed it.
bool releaseKey(TfrmMain &window, int key)
{
    QKeyEvent event(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(&window, &event);
    return event.isAccepted();
}

// A tap where `control` lies, on whatever is on top there, as a finger makes it.
void tapAt(TfrmMain &window, QWidget *control)
{
    const QPoint spot = control->mapTo(&window, control->rect().center());
    QWidget *under = window.childAt(spot);
    QWidget *target = under ? under : &window;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&window, spot));
}

void chooseSumTab()
{
    TSkinPageControl *pages = FrameMain->pcMain;
    const QPoint centre = pages->tabRect(pages->indexOf(FrameMain->tsPingshu)).center();
    QWidget *bar = pages->childAt(centre);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->mapFrom(pages, centre));
}

// Moves forward from the current screen to the game screen, as the menus do.
void openGame(TfrmMain &window)
{
    window.HideFrame();
    window.ShowFrame(GameScreen);
}
} // namespace

class tst_Navigation : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void startShowsLoginThenHomeByItself();
    void showFrameReusesScreenAndAddsEntry();
    void returnFrameByHistorySize_data();
    void returnFrameByHistorySize();
    void aTapWhileScreensSlideGoesNowhere_data();
    void aTapWhileScreensSlideGoesNowhere();
    void backKey_data();
    void backKey();
    void backKeyClosesMessageBoxWithoutAnswer();
    void focusMovesIntoWhatArrivesAndTabStaysInFront();
    void messageBoxVeilShowsTheScreenBeneath();
    void heldBackKeyIsOnePress_data();
    void heldBackKeyIsOnePress();
    void playVoiceNeedsTheFile();
    void theSoundModulePlaysACue();
    void soundStartsShortlyAfterTheFirstInput();
    void workAfterFirstPaintWaitsForTheFirstFrame();
    void withoutItsSoundModuleTheGameIsSilent_data();
    void withoutItsSoundModuleTheGameIsSilent();
    void exceptionLeavingHandlerIsShownAndProgramGoesOn();
};

void tst_Navigation::cleanup()
{
    delete GameScreen;
    delete OtherScreen;
}

void tst_Navigation::startShowsLoginThenHomeByItself()
{
    TAppFixture app(/*signIn=*/false);
    QCOMPARE(app.window().windowTitle(), QStringLiteral("Tallyo"));
    QCOMPARE(app.window().size(), QSize(359, 733));
    QCOMPARE(app.window().frameHistory().size(), 1);
    QVERIFY(FrameLogin);
    QCOMPARE(app.window().currentFrame(), FrameLogin.data());
    QVERIFY(!FrameMain);

    // No input: about half a second later the home screen is current on the "24rar" tab.
    QTRY_VERIFY_WITH_TIMEOUT(FrameMain && app.window().currentFrame() == FrameMain, 3000);
    QVERIFY(FrameLogin->isHidden());
    QCOMPARE(FrameMain->pcMain->activePage(), FrameMain->ts24);
    QCOMPARE(FrameMain->geometry(), app.window().rect());
    QVERIFY(history24 && historyPs);
    QCOMPARE(QString::fromStdString(history24->hisFile), app.programFile("config.ini"));
    QVERIFY(historyPs->hisFile.empty() || historyPs->hisFile == history24->hisFile);
}

void tst_Navigation::showFrameReusesScreenAndAddsEntry()
{
    TAppFixture app;
    openGame(app.window());
    TGameScreen *first = GameScreen;
    first->visits = 7;
    const qsizetype entries = app.window().frameHistory().size();

    app.window().HideFrame();
    app.window().ShowFrame(FrameMain);
    app.window().HideFrame();
    app.window().ShowFrame(GameScreen);

    QCOMPARE(GameScreen.data(), first);
    QCOMPARE(GameScreen->visits, 7);
    QCOMPARE(app.window().frameHistory().size(), entries + 2);
    QCOMPARE(app.window().currentHistory()->ToFrameClass, &TGameScreen::staticMetaObject);
    QCOMPARE(app.window().currentHistory()->ToFrameParent.data(), &app.window());
    QVERIFY(FrameMain->isHidden());
}

void tst_Navigation::returnFrameByHistorySize_data()
{
    QTest::addColumn<int>("screens");
    QTest::addColumn<int>("entriesAfter");
    QTest::addColumn<bool>("loginCurrentAfter");
    QTest::newRow("empty history: nothing happens") << 0 << 0 << false;
    QTest::newRow("one entry: history cleared, no current screen") << 1 << 0 << false;
    QTest::newRow("two entries: back to the first") << 2 << 1 << true;
}

void tst_Navigation::returnFrameByHistorySize()
{
    QFETCH(int, screens);
    QFETCH(int, entriesAfter);
    QFETCH(bool, loginCurrentAfter);
    TAppFixture app(/*signIn=*/false);
    FrameLogin->Timer1->setEnabled(false);
    // Rebuild the history with the wanted number of entries.
    while (app.window().frameHistory().size() > 0)
        app.window().ReturnFrame();
    if (screens >= 1)
        app.window().ShowFrame(FrameLogin);
    if (screens >= 2) {
        app.window().HideFrame();
        app.window().ShowFrame(OtherScreen);
    }

    app.window().ReturnFrame();

    QCOMPARE(app.window().frameHistory().size(), entriesAfter);
    QCOMPARE(app.window().currentFrame() == FrameLogin && FrameLogin->isVisible(), loginCurrentAfter);
    if (screens == 2) {
        QVERIFY(OtherScreen); // left, hidden, kept
        QVERIFY(OtherScreen->isHidden());
    }
}

void tst_Navigation::aTapWhileScreensSlideGoesNowhere_data()
{
    QTest::addColumn<bool>("sumGame");
    QTest::addColumn<bool>("leavingPractice"); // 退出 on the practice; else 自己练习 at home
    QTest::newRow("tap on ＋ of the 24-point screen sliding in") << false << false;
    QTest::newRow("tap on card 1 of the sum screen sliding in") << true << false;
    QTest::newRow("tap on 自己练习 as home slides back from 24 points") << false << true;
    QTest::newRow("tap on 自己练习 as home slides back from the sums") << true << true;
}

// The second tap of a quick pair comes while the first one's screen slides in: it goes
// nowhere, on the arriving screen as on the one being left. Once the slide is over, the same
// tap acts.
void tst_Navigation::aTapWhileScreensSlideGoesNowhere()
{
    QFETCH(bool, sumGame);
    QFETCH(bool, leavingPractice);
    TAppFixture app;
    TfrmMain &window = app.window();
    if (sumGame)
        chooseSumTab();
    QWidget *play = FrameMain->matchMenu()->findChild<QWidget *>(QStringLiteral("btnPlay"));
    const THistory24 &record = sumGame ? *historyPs : *history24;
    if (leavingPractice)
        tapAt(window, play);
    QWidget *practice = window.currentFrame();
    TfrmMain::setSwitchDuration(180);

    // The control that the second tap meets, and whether it has acted.
    QWidget *target = nullptr;
    std::function<bool()> acted;
    if (leavingPractice) {
        QTest::mouseClick(practice->findChild<QWidget *>(QStringLiteral("btnBack")), Qt::LeftButton);
        // Home's Load may have made its menu afresh.
        target = FrameMain->matchMenu()->findChild<QWidget *>(QStringLiteral("btnPlay"));
        acted = [&] { return window.currentFrame() != FrameMain.data(); };
    } else {
        tapAt(window, play);
        if (sumGame) {
            TSkinButton *card = PlayPinshuFrame->board()->card1;
            target = card;
            acted = [card] { return card->isPushed(); };
        } else {
            target = Play24Frame->board()->pnlGrayAdd;
            acted = [] { return Play24Frame->board()->pnlMsg->isVisible(); }; // "先点数字！"
        }
    }
    const int dealt = record.count;
    QVERIFY(window.sliding());

    QTest::mouseClick(target, Qt::LeftButton);
    QVERIFY(!acted());
    QTRY_VERIFY(!window.sliding());
    QVERIFY(!acted());
    QCOMPARE(record.count, dealt);

    QTest::mouseClick(target, Qt::LeftButton);
    QVERIFY(acted());
}

void tst_Navigation::backKey_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("consumed");
    QTest::addColumn<QString>("currentAfter");
    QTest::newRow("escape on login") << "login" << int(Qt::Key_Escape) << false << "login";
    QTest::newRow("back on login") << "login" << int(Qt::Key_Back) << false << "login";
    QTest::newRow("escape on home") << "home" << int(Qt::Key_Escape) << false << "home";
    QTest::newRow("back on home") << "home" << int(Qt::Key_Back) << false << "home";
    QTest::newRow("escape on game") << "game" << int(Qt::Key_Escape) << true << "home";
    QTest::newRow("back on game") << "game" << int(Qt::Key_Back) << true << "home";
    QTest::newRow("other key on game") << "game" << int(Qt::Key_Backspace) << false << "game";
    QTest::newRow("enter on game") << "game" << int(Qt::Key_Return) << false << "game";
}

void tst_Navigation::backKey()
{
    QFETCH(QString, screen);
    QFETCH(int, key);
    QFETCH(bool, consumed);
    QFETCH(QString, currentAfter);
    TAppFixture app(/*signIn=*/screen != QLatin1String("login"));
    if (screen == QLatin1String("login"))
        FrameLogin->Timer1->setEnabled(false);
    // On the "dada" tab, so a rerun of the home screen's Load (back to "24rar") would show.
    if (FrameMain)
        FrameMain->pcMain->setActivePage(FrameMain->tsPingshu);
    if (screen == QLatin1String("game"))
        openGame(app.window());

    QCOMPARE(releaseKey(app.window(), key), consumed);

    const QHash<QString, QWidget *> screens{
        {"login", FrameLogin}, {"home", FrameMain}, {"game", GameScreen}};
    QCOMPARE(app.window().currentFrame(), screens.value(currentAfter));
    QVERIFY(app.window().currentFrame()->isVisible());
    if (screen == QLatin1String("game") && consumed) {
        QVERIFY(GameScreen); // kept, only hidden
        QVERIFY(GameScreen->isHidden());
        QCOMPARE(FrameMain->pcMain->activePage(), FrameMain->tsPingshu); // Load did not run
    }
}

void tst_Navigation::backKeyClosesMessageBoxWithoutAnswer()
{
    TAppFixture app;
    openGame(app.window());
    QPointer<TMessageBoxFrame> box = new TMessageBoxFrame(GameScreen);
    box->setButtons({QStringLiteral("是"), QStringLiteral("不要清除")});
    int answers = 0;
    box->showBox(app.window(), [&answers](TMessageBoxFrame *) { ++answers; });
    QCOMPARE(app.window().currentFrame(), box);

    QVERIFY(releaseKey(app.window(), Qt::Key_Escape));

    QCOMPARE(app.window().currentFrame(), GameScreen.data());
    QVERIFY(GameScreen->isVisible());
    QVERIFY(!box || box->isHidden());
    QTRY_VERIFY(!box); // never shown again, so freed
    QCOMPARE(answers, 0);
}

// A screen that arrives takes the focus on its first control, a box on its safe answer; Tab goes
// round the box alone while it covers the screen, and back on the screen focus is where it was.
void tst_Navigation::focusMovesIntoWhatArrivesAndTabStaysInFront()
{
    TAppFixture app;
    app.window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&app.window()));
    QTRY_VERIFY(FrameMain->isAncestorOf(QApplication::focusWidget()));
    openGame(app.window());
    auto *first = new TSkinButton(QStringLiteral("第一"), GameScreen);
    first->setGeometry(10, 10, 100, 40);
    auto *second = new TSkinButton(QStringLiteral("第二"), GameScreen);
    second->setGeometry(10, 100, 100, 40);
    first->show();
    second->show();
    app.window().HideFrame();
    app.window().ReturnFrame();
    openGame(app.window());
    QTRY_COMPARE(QApplication::focusWidget(), first);
    second->setFocus();

    QPointer<TMessageBoxFrame> box = new TMessageBoxFrame(GameScreen);
    box->setButtons({QStringLiteral("是"), QStringLiteral("不要清除")});
    box->showBox(app.window(), [](TMessageBoxFrame *) {});
    QTRY_VERIFY(box->isAncestorOf(QApplication::focusWidget()));
    auto *safe = qobject_cast<TSkinButton *>(QApplication::focusWidget());
    QVERIFY(safe);
    QCOMPARE(safe->text(), QStringLiteral("不要清除"));
    for (int press = 0; press < 3; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(box->isAncestorOf(QApplication::focusWidget()));
    }

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // on 是 after an odd count
    QCOMPARE(box->modalResult(), QStringLiteral("是"));
    QCOMPARE(app.window().currentFrame(), GameScreen.data());
    QTRY_COMPARE(QApplication::focusWidget(), second);
}

// Screens are painted opaque; the message box alone lets the screen under it show through.
void tst_Navigation::messageBoxVeilShowsTheScreenBeneath()
{
    TAppFixture app;
    openGame(app.window());
    QPalette red = GameScreen->palette();
    red.setColor(QPalette::Window, Qt::red);
    GameScreen->setPalette(red);
    auto *box = new TMessageBoxFrame(GameScreen);
    box->setButtons({QStringLiteral("是")});
    box->showBox(app.window(), [](TMessageBoxFrame *) {});
    QCOMPARE(app.window().currentFrame(), box);

    const QColor corner = app.window().surface()->grab().toImage().pixelColor(4, 4);
    QVERIFY2(corner.red() > 100 && corner.green() < 40 && corner.blue() < 40,
             qPrintable(corner.name())); // red, dimmed by the veil
}

void tst_Navigation::heldBackKeyIsOnePress_data()
{
    heldkey::addRows();
}

// Held down, the key repeats: a release and a press, sharing a time stamp, every few dozen
// milliseconds. Whichever release acts, the box closes and the game stays.
void tst_Navigation::heldBackKeyIsOnePress()
{
    QFETCH(bool, firstRepeatUnmarked);
    TAppFixture app;
    openGame(app.window());
    auto *box = new TMessageBoxFrame(GameScreen);
    box->setButtons({QStringLiteral("是")});
    box->showBox(app.window(), [](TMessageBoxFrame *) {});

    int repeatsWithTheBoxOpen = 0;
    heldkey::hold(&app.window(), Qt::Key_Escape, firstRepeatUnmarked, [&] {
        repeatsWithTheBoxOpen += app.window().currentFrame() == box;
    });
    if (!firstRepeatUnmarked)
        QCOMPARE(repeatsWithTheBoxOpen, 25); // every marked repeat left the box open
    QCOMPARE(app.window().currentFrame(), GameScreen.data());
    QVERIFY(GameScreen->isVisible());

    heldkey::tapAfterHold(&app.window(), Qt::Key_Escape); // a new press goes back again
    QCOMPARE(app.window().currentFrame(), FrameMain.data());
}

void tst_Navigation::playVoiceNeedsTheFile()
{
    TAppFixture app;
    app.window().playVoice(QStringLiteral("0.mp3"));
    QVERIFY(app.fakeCues()->played().isEmpty());

    QFile sound(app.programFile(QStringLiteral("0.mp3")));
    QVERIFY(sound.open(QIODevice::WriteOnly));
    sound.close();
    app.window().playVoice(QStringLiteral("0.mp3"));
    QCOMPARE(app.fakeCues()->played(), QStringList{app.programFile(QStringLiteral("0.mp3"))});
}

// The one test that loads the sound module of this build, with the machine's sound back end.
void tst_Navigation::theSoundModulePlaysACue()
{
    TAppFixture app(/*signIn=*/true, TAppFixture::TCues::SoundModule);
    TCuePlayer *player = app.window().cuePlayer();
    QVERIFY(player);
    QVERIFY(!app.fakeCues());

    QFile sound(app.programFile(QStringLiteral("0.mp3")));
    QVERIFY(sound.open(QIODevice::WriteOnly));
    sound.write("not really a sound");
    sound.close();
    app.window().playVoice(QStringLiteral("0.mp3"));
    QCOMPARE(player->source(), app.programFile(QStringLiteral("0.mp3")));
}

void tst_Navigation::soundStartsShortlyAfterTheFirstInput()
{
    TAppFixture app; // its player maker serves this window too
    TfrmMain window;
    QTest::qWait(600);
    QVERIFY(!window.soundCues().started()); // nobody touched it
    QTest::keyClick(&window, Qt::Key_A);
    QVERIFY(!window.soundCues().started()); // not in the middle of the tap
    QTRY_VERIFY(window.soundCues().started());
}

void tst_Navigation::workAfterFirstPaintWaitsForTheFirstFrame()
{
    TAppFixture app;
    TfrmMain window;
    QList<bool> runs; // for each run: whether the window was on the screen by then
    const auto record = [&] {
        runs.append(window.windowHandle() && window.windowHandle()->isExposed());
    };
    window.afterFirstPaint(record);
    QTest::qWait(50);
    QVERIFY(runs.isEmpty()); // not shown, not painted
    window.show();
    QTRY_COMPARE(runs, QList<bool>{true});
    window.afterFirstPaint(record); // painted already: runs straight away, once
    window.update();
    QTRY_COMPARE(runs, (QList<bool>{true, true}));
    QTest::qWait(50);
    QCOMPARE(runs.size(), 2);
}

void tst_Navigation::withoutItsSoundModuleTheGameIsSilent_data()
{
    QTest::addColumn<QByteArray>("module"); // the file's content; none: no file
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("not a library") << QByteArray("not a library");
}

void tst_Navigation::withoutItsSoundModuleTheGameIsSilent()
{
    QFETCH(QByteArray, module);
    TAppFixture app;
    QTemporaryDir folder;
    if (!module.isEmpty()) {
        QFile file(cuePlayerModulePath(folder.path()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(module);
    }
    QFile sound(app.programFile(QStringLiteral("0.mp3")));
    QVERIFY(sound.open(QIODevice::WriteOnly));
    sound.close();

    TSoundCues::setPlayerMaker([&folder] { return loadCuePlayer(folder.path()); });
    TfrmMain window;
    window.playVoice(QStringLiteral("0.mp3"));
    QVERIFY(!window.cuePlayer());
}

void tst_Navigation::exceptionLeavingHandlerIsShownAndProgramGoesOn()
{
    TAppFixture app;
    QPushButton failing(QStringLiteral("fail"), &app.window());
    failing.show();
    QObject::connect(&failing, &QPushButton::clicked,
                     [] { throw std::runtime_error("index past the end"); });

    QTest::ignoreMessage(QtWarningMsg, "unguarded entry");
    QTest::ignoreMessage(QtWarningMsg, "index past the end"); // the English stays in the log
    QTest::mouseClick(&failing, Qt::LeftButton);

    auto *box = app.window().findChild<QMessageBox *>(QStringLiteral("errorBox"));
    QVERIFY(box);
    QVERIFY(box->isVisible());
    QCOMPARE(box->windowModality(), Qt::WindowModal);
    QCOMPARE(box->text(), QStringLiteral("程序出了点问题，刚才的操作没有完成。游戏可以接着玩。"));
    // The application object loads Qt's Chinese texts.
    QCOMPARE(box->button(QMessageBox::Ok)->text(), QStringLiteral("确定"));
    QCOMPARE(app.window().currentFrame(), FrameMain.data()); // the program goes on
    box->close();
}

int main(int argc, char **argv)
{
    TApplication app(argc, argv);
    tst_Navigation test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_navigation.moc"
