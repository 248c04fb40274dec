#pragma once

#include <QColor>
#include <QFont>
#include <QLineEdit>
#include <QPixmap>

// A one-line edit on a white band: a small picture at the left, the text from a fixed start,
// thin lines above and/or below, and a help text of its own size and colour shown while the
// field is empty (Qt's placeholder would take the typed text's font and a faded colour).
class TSkinEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TSkinEdit(QWidget *parent = nullptr);

    void setHelpText(const QString &text);
    QString helpText() const { return FHelpText; }
    QFont helpFont() const { return FHelpFont; }
    QColor helpColor() const { return FHelpColor; }
    void setHelpIcon(const QPixmap &icon);
    // Where the typed text and the help text start, from the left edge.
    void setTextStart(int x);
    int textStart() const { return FTextStart; }
    void setLines(bool above, bool below);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString FHelpText;
    QFont FHelpFont;
    QColor FHelpColor;
    QPixmap FHelpIcon;
    int FTextStart = 0;
    bool FLineAbove = false;
    bool FLineBelow = false;
};
