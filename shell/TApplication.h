#pragma once
// The application object. An exception that leaves an event handler (a refused write of
// Config.ini, say) must not end the program: it is caught here, its text is shown in a
// non-blocking error box, and the program goes on.

#include <QApplication>
#include <QString>

class TApplication : public QApplication {
    Q_OBJECT

public:
    TApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // Shows `text` in an error box over the main window without waiting for it.
    static void showError(const QString &text);
};
