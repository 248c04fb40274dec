#pragma once
// The application object. Errors are caught where Qt enters our code (EntryGuard.h) and shown
// here, in the error box (ErrorBox.h), worded for the player; the program goes on.

#include <QApplication>
#include <QString>

#include <exception>

class TApplication : public QApplication {
    Q_OBJECT

public:
    TApplication(int &argc, char **argv);

    // The last resort: an exception that an entry failed to catch has unwound through Qt's
    // frames, which Qt does not support; it is still shown rather than end the program.
    bool notify(QObject *receiver, QEvent *event) override;

    // Shows `text` in the error box over the main window without waiting for it.
    static void showError(const QString &text);
    // Shows what the error box says for `error` (see errorBoxText), if anything.
    static void showError(std::exception_ptr error);
    // Makes the entry guard show what it catches with showError. The constructor does it;
    // tests that run without this application object call it.
    static void showEntryErrors();
};
