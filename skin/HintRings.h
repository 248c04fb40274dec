#pragma once
// The rings a hint draws around the controls it points at: rounded green outlines that lie in
// a host widget over everything else, let taps through to what they ring and are left out of
// the accessibility tree (the hint itself is read aloud). The board marks controls, places the
// rings again when its layout changes and clears them when the child plays on. It lives as a
// child of its host, as the rings do.

#include <QColor>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>

class QWidget;
class TSkinPanel;

class THintRings : public QObject {
    Q_OBJECT

public:
    static constexpr int RingWidth = 4;
    // The hint's green: the rings and the button that shows the hint.
    static QColor colour();

    // Rings lie in `host`, around controls inside it, each standing `outset` pixels out from
    // its control's edges; the stroke runs inward from there.
    THintRings(QWidget *host, int outset);

    // One ring more around each of `controls`, placed at once.
    void mark(const QList<QWidget *> &controls);
    // Every ring goes.
    void clear();
    // Each ring just around its control, which may have moved; a control gone leaves its ring
    // where it was.
    void place();

private:
    QWidget *FHost;
    int FOutset;
    QList<QPair<QPointer<QWidget>, QPointer<TSkinPanel>>> FRings;
};
