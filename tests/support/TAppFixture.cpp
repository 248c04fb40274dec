#include "tests/support/TAppFixture.h"

#include "tests/support/FakeCuePlayer.h"

#include "LoginFrame.h"
#include "MainFrame.h"
#include "RegisterGames.h"
#include "SoundCues.h"
#include "TApplication.h"
#include "uDM.h"
#include "ufrmMain.h"
#include "SkinTheme.h"
#include "SkinTimer.h"

#include <QFile>
#include <QTest>

TAppFixture::TAppFixture(bool signIn, TCues cues) : FSignIn(signIn)
{
    setProgramFolder(FFolder.path().toStdString());
    TfrmMain::setSwitchDuration(0);
    skinDurations().hintOpaqueMs = 0;
    skinDurations().hintStepMs = 0;
    history24.reset();
    historyPs.reset();
    setupTabKind = false;
    registerGames();
    TApplication::showEntryErrors(); // as the program's application object does

    if (cues == TCues::SoundModule)
        TSoundCues::setPlayerMaker(
            [] { return loadCuePlayer(QStringLiteral(TALLYO_SOUND_MODULE_DIR)); });
    else
        TSoundCues::setPlayerMaker([] { return std::make_unique<TFakeCuePlayer>(); });
    startWindow();
}

void TAppFixture::restart()
{
    FWindow.reset();
    history24.reset();
    historyPs.reset();
    setupTabKind = false;
    startWindow();
}

void TAppFixture::startWindow()
{
    FWindow = std::make_unique<TfrmMain>();
    FWindow->show();
    FWindow->cuePlayer(); // as after the first tap of a running program
    if (FSignIn) {
        // Signed in here; the sign-in screen's own half-second timer would sign in once more
        // in the middle of a slow test and bring the home screen back.
        FrameLogin->Timer1->setEnabled(false);
        FrameLogin->btnLoginClick();
    }
}

TAppFixture::~TAppFixture()
{
    FWindow.reset();
    history24.reset();
    historyPs.reset();
    TSoundCues::setPlayerMaker({});
}

TFakeCuePlayer *TAppFixture::fakeCues() const
{
    return dynamic_cast<TFakeCuePlayer *>(FWindow->cuePlayer());
}

QString TAppFixture::programFile(const QString &name) const { return FFolder.filePath(name); }

QByteArray TAppFixture::configBytes() const
{
    QFile file(programFile(QStringLiteral("Config.ini")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
