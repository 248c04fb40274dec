#pragma once
// Changes a child must not miss, told to assistive technology as they happen. Qt 6.4 has no
// announcement event, so each window hosts one live region: an invisible notification whose
// name is the latest announcement. Announcing renames it and shows it afresh, and a screen reader
// speaks a notification as it appears. What is announced within one turn of the event loop is
// spoken as one message, each source's latest text replacing its earlier ones (so clearing two
// counters is one message), and a piece already said within another piece left out. Nothing is done while no assistive technology listens.

#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

// Announces `text` on behalf of `source`; its window hosts the live region.
void announce(QWidget *source, const QString &text);
// Announces what `text` gives at the end of the current turn of the event loop, so that it says
// what the turn has changed (a screen arriving says the counters its handlers have just set).
void announceLater(QWidget *source, std::function<QString()> text);

// From now on what `widget` reads (its accessible name) is announced when the widget appears
// and whenever it changes while shown.
void announceChanges(QWidget *widget);

// What the widgets inside `screen` that announce their changes read now, in tree order.
QStringList announcedTexts(QWidget *screen);

// Names a screen: a pane whose name is announced whenever the screen arrives (SkinScreens.h).
void nameScreen(QWidget *screen, const QString &name);

// The kit's controls call this when what `widget` reads has changed.
void accessibleTextChanged(QWidget *widget);

// The live region of one window; its accessible name is the latest announcement.
class TSkinLiveRegion : public QWidget {
    Q_OBJECT
public:
    // The live region of `window`, made on first use.
    static TSkinLiveRegion *of(QWidget *window);

    // Announces what `text` gives for `source` once the current turn of the event loop is over.
    void queue(QWidget *source, std::function<QString()> text);

private:
    explicit TSkinLiveRegion(QWidget *window);
    void speak();

    QList<QPair<QPointer<QWidget>, std::function<QString()>>> FPending;
};
