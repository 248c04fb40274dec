#pragma once
// What the number-sum screen tests share: entering the practice screen, tapping, ending the
// board's verdict display, and reading the store back.

#include "framePlayPinshu.h"
#include "uFramePinshu.h"
#include "uDM.h"
#include "ufrmMain.h"
#include "SkinButton.h"
#include "SkinImage.h"
#include "SkinPanel.h"
#include "SkinTimer.h"

#include <QTest>

#include <vector>

namespace PinshuScreens {

// Draws of one level-3 deal: cards 5, 12, 7, 3, 9, 8 and the target 20 (5 + 7 + 8), which
// 5+12+3, 12+8 and 3+9+8 reach too.
inline std::vector<int> level3Deal() { return {4, 11, 6, 2, 8, 7, 0, 0, 2, 5}; }

inline std::vector<int> repeated(const std::vector<int> &deal, int times)
{
    std::vector<int> draws;
    for (int i = 0; i < times; ++i)
        draws.insert(draws.end(), deal.begin(), deal.end());
    return draws;
}

// Shows the practice screen and starts a visit, as the match menu does.
inline TPlayPinshuFrame *showPractice()
{
    frmMain->HideFrame();
    frmMain->ShowFrame(PlayPinshuFrame);
    PlayPinshuFrame->Load();
    return PlayPinshuFrame;
}

inline void tap(QWidget *widget) { QTest::mouseClick(widget, Qt::LeftButton); }

// The 800 ms display ends: what TimerShowResult's tick runs.
inline void endVerdictDisplay(TFramePinshu *board)
{
    QVERIFY(board->TimerShowResult->isEnabled());
    QMetaObject::invokeMethod(board, "TimerShowResultTimer");
}

inline int selectedSum() { return pinshu->totalNum(); }

// What differs between the board and the dealt puzzle (empty when nothing): every card in play
// shows its number and takes taps, the cards past the puzzle's count are blank and out of play.
inline QString boardMismatch(const TFramePinshu &board)
{
    const TSkinButton *const cards[] = {board.card1, board.card2, board.card3,
                                        board.card4, board.card5, board.card6};
    for (int position = 0; position < 6; ++position) {
        const bool inPlay = position < pinshu->CardNum();
        const QString number = inPlay ? QString::number(pinshu->getCard(position)) : QString();
        if (cards[position]->text() != number || cards[position]->isEnabled() != inPlay)
            return QStringLiteral("card%1 shows \"%2\" (%3), the puzzle has \"%4\"")
                .arg(position + 1)
                .arg(cards[position]->text(),
                     cards[position]->isEnabled() ? QStringLiteral("in play")
                                                  : QStringLiteral("out of play"),
                     number);
    }
    return {};
}

inline THistory24 storedCounters()
{
    THistory24 stored;
    loadHistory(history24->hisFile, "ps", stored);
    return stored;
}

} // namespace PinshuScreens
