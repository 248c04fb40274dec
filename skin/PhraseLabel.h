#pragma once

#include <QLabel>
#include <QStringList>

// A label whose text is a row of phrases ("做了5题，" "答对3题，" ...) and whose lines break
// only between them, never inside one: Qt breaks Chinese text between any two characters, which
// splits a number from its unit ("共25分" / "钟"). The lines are placed as the label's alignment
// says. A phrase wider than the label has a line of its own, drawn smaller to fit; when the
// lines are taller than the label, all of them are drawn smaller, down to 10 pixels. The font
// is set in pixels, as the kit's fonts are. text() is the phrases joined: a screen reader reads
// the label as one text.
class TPhraseLabel : public QLabel {
    Q_OBJECT
public:
    explicit TPhraseLabel(QWidget *parent = nullptr);

    void setPhrases(const QStringList &phrases);
    QStringList phrases() const { return FPhrases; }
    // The lines as drawn at the label's width, each a run of whole phrases.
    QStringList lines() const;
    // The font the lines are drawn with.
    QFont shownFont() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QStringList linesAt(const QFont &font, int width) const;

    QStringList FPhrases;
};
