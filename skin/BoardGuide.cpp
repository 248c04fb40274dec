/*
 * Drives one caption panel and one set of rings in the host, both hidden or empty at the start.
 * Each new text goes through putWords, which first clears what was there, so old rings never
 * outlive new words. FShowsHint tells a hint from plain words: follow and tapPlayed act only while
 * it is set, so plain words outlast taps until clear.
 */
#include "BoardGuide.h"

#include "HintRings.h"
#include "SkinAnnounce.h"
#include "SkinPanel.h"
#include "SkinTheme.h"

TBoardGuide::TBoardGuide(QWidget *host, int ringOutset, int pixelSize)
    : QObject(host), FPanel(new TSkinPanel(host)), FRings(new THintRings(host, ringOutset))
{
    FPanel->setObjectName(QStringLiteral("pnlGuide"));
    FPanel->setFillColor(TSkinPalette::White);
    FPanel->setCornerRadius(TSkinMetrics::CornerRadius);
    FPanel->setBorder(THintRings::colour(), 2);
    FPanel->setCaptionFont(skinFont(pixelSize, QFont::Bold));
    FPanel->setCaptionColor(THintRings::colour());
    FPanel->hide();
}

QString TBoardGuide::text() const { return FPanel->isHidden() ? QString() : FPanel->caption(); }

void TBoardGuide::showHint(const QString &shown, const QString &spoken, const QList<QWidget *> &taps)
{
    putWords(shown);
    announce(FPanel, spoken);
    // Rings are marked after putWords, whose clear would otherwise remove them at once.
    FRings->mark(taps);
    FShowsHint = true;
}

void TBoardGuide::showWords(const QString &text, bool readAloud)
{
    putWords(text);
    if (readAloud)
        announce(FPanel, text);
}

bool TBoardGuide::follow(const QWidget *control) { return FShowsHint && FRings->follow(control); }

void TBoardGuide::tapPlayed(bool followed, bool refused)
{
    // A stray tap has had its rings cleared by follow already. With two rings, the first followed
    // tap leaves one and the hint stays; the second empties them and the hint ends.
    if (FShowsHint && (!followed || refused || FRings->isEmpty()))
        clear();
}

void TBoardGuide::clear()
{
    FRings->clear();
    FShowsHint = false;
    FPanel->setCaption(QString());
    FPanel->hide();
}

void TBoardGuide::place() { FRings->place(); }

void TBoardGuide::putWords(const QString &text)
{
    clear();
    FPanel->setCaption(text);
    FPanel->show();
    FPanel->raise();
}
