#pragma once
// The progress view ("练习进度"): the last 7, 14 or 30 days of one game, as bars of problems
// dealt and solved (when the chart module is there), a summary with the share solved and the
// minutes, and every day as a row of a table. It switches between the games, clears the shown
// game's days after its own confirmation, and writes the days of both games to a CSV file for
// a teacher. Its fourth choice, 错题本, shows the game's review list instead of the days, where a
// parent may take a hand off the list after a confirmation. A practice screen opens it
// (ProgressOpening.h); the figures come from the store's report (TProgressReport.h) and review
// list (TReviewList.h), the words from ProgressWording.h.

#include "DesignLayout.h"
#include "PhraseLabel.h"
#include "ProgressBars.h"
#include "ProgressDayList.h"
#include "ProgressReviewList.h"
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
    // Whether the review list shows instead of the days.
    bool reviewShown() const { return FReviewShown; }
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
    TSkinButton *btnReview;
    TPhraseLabel *lbSummary;
    TSkinPanel *pnlChart;
    TProgressDayList *lboxDays;
    TProgressReviewList *lboxReview;
    TSkinButton *btnExport;
    TSkinButton *btnClearDays;

private slots:
    void btnBackClick();
    void btnGameClick();
    void btnDaysClick();
    void btnReviewClick();
    void lboxReviewRemoveClick(const std::string &hand);
    void btnExportClick();
    void btnClearDaysClick();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void loadChart();
    void refresh();
    void refreshDays();
    void refreshReview();
    TReviewList storedReview(TPracticeGame game) const;
    void onRemoveAnswer(TMessageBoxFrame *box, TPracticeGame game, const std::string &hand);
    void placeList();
    void onClearAnswer(TMessageBoxFrame *box);
    static TReportedGame daysOf(TPracticeGame game);

    TDesignLayout FLayout;
    TPracticeGame FGame = TPracticeGame::Points24;
    int FDayCount = 7;
    bool FReviewShown = false;
    TProgressReport FReport;
    bool FChartTried = false;
    TProgressBars FBars;
};

extern QPointer<TProgressFrame> ProgressFrame;
