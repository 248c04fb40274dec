#pragma once
// The monkey's own count of each game's practice day, from what it did and what the screen
// showed, to hold the day record against:
//   a deal    the 已做题数 number of the counters row going up (a screen first seen starts
//             from the count stored when the program started; 清除记录 puts the number at 0);
//   a solve   a success picture or a tick verdict appearing (the monkey says which, solved());
//   a hint    a new hint ring on the screen;
//   a second  a tick of a practice screen's clock, fired by the monkey or by the clock itself,
//             while that screen is in front in the shown window with a problem open: dealt, not
//             solved, its answers not shown;
//   清除进度  answered 是 in its box: the game's count starts again from nothing.
// Whole runs are added up, so a run across midnight holds too.
// A day is read with no more solved than dealt (boundedDay), so the solve of a problem dealt
// before 清除进度 may be missing from the record: the one solve the rules leave open.

#include "MessageBoxFrame.h"
#include "ProgressFrame.h"
#include "TPracticeDays.h"
#include "TPracticeFrame.h"
#include "uDM.h"
#include "ufrmMain.h"

#include "LabelRow.h"
#include "MultiColorLabel.h"
#include "SkinPanel.h"
#include "SkinTimer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QPointer>
#include <QVariant>

#include <array>

class TDayWitness : public QObject {
public:
    explicit TDayWitness(const QString &configFile) : FConfig(configFile.toStdString())
    {
        qApp->installEventFilter(this);
        started();
    }

    // The program (re)started: no screen seen yet, no problem open; the counts the screens
    // will start from are the ones stored.
    void started()
    {
        for (TPracticeGame game : kGames) {
            TGame &seen = of(game);
            THistory24 stored;
            loadHistory(FConfig, game == TPracticeGame::Points24 ? "24" : "ps", stored);
            seen.screen = nullptr;
            seen.shownCount = stored.count;
            seen.open = false;
            seen.dealtBeforeClearing = false;
        }
    }

    // After each tap or event: deals, answers shown, hints and cleared days.
    void follow()
    {
        for (TPracticeGame game : kGames) {
            TGame &seen = of(game);
            if (seen.clearedNow) {
                seen.clearedNow = false;
                seen.played = {};
                seen.dealtBeforeClearing = seen.open;
                seen.solvedDealtBefore = false;
                ++seen.clearings;
            }
            TPracticeFrame *screen = TPracticeFrame::screenOf(game);
            if (!screen)
                continue;
            const int shown = screen->lbHistory->item(1).text().toInt();
            if (screen != seen.screen) {
                seen.screen = screen;
                connect(screen->TimerTime, &TSkinTimer::timeout, this,
                        [this, game] { ticked(game); });
            } else if (shown < seen.shownCount)
                seen.shownCount = 0; // 清除记录
            if (shown > seen.shownCount) {
                seen.played.dealt += shown - seen.shownCount;
                seen.inRun.dealt += shown - seen.shownCount;
                seen.open = true;
                seen.dealtBeforeClearing = false;
            }
            seen.shownCount = shown;
            if (!screen->pnlAnswer->isHidden())
                seen.open = false;
            bool newRing = false;
            // Hint rings lie on the board, in its panel.
            const QString ringName = QStringLiteral("hintMark");
            for (QWidget *ring : screen->pnlP24->findChildren<QWidget *>(ringName)) {
                newRing = newRing || !ring->property(kCounted).toBool();
                ring->setProperty(kCounted, true);
            }
            seen.played.hints += newRing ? 1 : 0;
            seen.inRun.hints += newRing ? 1 : 0;
        }
    }

    // A solve appeared on the screen of `game`.
    void solved(TPracticeGame game)
    {
        TGame &seen = of(game);
        ++seen.played.solved;
        ++seen.inRun.solved;
        seen.open = false;
        seen.solvedDealtBefore = seen.solvedDealtBefore || seen.dealtBeforeClearing;
        seen.dealtBeforeClearing = false;
    }

    // What breaks the day record's rules now; empty when all hold. The store holds no more than
    // was played, and all of it once the game's screen is gone or left; the progress view in
    // `front` shows all of its game's play, booked or not.
    QString brokenRule(const QWidget *front)
    {
        readStore();
        for (TPracticeGame game : kGames) {
            const TDayTotals &booked = of(game).booked;
            const TPracticeFrame *screen = TPracticeFrame::screenOf(game);
            const bool left = !screen || screen->isHidden();
            if (left ? !holdsAll(booked, of(game)) : !noMore(booked, totals(of(game).played)))
                return QStringLiteral("%1 days stored %2, played %3%4")
                    .arg(name(game), text(booked), text(totals(of(game).played)),
                         left ? QStringLiteral(" with its screen gone or left") : QString());
        }
        if (const auto *view = qobject_cast<const TProgressFrame *>(front)) {
            const TDayTotals shown = addedUp(view->shownDays());
            if (!holdsAll(shown, of(view->game())))
                return QStringLiteral("the progress view shows %1 days %2, played %3")
                    .arg(name(view->game()), text(shown), text(totals(of(view->game()).played)));
        }
        return {};
    }

