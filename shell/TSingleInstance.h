#pragma once
// One running program per store. The first start on a Config.ini takes a lock and listens on a
// socket, both named after the store's path, in the player's runtime folder ($XDG_RUNTIME_DIR:
// the player's own, closed to everyone else, so no other user can take the names or knock). A
// later start on the same store finds the lock taken, knocks on the socket, which asks the
// first program to bring its window forward, and ends. The kernel drops the lock however the
// first program ends; the socket file it may leave is replaced by the next start. Without a
// runtime folder of the player's own the program runs unguarded.

#include <QObject>
#include <QString>

class QSocketNotifier;
class QWidget;

class TSingleInstance : public QObject {
    Q_OBJECT

public:
    explicit TSingleInstance(const QString &storeFile, QObject *parent = nullptr);
    ~TSingleInstance() override;

    // True when this process is the one to run on the store; false when another program of
    // this user runs on it and has been asked to come forward. When the guard cannot be set
    // up (no private runtime folder, no lock, no socket) the program runs.
    bool claim();

    // The socket's path for a store file: the same for every spelling of its path; empty
    // without a runtime folder of the player's own.
    static QString socketPathFor(const QString &storeFile);

signals:
    // A later start on the same store asked for the window.
    void anotherStartAsked();

private:
    bool knock() const;
    void listen();

    QString FSocketPath;
    int FLock = -1;
    int FListener = -1;
    QSocketNotifier *FNotifier = nullptr;
};

// Shows `window` in front of the others, restored if it was minimised.
void bringWindowToFront(QWidget *window);
