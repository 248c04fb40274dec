#include "TApplication.h"

#include "ErrorBox.h"
#include "ErrorWording.h"
#include "ufrmMain.h"
#include "EntryGuard.h"
#include "Language.h"
#include "SkinStyle.h"
#include "SkinTheme.h"

TApplication::TApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    // The program's texts are Chinese in the source: its default font is the skin's CJK family too, so a
    // control laid out before it gets its own font loads no second font.
    QFont font = QApplication::font();
    font.setFamilies(skinFont(1).families());
    setFont(font);
    installSkinStyle();
    installLanguage(desktopLanguage(arguments()));
    showEntryErrors();
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        qWarning("unguarded entry");
        showError(std::current_exception());
    }
    return false;
}

void TApplication::showEntryErrors()
{
    setEntryErrorHandler([](std::exception_ptr error) { showError(error); });
}

void TApplication::showError(const QString &text) { TErrorBox::showText(text, frmMain); }

void TApplication::showError(std::exception_ptr error)
{
    const QString text = errorBoxText(error);
    if (!text.isEmpty())
        showError(text);
}
