#include "TApplication.h"

#include "ufrmMain.h"
#include "EntryGuard.h"
#include "SkinStyle.h"
#include "SkinTheme.h"

#include <QMessageBox>

#include <exception>

TApplication::TApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    // The program's texts are Chinese: its default font is the skin's CJK family too, so a
    // control laid out before it gets its own font loads no second font.
    QFont font = QApplication::font();
    font.setFamilies(skinFont(1).families());
    setFont(font);
    installSkinStyle();
    showEntryErrors();
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        qWarning("unguarded entry: %s", error.what());
        showError(QString::fromUtf8(error.what()));
    } catch (...) {
        qWarning("unguarded entry");
        showError(QStringLiteral("Unknown error"));
    }
    return false;
}

void TApplication::showEntryErrors() { setEntryErrorHandler(&TApplication::showError); }

void TApplication::showError(const QString &text)
{
    auto *box = new QMessageBox(QMessageBox::Critical, QStringLiteral("Tallyo"), text,
                                QMessageBox::Ok, frmMain);
    box->setObjectName(QStringLiteral("errorBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}
