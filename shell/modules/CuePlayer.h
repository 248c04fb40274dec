#pragma once
// The sound cues' player. It lives in a module of its own, loaded when the first cue draws
// near: Qt Multimedia and the sound libraries below it would add a dozen milliseconds and a
// few megabytes to every start, and a start plays no sound yet.

#include <QString>
#include <QtPlugin>

#include <memory>

class TCuePlayer {
public:
    virtual ~TCuePlayer() = default;
    // Plays the sound file at `path`, cutting off a cue still playing.
    virtual void play(const QString &path) = 0;
    // The file last handed to play(); empty before the first.
    virtual QString source() const = 0;
};

// What the module offers.
class TCuePlayerFactory {
public:
    virtual ~TCuePlayerFactory() = default;
    // A player, or none when no sound back end can be used on this machine.
    virtual std::unique_ptr<TCuePlayer> makePlayer() = 0;
};

#define TCuePlayerFactory_iid "org.tallyo.CuePlayerFactory/1"
Q_DECLARE_INTERFACE(TCuePlayerFactory, TCuePlayerFactory_iid)

// The module's folder in a program folder ("modules"), and the module's file in that folder.
QString cuePlayerModuleFolder(const QString &programFolder);
QString cuePlayerModulePath(const QString &folder);

// A player from the module in `folder`; none when the module is missing or broken, or there is
// no sound back end. The module stays loaded for the rest of the run.
std::unique_ptr<TCuePlayer> loadCuePlayer(const QString &folder);
