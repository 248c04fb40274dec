#pragma once
// One running program per store. The first start on a Config.ini locks a file beside it in the
// store folder (".config.ini.lock", the folder made first if need be); a later start on the same
// store finds the lock taken and ends, with or without a desktop session. Only a plain file of
// ours that no one else may open serves as the lock: one another user made, or a link in its
// place, is passed over rather than waited for, so nobody else can stop the player's start. The
// kernel drops the lock however the first program ends; the file stays for the next start (a
// lock file removed at the end could let two later starts lock two different files).
//
// Where the player has a runtime folder of their own ($XDG_RUNTIME_DIR: closed to everyone
// else, so no other user can take the names or knock), the first program also locks a file
// there and listens on a socket, both named after the store's path. A later start knocks, which
// asks the first program to bring its window forward. The second lock also guards a store whose
// folder takes no lock file (a writable Config.ini in a read-only folder). Without a runtime
// folder a later start says on stderr that the store is in use, and ends: the store folder is
// no place for the socket, as it may be a shared folder or a memory stick that holds none.

#include <QObject>
#include <QString>

#include <vector>

class QSocketNotifier;
class QWidget;

class TSingleInstance : public QObject {
    Q_OBJECT

public:
    explicit TSingleInstance(const QString &storeFile, QObject *parent = nullptr);
    ~TSingleInstance() override;

    // True when this process is the one to run on the store; false when another program of
    // this user runs on it (and, where it listens, has been asked to come forward). When no
    // lock can be had at all (no lock file of our own, no private runtime folder) the program
    // runs.
    bool claim();

    // The socket's path for a store file: the same for every spelling of its path; empty
    // without a runtime folder of the player's own.
    static QString socketPathFor(const QString &storeFile);

signals:
    // A later start on the same store asked for the window.
    void anotherStartAsked();

private:
    bool takeLocks();
    bool knock() const;
    void listen();

    QString FStoreFile;
    QString FSocketPath;
    std::vector<int> FLocks;
    int FListener = -1;
    QSocketNotifier *FNotifier = nullptr;
};

// Shows `window` in front of the others, restored if it was minimised.
void bringWindowToFront(QWidget *window);
