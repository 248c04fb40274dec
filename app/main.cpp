#include "EndOnSignal.h"
#include "ErrorWording.h"
#include "RegisterGames.h"
#include "TApplication.h"
#include "TPracticeFrame.h"
#include "TSingleInstance.h"
#include "uDM.h"
#include "ufrmMain.h"

#include <QDir>
#include <QIcon>

int main(int argc, char *argv[])
{
    TApplication app(argc, argv);
    // The real folder of the program (links followed): its sounds lie there.
    const std::filesystem::path folder = TApplication::applicationDirPath().toStdString();
    setProgramFolder(folder);
    const TStoreLocation store =
        chooseStoreFolder(folder, qEnvironmentVariable("XDG_CONFIG_HOME").toStdString(),
                          QDir::homePath().toStdString());
    setStoreFolder(store.folder, !store.portable);
    // A second start on the same store only wakes the first one and touches nothing but the lock.
    TSingleInstance instance(QString::fromStdString(storePath()));
    if (!instance.claim())
        return 0;
    removeStaleStoreFiles();
    // A store we cannot read now is never written in this run: it is told once, below.
    const bool storeUnreadable = refuseWritesToUnreadableStore();

    registerGames();
    TfrmMain window;
    // The icon is drawn from its SVG at six sizes, some milliseconds the first frame need not
    // wait for.
    window.afterFirstPaint(
        [] { TApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/app-icon.svg"))); });
    // A logout's SIGTERM ends the program as closing the window does; however else it ends,
    // what was played is booked first.
    new TEndOnSignal(&window);
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &TPracticeFrame::bookEveryDay);
    QObject::connect(&instance, &TSingleInstance::anotherStartAsked, &window,
                     [&window] { bringWindowToFront(&window); });
    // "--fullscreen" (the desktop entry's full-screen action) starts in full screen; F11 switches.
    if (TApplication::arguments().contains(QStringLiteral("--fullscreen")))
        window.setFullScreenMode(true);
    else
        window.show();
    if (storeUnreadable)
        TApplication::showError(storeUnreadableText(QString::fromStdString(storePath())));
    return TApplication::exec();
}
