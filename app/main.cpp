#include "p24/screens/p24setupFrame.h"
#include "shell/TApplication.h"
#include "shell/uDM.h"
#include "shell/ufrmMain.h"

int main(int argc, char *argv[])
{
    TApplication app(argc, argv);
    setProgramFolder(TApplication::applicationDirPath().toStdString());
    setMatchMenuFactory([](QWidget *owner) { return new TFrameP24setup(owner); });
    app.setWindowIcon(QIcon(QStringLiteral(":/pictures/app-icon.svg")));

    TfrmMain window;
    window.show();
    return TApplication::exec();
}
