// The whole program in English, screen by screen as a child and a parent meet it: no visible
// text and no name a screen reader says holds a Chinese character, and none is cut off; and Qt's
// own texts follow the language chosen. (In Chinese, every other test pins today's texts.)

#include "MainFrame.h"
#include "ProgressFrame.h"
#include "TPracticeFrame.h"
#include "ufrmMain.h"
#include "SkinButton.h"
#include "SkinPageControl.h"
#include "tests/support/PlayerTexts.h"
#include "tests/support/TAppFixture.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

using namespace playertexts;

namespace {
// A null control records a failure and returns before the click, so a button that was not found
// fails the row instead of being clicked through a null pointer; the step that called tap still
// goes on.
void tap(QWidget *control)
{
    QVERIFY(control);
    QTest::mouseClick(control, Qt::LeftButton);
}

// Chooses the game's tab and taps the button that opens its practice screen.
TPracticeFrame *enterPractice(TAppFixture &app, bool sumGame)
{
    // The tab page is set first and only then is btnPlay looked up in matchMenu() and tapped, so
    // the tap lands on the play button shown for the chosen game.
    FrameMain->pcMain->setActivePage(sumGame ? FrameMain->tsPingshu : FrameMain->ts24);
    QTest::mouseClick(FrameMain->matchMenu()->findChild<QWidget *>(QStringLiteral("btnPlay")),
                      Qt::LeftButton);
    // qobject_cast yields null when the current frame is not a practice frame, and the caller's
    // QVERIFY turns that into a failed row.
    return qobject_cast<TPracticeFrame *>(app.window().currentFrame());
}

using TStep = std::function<void(TAppFixture &, TPracticeFrame *)>;
} // namespace

// Registering TStep lets a lambda travel as a column of test data and come back through QFETCH.
Q_DECLARE_METATYPE(TStep)

class tst_English : public QObject {
    Q_OBJECT

private slots:
    void signInScreen();
    void everyScreenSpeaksEnglish_data();
    void everyScreenSpeaksEnglish();
    void qtOwnTextsFollowTheLanguage();
};

void tst_English::signInScreen()
{
    // The language scope is made before the fixture, so the window is built in English from its
    // first text.
    const TLanguageScope english(QStringLiteral("en"));
    // Without signing in, the window stays on the sign-in screen that is checked here.
    TAppFixture app(/*signIn=*/false);
    // When the list is not empty, each offending text shows in the failure message, joined by " |
    // ".
    const QStringList chinese = chineseTexts(&app.window());
    QVERIFY2(chinese.isEmpty(), qPrintable(chinese.join(QStringLiteral(" | "))));
}

void tst_English::everyScreenSpeaksEnglish_data()
{
    QTest::addColumn<bool>("sumGame");
    QTest::addColumn<bool>("practice");
    QTest::addColumn<TStep>("step");
    const TStep nothing = [](TAppFixture &, TPracticeFrame *) {};
    // Each game gets the same nine rows, named after the game, for example "24 points: a hint", 18
    // rows in all.
    for (const bool sum : {false, true}) {
        const char *game = sum ? "number sum" : "24 points";
        // Rows with practice false stay on the home tab and run no step.
        QTest::addRow("%s: home tab", game) << sum << false << nothing;
        QTest::addRow("%s: a problem dealt", game) << sum << true << nothing;
        QTest::addRow("%s: a hint", game) << sum << true << TStep([](TAppFixture &, TPracticeFrame *s) { tap(s->btnHint); });
        QTest::addRow("%s: the answers", game) << sum << true << TStep([](TAppFixture &, TPracticeFrame *s) { tap(s->btnShowAnswer); });
        QTest::addRow("%s: answers closed", game) << sum << true << TStep([](TAppFixture &, TPracticeFrame *s) {
            tap(s->btnShowAnswer);
            // The second tap closes the answers again, so the texts checked are those of the
            // screen after closing.
            tap(s->btnShowAnswer);
        });
        QTest::addRow("%s: settings and help", game) << sum << true << TStep([](TAppFixture &, TPracticeFrame *s) { tap(s->btnSetup); });
        QTest::addRow("%s: the clear box", game) << sum << true << TStep([](TAppFixture &, TPracticeFrame *s) {
            tap(s->btnSetup);
            // btnClearHistory is looked up only after the settings are open, among the practice
            // frame's children.
            tap(s->findChild<QWidget *>(QStringLiteral("btnClearHistory")));
        });
        QTest::addRow("%s: the progress view", game) << sum << true << TStep([](TAppFixture &, TPracticeFrame *s) {
            QTest::keyClick(s, Qt::Key_P);
        });
        QTest::addRow("%s: a missed problem on the review list", game) << sum << true << TStep([](TAppFixture &, TPracticeFrame *s) {
            tap(s->btnHint); // worked on
            tap(s->btnPlayNew); // and left: it is missed
            QTest::keyClick(s, Qt::Key_P);
            // The review button lives on the progress view, reached through the global
            // ProgressFrame after P has opened it.
            tap(ProgressFrame->findChild<QWidget *>(QStringLiteral("btnReview")));
        });
    }
}

void tst_English::everyScreenSpeaksEnglish()
{
    QFETCH(bool, sumGame);
    QFETCH(bool, practice);
    QFETCH(TStep, step);
    const TLanguageScope english(QStringLiteral("en"));
    TAppFixture app;
    // Home rows only switch the tab page, while practice rows enter the practice screen and then
    // run their step on it.
    if (!practice) {
        FrameMain->pcMain->setActivePage(sumGame ? FrameMain->tsPingshu : FrameMain->ts24);
    } else {
        TPracticeFrame *screen = enterPractice(app, sumGame);
        QVERIFY(screen);
        step(app, screen);
    }
    // Pending posted events run first, so changes queued by the step show up before the texts are
    // gathered.
    QCoreApplication::processEvents();
    const QStringList chinese = chineseTexts(&app.window());
    QVERIFY2(chinese.isEmpty(), qPrintable(chinese.join(QStringLiteral(" | "))));
    // The longer English words still fit at 359 x 733.
    const QStringList clipped = clippedTexts(&app.window());
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral(" | "))));
}

void tst_English::qtOwnTextsFollowTheLanguage()
{
    // Each tuple pairs a language with Qt's own OK text and its file-replace question in that
    // language; Chinese comes second, so the test ends with it installed.
    for (const auto &[language, ok, replace] :
         {std::tuple{"en", "OK", "%1 already exists.\nDo you want to replace it?"},
          std::tuple{"zh", "确定", "%1 已存在。\n您想要替换它吗？"}}) {
        installLanguage(QLatin1String(language));
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Tallyo"), QStringLiteral("x"),
                        QMessageBox::Ok);
        QCOMPARE(box.button(QMessageBox::Ok)->text(), QString::fromUtf8(ok));
        QCOMPARE(QFileDialog::tr("%1 already exists.\nDo you want to replace it?"),
                 QString::fromUtf8(replace));
    }
}

// QTEST_MAIN gives the test a full application object, which the widget-based fixture and the
// message box need.
QTEST_MAIN(tst_English)
#include "tst_english.moc"
