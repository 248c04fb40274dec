#pragma once
// The progress view ("练习进度"): the last 7, 14 or 30 days of one game, as bars of problems
// dealt and solved (when the chart module is there), a summary with the share solved and the
// minutes, and every day as a row of a table. It switches between the games, clears the shown
// game's days after its own confirmation, and writes the days of both games to a CSV file for
// a teacher. A practice screen opens it (ProgressOpening.h); the figures come from the store's
// report (TProgressReport.h), the words from ProgressWording.h.

#include "DesignLayout.h"
#include "PhraseLabel.h"
#include "ProgressBars.h"
#include "ProgressDayList.h"
#include "TProgressReport.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;
class TMessageBoxFrame;
class TSkinButton;
class TSkinPanel;

class TProgressFrame : public QWidget {
    Q_OBJECT

public:
    explicit TProgressFrame(QWidget *owner);

    // Shows `game` over the chosen number of days.
    void showGame(TPracticeGame game);
    TPracticeGame game() const { return FGame; }
    int dayCount() const { return FDayCount; }
    // The days on show, oldest first, unbooked play included.
    const std::vector<TPracticeDay> &shownDays() const { return FReport.days; }
    // Whether the chart module drew the bars.
    bool hasChart() const { return FBars.chart() != nullptr; }

    TSkinPanel *pnlTopToolbar;
    TSkinButton *btnBack;
    QLabel *lbTitle;
    TSkinButton *btnGame24;
    TSkinButton *btnGamePs;
    TSkinButton *btnDays7;
    TSkinButton *btnDays14;
    TSkinButton *btnDays30;
    TPhraseLabel *lbSummary;
    TSkinPanel *pnlChart;
    TProgressDayList *lboxDays;
    TSkinButton *btnExport;
    TSkinButton *btnClearDays;

private slots:
    void btnBackClick();
    void btnGameClick();
    void btnDaysClick();
    void btnExportClick();
    void btnClearDaysClick();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void loadChart();
    void refresh();
    void placeList();
    void onClearAnswer(TMessageBoxFrame *box);
    static TReportedGame daysOf(TPracticeGame game);

    TDesignLayout FLayout;
    TPracticeGame FGame = TPracticeGame::Points24;
    int FDayCount = 7;
    TProgressReport FReport;
    bool FChartTried = false;
    TProgressBars FBars;
};

extern QPointer<TProgressFrame> ProgressFrame;
