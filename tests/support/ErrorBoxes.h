#pragma once
// The program's error boxes as a test finds them: the top-level message boxes named errorBox.

#include <QApplication>
#include <QMessageBox>
#include <QStringList>

// The error boxes on show.
inline QList<QMessageBox *> errorBoxes()
{
    QList<QMessageBox *> boxes;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String("errorBox") && top->isVisible())
            boxes << qobject_cast<QMessageBox *>(top);
    }
    return boxes;
}

// Their texts.
inline QStringList shownErrors()
{
    QStringList texts;
    for (QMessageBox *box : errorBoxes())
        texts << box->text();
    return texts;
}

// Closes every one, and lets those that delete themselves go.
inline void closeErrorBoxes()
{
    for (QMessageBox *box : errorBoxes())
        box->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
