#pragma once

#include <QSlider>

// A horizontal slider drawn flat: a rounded track, its filled part and a
// round thumb. A tap anywhere on it moves the thumb there. `valueChanged`
// is emitted only when the position really changes.
class TSkinTrackBar : public QSlider {
    Q_OBJECT
public:
    explicit TSkinTrackBar(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    // Where on the bar (x) the thumb stands for `value`; a tap there sets it.
    int positionOf(int value) const;

    // Names of the values from the minimum up (the card backs): the screen reader says the chosen
    // one after the bar's own name, instead of a bare percentage.
    void setValueNames(const QStringList &names);
    QString valueName() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    qreal thumbRadius() const;
    int valueAt(qreal x) const;

    QStringList FValueNames;
};
