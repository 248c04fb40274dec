#pragma once
// Drives the 24-point screens as a player does: into the practice screen through the match
// menu, taps on named controls, known hands dealt through a scripted random source, and a
// look at what the screen and Config.ini show.

#include "UntPcards.h"
#include "framePlay24.h"
#include "uFrame24.h"
#include "MainFrame.h"
#include "uDM.h"
#include "ufrmMain.h"
#include "MultiColorLabel.h"
#include "SkinButton.h"
#include "SkinImage.h"
#include "SkinPanel.h"
#include "SkinTimer.h"
#include "tests/p24/engine/ScriptedRandom.h"

#include <QRegularExpression>
#include <QTest>

#include <memory>
#include <tuple>
#include <vector>

namespace p24test {

template <class T> T *control(QWidget *parent, const char *name)
{
    T *found = parent->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

inline void tap(QWidget *widget) { QTest::mouseClick(widget, Qt::LeftButton); }

// Taps "自己练习" on the home screen's match menu and returns the practice screen.
inline TPlay24Frame *enterPractice()
{
    tap(control<TSkinButton>(FrameMain->matchMenu(), "btnPlay"));
    return Play24Frame;
}

inline void tapCard(TFrame24 *board, int slot) { tap(board->pnlCard[size_t(slot)]->pnlSub); }

inline TSkinPanel *operatorOverlay(TFrame24 *board, int code)
{
    TSkinPanel *overlays[] = {board->pnlGrayAdd, board->pnlGraySubs, board->pnlGrayMult,
                              board->pnlGrayDivi};
    return overlays[code - OpAdd];
}

inline void tapOperator(TFrame24 *board, int code) { tap(operatorOverlay(board, code)); }

// Solves a hand of four 4s dealt in slots 0 to 3: 4×4, 4＋4, then 16＋8.
inline void solveFourFours(TFrame24 *board)
{
    const std::tuple<int, int, int> steps[] = {{0, OpMultiply, 1}, {2, OpAdd, 3}, {5, OpAdd, 4}};
    for (auto [a, op, b] : steps) {
        tapCard(board, a);
        tapOperator(board, op);
        tapCard(board, b);
    }
}

// The draw (0..51) of a card: rank 1..13, suit 0..3.
inline int cardDraw(int rank, int suit) { return suit * 13 + rank - 1; }

// Draws that deal `ranks` in that order (each in the next suit, so no card repeats), then
// `extra` draws (the success picture).
inline std::vector<int> handDraws(const std::vector<int> &ranks, const std::vector<int> &extra = {})
{
    std::vector<int> draws;
    int suit = 0;
    for (int rank : ranks)
        draws.push_back(cardDraw(rank, suit++ % 4));
    draws.insert(draws.end(), extra.begin(), extra.end());
    return draws;
}

// Holds the scripted source a board deals from while a test runs.
class TScriptedDeals {
public:
    explicit TScriptedDeals(TFrame24 *board) : FBoard(board) {}
    ~TScriptedDeals()
    {
        if (FBoard)
            FBoard->setRandomSource(nullptr);
    }

    // The next deal (and what draws after it) come from `draws`.
    void script(const std::vector<int> &draws)
    {
        FSource = std::make_unique<TScriptedRandom>(draws);
        FBoard->setRandomSource(FSource.get());
    }
    TScriptedRandom &source() { return *FSource; }

private:
    QPointer<TFrame24> FBoard;
    std::unique_ptr<TScriptedRandom> FSource;
};

// Sets the card set's mode as the options would, before the next deal.
inline void setMode(TPlay24Frame *screen, int cardcount, int maxCardNumber)
{
    screen->cards()->cardcount = cardcount;
    screen->cards()->maxCardNumber = maxCardNumber;
    screen->cards()->cardinit(*screen->board());
}

// Deals `ranks` with "换 牌"; `extra` draws follow (the success picture).
inline void dealWithNewHand(TPlay24Frame *screen, TScriptedDeals &deals, const std::vector<int> &ranks,
                            const std::vector<int> &extra = {0})
{
    deals.script(handDraws(ranks, extra));
    tap(screen->btnPlayNew);
}

// The text the message strip shows, empty while it is hidden.
inline QString shownMessage(TFrame24 *board)
{
    return board->pnlMsg->isVisible() ? board->pnlMsg->caption() : QString();
}

inline QString caption(TFrame24 *board, int slot) { return board->pnlCard[size_t(slot)]->pnlSub->caption(); }

inline QString stepLine(TMultiColorLabel *line) { return line->item(1).text(); }

// A value of Config.ini ("" when the key is missing).
inline QString iniValue(const QByteArray &config, const QString &key)
{
    const QRegularExpression entry(QStringLiteral("^%1=(.*)$").arg(QRegularExpression::escape(key)),
                                   QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = entry.match(QString::fromLatin1(config));
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

} // namespace p24test
