#pragma once
// One running program per store. The first start on a Config.ini takes a lock beside the
// system's temporary files and listens on a local socket, both named after the store's path;
// a later start on the same store finds the lock taken, knocks on the socket, which asks the
// first program to bring its window forward, and ends. A lock whose program has died (a
// crash, a kill) is stale and taken over, so it never blocks a start.

#include <QLockFile>
#include <QObject>
#include <QString>

class QLocalServer;
class QWidget;

class TSingleInstance : public QObject {
    Q_OBJECT

public:
    explicit TSingleInstance(const QString &storeFile, QObject *parent = nullptr);

    // True when this process is the one to run on the store; false when another program runs
    // on it and has been asked to come forward. A lock that cannot be made at all (no
    // temporary folder) lets the program run.
    bool claim();

    // The name of the lock and the socket for a store file: the same for every spelling of
    // its path, different for each user.
    static QString keyFor(const QString &storeFile);

signals:
    // A later start on the same store asked for the window.
    void anotherStartAsked();

private:
    void acceptKnocks();

    QString FKey;
    QLockFile FLock;
    QLocalServer *FServer = nullptr;
};

// Shows `window` in front of the others, restored if it was minimised.
void bringWindowToFront(QWidget *window);
