// No sound back end (QT_MEDIA_BACKEND names none): the program starts, a hand is solved with
// sound on and its cue file beside the program, and the game plays on in silence.

#include "framePlay24.h"
#include "MainFrame.h"
#include "TApplication.h"
#include "uDM.h"
#include "ufrmMain.h"
#include "tests/support/TAppFixture.h"

#include "Autoplay.h"

#include <QTest>

class tst_Silent : public QObject {
    Q_OBJECT

private slots:
    void handIsSolvedWithoutSoundBackEnd();
};

void tst_Silent::handIsSolvedWithoutSoundBackEnd()
{
    TAppFixture app(/*signIn=*/true, TAppFixture::TCues::SoundModule);
    for (const char *cue : {"0.mp3", "1.mp3", "2.mp3", "3.mp3", "4.mp3"}) {
        QFile sound(app.programFile(QLatin1String(cue)));
        QVERIFY(sound.open(QIODevice::WriteOnly));
    }
    QTest::mouseClick(FrameMain->matchMenu()->findChild<QWidget *>("btnPlay"), Qt::LeftButton);
    TPlay24Frame *screen = Play24Frame;
    QVERIFY(screen && frmMain->currentFrame() == screen);

    for (int step = 0; step < 3 && screen->cards()->canplay; ++step) {
        const std::optional<autoplay::TStep> next = autoplay::nextStep24(*screen->cards());
        QVERIFY(next);
        for (QWidget *control : autoplay::stepTaps(*screen->board(), *next))
            QTest::mouseClick(control, Qt::LeftButton);
    }

    QCOMPARE(history24->right, 1);
    QVERIFY(!app.window().cuePlayer());
    QCOMPARE(frmMain->currentFrame(), screen); // still playing
}

int main(int argc, char **argv)
{
    qputenv("QT_MEDIA_BACKEND", "none");
    TApplication app(argc, argv);
    tst_Silent test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_silent.moc"
