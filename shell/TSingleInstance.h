#pragma once
// One running program per store. The first start on a Config.ini binds a local socket named
// after the store's path (Linux's abstract names: no file to leave behind, and the name is
// freed by the kernel when its program ends, however it ends). A later start on the same store
// finds the name taken, knocks on the socket, which asks the first program to bring its window
// forward, and ends. Both sides check that the other runs as the same user.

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
    // this user runs on it and has been asked to come forward. A socket that cannot be made at
    // all, or a name held by another user, lets the program run.
    bool claim();

    // The socket's name for a store file: the same for every spelling of its path, different
    // for each user.
    static QString keyFor(const QString &storeFile);

signals:
    // A later start on the same store asked for the window.
    void anotherStartAsked();

private:
    enum class TBind { Bound, Taken, Impossible };
    enum class TKnock { Answered, AnsweredByStranger, NoAnswer };
    TBind bindName();
    TKnock knock() const;
    void acceptKnocks();

    QString FKey;
    int FListener = -1;
    QSocketNotifier *FNotifier = nullptr;
};

// Shows `window` in front of the others, restored if it was minimised.
void bringWindowToFront(QWidget *window);
