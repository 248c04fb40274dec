#pragma once
// A running program for screen tests: a temporary program folder, the games registered as the
// program registers them, errors caught at entries shown in the error box as the program shows
// them, switching effects and fades turned off, the main window shown and signed in, so the
// home screen is current.
// Create one per test function (init/cleanup); it tears everything down again.
//
// Cues go to a fake player (FakeCuePlayer.h) unless the test asks for the real sound module:
// every window made while the fixture lives, the fixture's own or a test's, gets one.

#include <QString>
#include <QTemporaryDir>

#include <memory>

class TFakeCuePlayer;
class TfrmMain;

class TAppFixture {
public:
    enum class TCues { Fake, SoundModule };

    // `signIn` moves on from the sign-in screen to the home screen at once.
    explicit TAppFixture(bool signIn = true, TCues cues = TCues::Fake);
    ~TAppFixture();

    // The program starts again on the same program folder, as after it ended: the window with
    // its screens and the counters records go as they stand (end the window first, as the
    // program ends it), and a fresh window starts as the first one did.
    void restart();

    TfrmMain &window() const { return *FWindow; }
    // The window's cue player; none with the real sound module.
    TFakeCuePlayer *fakeCues() const;
    // Full path of a file in the program folder.
    QString programFile(const QString &name) const;
    // The bytes of Config.ini, empty when there is none.
    QByteArray configBytes() const;

private:
    void startWindow();

    bool FSignIn;
    QTemporaryDir FFolder;
    std::unique_ptr<TfrmMain> FWindow;
};
