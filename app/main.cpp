#include "p24/screens/p24setupFrame.h"
#include "shell/TApplication.h"
#include "shell/uDM.h"
#include "shell/ufrmMain.h"

#include <QDir>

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
    removeStaleStoreFiles();

    setMatchMenuFactory([](QWidget *owner) { return new TFrameP24setup(owner); });
    app.setWindowIcon(QIcon(QStringLiteral(":/pictures/app-icon.svg")));

    TfrmMain window;
    window.show();
    return TApplication::exec();
}
