#pragma once
// The rings a hint draws around the controls it points at, in the order the child is to tap
// them: rounded outlines in the hint's colour that lie in a host widget over everything else,
// let taps through to what they ring and are left out of the accessibility tree (the hint
// itself is read aloud). The board marks controls, places the rings again when its layout
// changes and tells each tap: the next ringed control's own tap takes its ring away and leaves
// the others; any other tap ends the hint. It lives as a child of its host, as the rings do.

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
    // The hint's colour: the rings, the hint's words and the button that shows the hint.
    static QColor colour();

    // Rings lie in `host`, around controls inside it, each standing `outset` pixels out from
    // its control's edges; the stroke runs inward from there.
    THintRings(QWidget *host, int outset);

    // One ring more around each of `controls`, placed at once; they are to be tapped in order.
    void mark(const QList<QWidget *> &controls);
    // A tap on `control`: true when it is the next ringed one, whose ring goes; otherwise every
    // ring goes and the answer is false.
    bool follow(const QWidget *control);
    bool isEmpty() const { return FRings.isEmpty(); }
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
