#pragma once
// A running program for screen tests: a temporary program folder, the games registered as the
// program registers them, switching effects and fades turned off, the main window shown and
// signed in, so the home screen is current.
// Create one per test function (init/cleanup); it tears everything down again.

#include <QString>
#include <QTemporaryDir>

#include <memory>

class TfrmMain;

class TAppFixture {
public:
    // `signIn` moves on from the sign-in screen to the home screen at once.
    explicit TAppFixture(bool signIn = true);
    ~TAppFixture();

    TfrmMain &window() const { return *FWindow; }
    // Full path of a file in the program folder.
    QString programFile(const QString &name) const;
    // The bytes of Config.ini, empty when there is none.
    QByteArray configBytes() const;

private:
    QTemporaryDir FFolder;
    std::unique_ptr<TfrmMain> FWindow;
};
