#pragma once

#include <QAbstractButton>

// A check box that toggles itself only after its click handlers have run:
// `clicked` is emitted while isChecked() still returns the state from before
// the tap, and `toggled` follows once the handlers have returned.
class TSkinCheckBox : public QAbstractButton {
    Q_OBJECT
public:
    explicit TSkinCheckBox(QWidget *parent = nullptr);
    TSkinCheckBox(const QString &caption, QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void nextCheckState() override;
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    // Runs a base event handler and toggles if that handler emitted `clicked`.
    template <typename Handler> void toggleAfterClick(Handler &&handler);

    bool FClickSeen = false;
};
