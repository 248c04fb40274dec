#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QTimer;

// A short message that floats over a screen and fades away by itself: white
// centred text on a dark rounded translucent panel, as wide as the text plus
// 20 (at most the parent's width), centred horizontally, its bottom edge
// `bottomMargin` above the parent's bottom. It stays fully opaque for
// skinDurations().hintOpaqueMs, then loses 0.1 of opacity every `stepMs`
// until it is gone and frees itself. Taps go through it to the screen. Its text is announced
// to assistive technology as it appears.
class THint : public QWidget {
    Q_OBJECT
public:
    // Shows a hint over `parent`, replacing one that is still fading there.
    // Without a parent there is nothing to float over: returns null.
    static THint *showHint(QWidget *parent, const QString &text, int bottomMargin, int stepMs);

    QString text() const { return FText; }
    qreal opacity() const { return FOpacitySteps / 10.0; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    THint(QWidget *parent, const QString &text, int bottomMargin, int stepMs);
    void placeInParent();
    void fadeStep();

    QString FText;
    int FBottomMargin;
    int FStepMs;
    int FOpacitySteps = 10;  // tenths of full opacity, so ten steps end exactly at zero
    QTimer *FTimer;
};