    QString report() const
    {
        const TGame &p24 = of(TPracticeGame::Points24);
        const TGame &sum = of(TPracticeGame::NumberSum);
        return QStringLiteral("day record seen: 24 dealt %1, solved %2, hints %3, day seconds %4 "
                              "of %5 clock ticks, days cleared %6; sum dealt %7, solved %8, "
                              "hints %9, day seconds %10 of %11 clock ticks, days cleared %12")
            .arg(p24.inRun.dealt).arg(p24.inRun.solved).arg(p24.inRun.hints)
            .arg(p24.inRun.seconds).arg(p24.clockTicks).arg(p24.clearings)
            .arg(sum.inRun.dealt).arg(sum.inRun.solved).arg(sum.inRun.hints)
            .arg(sum.inRun.seconds).arg(sum.clockTicks).arg(sum.clearings);
    }

protected:
    // A box of 清除进度 answered 是: its message names the game.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Hide)
            return false;
        const auto *box = qobject_cast<TMessageBoxFrame *>(watched);
        if (box && box->modalResult() == QStringLiteral("是")
            && box->message().contains(QStringLiteral("练习进度")))
            of(box->message().contains(QStringLiteral("24点")) ? TPracticeGame::Points24
                                                               : TPracticeGame::NumberSum)
                .clearedNow = true;
        return false;
    }

private:
    // The days of the store, read again whenever its bytes changed.
    void readStore()
    {
        QFile file(QString::fromStdString(FConfig));
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        if (bytes == FStoreBytes && FStoreRead)
            return;
        FStoreBytes = bytes;
        FStoreRead = true;
        for (TPracticeGame game : kGames)
            of(game).booked = addedUp(readPracticeDays(FConfig, game));
    }

    // A tick of the practice clock of `game`, just counted by its screen.
    void ticked(TPracticeGame game)
    {
        TGame &seen = of(game);
        ++seen.clockTicks;
        if (seen.open && frmMain && frmMain->isVisible()
            && frmMain->currentFrame() == TPracticeFrame::screenOf(game)) {
            ++seen.played.seconds;
            ++seen.inRun.seconds;
        }
    }

    static constexpr std::array kGames = {TPracticeGame::Points24, TPracticeGame::NumberSum};
    static constexpr const char *kCounted = "monkeyCounted";

    struct TGame {
        QPointer<TPracticeFrame> screen; // whose counters row was read last
        int shownCount = 0;              // the 已做题数 read last
        bool open = false;
        bool clearedNow = false;
        bool dealtBeforeClearing = false; // the open problem was dealt before 清除进度
        bool solvedDealtBefore = false;   // and was solved after it
        TDayTally played;  // since the last clearing
        TDayTally inRun;   // over the whole run, for the report
        TDayTotals booked; // in the store
        int clockTicks = 0;
        int clearings = 0;
    };

    TGame &of(TPracticeGame game) { return FGames[game == TPracticeGame::Points24 ? 0 : 1]; }
    const TGame &of(TPracticeGame game) const
    {
        return FGames[game == TPracticeGame::Points24 ? 0 : 1];
    }
    static QString name(TPracticeGame game)
    {
        return game == TPracticeGame::Points24 ? QStringLiteral("24") : QStringLiteral("sum");
    }
    static TDayTotals totals(const TDayTally &tally)
    {
        return {tally.dealt, tally.solved, tally.seconds, tally.hints};
    }
    // `days` hold all that `seen` counted.
    static bool holdsAll(const TDayTotals &days, const TGame &seen)
    {
        TDayTotals played = totals(seen.played);
        if (seen.solvedDealtBefore && days.solved == played.solved - 1)
            played.solved = days.solved;
        return days == played;
    }
    static bool noMore(const TDayTotals &a, const TDayTotals &b)
    {
        return a.dealt <= b.dealt && a.solved <= b.solved && a.seconds <= b.seconds
               && a.hints <= b.hints;
    }
    static QString text(const TDayTotals &t)
    {
        return QStringLiteral("%1,%2,%3,%4").arg(t.dealt).arg(t.solved).arg(t.seconds).arg(t.hints);
    }

    std::string FConfig;
    QByteArray FStoreBytes;
    bool FStoreRead = false;
    std::array<TGame, 2> FGames;
};
