#pragma once
// The error box: a message box modal to the main window, centred on it and kept above it, also
// where no window manager stacks the windows (the box raises itself whenever the window comes
// up or changes its state). One box at a time: an error that comes while it is open adds its
// line to it, so no error box ever lies over another.

#include <QMessageBox>

class TErrorBox : public QMessageBox {
    Q_OBJECT

public:
    // Shows `text` over `window` (or on its own without one), or adds it to the open box.
    static void showText(const QString &text, QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TErrorBox(const QString &text, QWidget *window);

    void addText(const QString &text);
    void centreOnWindow();
};
