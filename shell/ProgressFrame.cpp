/*
 * Builds the progress view on a 360 by 733 design grid, which FLayout scales to the widget's real
 * size, and fills it from the store. showGame picks the game, loads the chart once and calls
 * refresh. refresh switches between the days and the review list and always rebuilds the days
 * report. Days come from the history file plus the open practice screen's unbooked day, so play
 * not yet written still shows. Store writes go through guardedStoreWrite. Clearing days and
 * removing a hand happen only when the message box is answered with its first button.
 */
#include "ProgressFrame.h"

#include "ProgressDayList.h"
#include "ProgressExport.h"
#include "ProgressWording.h"
#include "ReviewWords.h"
#include "StoreWrite.h"
#include "TPracticeFrame.h"
#include "uDM.h"
#include "ufrmMain.h"

#include "EntryGuard.h"
#include "MessageBoxFrame.h"
#include "SkinAnnounce.h"
#include "SkinButton.h"
#include "PhraseLabel.h"
#include "SkinMake.h"
#include "SkinPanel.h"
#include "SkinScreens.h"
#include "SkinTheme.h"

#include <QLabel>
#include <QShowEvent>

#include <algorithm>

// Global handle to the view; the QPointer becomes null once the view is destroyed.
QPointer<TProgressFrame> ProgressFrame;

namespace {

// Rectangles in design pixels; FLayout maps them to the actual size.
constexpr QSize kDesignSize(360, 733);
constexpr QRect kChartRect(8, 196, 344, 268);
// With a chart, the days list sits below it; without one, the list also takes the chart's space,
// from y 196 down to 672.
constexpr QRect kListWithChart(8, 472, 344, 200);
constexpr QRect kListAlone(8, 196, 344, 476);
constexpr QRect kReviewList(8, 196, 344, 528); // down to the foot: the days' commands give way

} // namespace

TProgressFrame::TProgressFrame(QWidget *owner)
    : QWidget(owner), FLayout(kDesignSize)
{
    setObjectName(QStringLiteral("ProgressFrame"));
    nameScreen(this, tr("练习进度"));
    // The text is read when it is needed, so it follows whichever summary is current.
    setArrivalText(this, [this] { return lbSummary->text(); }); // the days in one sentence
    setAutoFillBackground(true);
    QPalette look = palette();
    look.setColor(QPalette::Window, TSkinPalette::Window);
    setPalette(look);

    pnlTopToolbar = new TSkinPanel(this);
    pnlTopToolbar->setObjectName(QStringLiteral("pnlTopToolbar"));
    pnlTopToolbar->setFillColor(TSkinPalette::RoyalBlue);
    FLayout.place(pnlTopToolbar, QRect(0, 0, 360, 48));
    btnBack =
        solidButton(pnlTopToolbar, "btnBack", tr("返回"), TSkinPalette::Coral, 16);
    FLayout.place(btnBack, QRect(8, 8, 64, 32));
    lbTitle = new QLabel(tr("练习进度"), pnlTopToolbar);
    lbTitle->setObjectName(QStringLiteral("lbTitle"));
    lbTitle->setFont(skinFont(20, QFont::Bold));
    lbTitle->setAlignment(Qt::AlignCenter);
    setTextColor(lbTitle, TSkinPalette::White);
    FLayout.place(lbTitle, QRect(80, 0, 200, 48));

    btnGame24 = choiceButton(this, "btnGame24", practiceGameName(TPracticeGame::Points24), 1, 16);
    btnGamePs = choiceButton(this, "btnGamePs", practiceGameName(TPracticeGame::NumberSum), 1, 16);
    FLayout.place(btnGame24, QRect(12, 58, 164, 38));
    FLayout.place(btnGamePs, QRect(184, 58, 164, 38));
    //: A choice of how many days the view shows.
    btnDays7 = choiceButton(this, "btnDays7", tr("%n天", nullptr, 7), 2, 16);
    btnDays14 = choiceButton(this, "btnDays14", tr("%n天", nullptr, 14), 2, 16);
    btnDays30 = choiceButton(this, "btnDays30", tr("%n天", nullptr, 30), 2, 16);
    //: The review list: the problems the child missed, to practise again.
    btnReview = choiceButton(this, "btnReview", tr("错题本"), 2, 16);
    int column = 0;
    // Example: column 2 (btnDays30) lands at x = 12 + 86 * 2 = 184, each button 78 wide with 8
    // between.
    for (TSkinButton *choice : {btnDays7, btnDays14, btnDays30, btnReview})
        FLayout.place(choice, QRect(12 + 86 * column++, 104, 78, 32));
    // btnReview is left out here: it has its own handler and no tag.
    for (TSkinButton *days : {btnDays7, btnDays14, btnDays30})
        connect(days, &TSkinButton::clicked, this, guarded(this, &TProgressFrame::btnDaysClick));
    // btnDaysClick reads the day count from these tags.
    btnDays7->setTag(7);
    btnDays14->setTag(14);
    btnDays30->setTag(30);
    // Matches FDayCount's starting value of 7.
    btnDays7->setPushed(true);

    lbSummary = new TPhraseLabel(this);
    lbSummary->setObjectName(QStringLiteral("lbSummary"));
    lbSummary->setFont(skinFont(15));
    lbSummary->setAlignment(Qt::AlignCenter);
    setTextColor(lbSummary, TSkinPalette::Text);
    FLayout.place(lbSummary, QRect(8, 142, 344, 48));

    pnlChart = new TSkinPanel(this);
    pnlChart->setObjectName(QStringLiteral("pnlChart"));
    pnlChart->setFillColor(TSkinPalette::White);
    pnlChart->setCornerRadius(TSkinMetrics::CornerRadius);
    // Stays hidden until loadChart gets a chart from the module.
    pnlChart->hide();

    lboxDays = new TProgressDayList(this);
    lboxDays->setObjectName(QStringLiteral("lboxDays"));
    lboxDays->setAccessibleName(tr("每天的练习"));
    lboxDays->setFont(skinFont(14));
    lboxDays->setHeader(progressDayHeader());
    // Placed for the case with no chart; loadChart places it again once a chart exists.
    placeList();

    lboxReview = new TProgressReviewList(this);
    lboxReview->setObjectName(QStringLiteral("lboxReview"));
    lboxReview->setAccessibleName(tr("错题本"));
    lboxReview->hide();
    FLayout.place(lboxReview, kReviewList);

    btnExport =
        solidButton(this, "btnExport", tr("导出表格"), TSkinPalette::DodgerBlue, 17);
    btnClearDays =
        solidButton(this, "btnClearDays", tr("清除进度"), TSkinPalette::Coral, 17);
    FLayout.place(btnExport, QRect(12, 682, 164, 42));
    FLayout.place(btnClearDays, QRect(184, 682, 164, 42));

    connect(btnBack, &TSkinButton::clicked, this, guarded(this, &TProgressFrame::btnBackClick));
    connect(btnGame24, &TSkinButton::clicked, this, guarded(this, &TProgressFrame::btnGameClick));
    connect(btnGamePs, &TSkinButton::clicked, this, guarded(this, &TProgressFrame::btnGameClick));
    connect(btnReview, &TSkinButton::clicked, this, guarded(this, &TProgressFrame::btnReviewClick));
    connect(lboxReview, &TProgressReviewList::removeClicked, this,
            guarded(this, &TProgressFrame::lboxReviewRemoveClick));
    connect(btnExport, &TSkinButton::clicked, this, guarded(this, &TProgressFrame::btnExportClick));
    connect(btnClearDays, &TSkinButton::clicked, this, guarded(this, &TProgressFrame::btnClearDaysClick));
    resize(kDesignSize);
}

void TProgressFrame::placeList()
{
    // A list placed twice keeps its last rectangle: the layout scales every entry in turn.
    const QRect design = FBars.chart() ? kListWithChart : kListAlone;
    FLayout.place(lboxDays, design);
    // Applied at once, so the moved list takes its new place without waiting for a resize.
    FLayout.apply(size());
}

void TProgressFrame::loadChart()
{
    // The module is tried only once per view, even after a failure, so switching games does not
    // look for it again.
    if (FChartTried)
        return;
    FChartTried = true;
    // The chart is made inside pnlChart, so its rectangle below is in the panel's coordinates.
    QWidget *chart = FBars.make(pnlChart);
    if (!chart)
        return;
    FLayout.place(pnlChart, kChartRect);
    // Inset 4 on each side: 344 - 8 = 336 wide and 268 - 8 = 260 high.
    FLayout.place(chart, QRect(4, 4, kChartRect.width() - 8, kChartRect.height() - 8));
    pnlChart->show();
    // Moves the days list below the chart.
    placeList();
}

void TProgressFrame::showGame(TPracticeGame game)
{
    FGame = game;
    (game == TPracticeGame::Points24 ? btnGame24 : btnGamePs)->setPushed(true);
    loadChart();
    refresh();
}

// Reads the stored days of `game` and adds the day its practice screen has not yet written; with
// no screen for the game, unbooked stays empty.
TReportedGame TProgressFrame::daysOf(TPracticeGame game)
{
    TReportedGame days{readPracticeDays(history24->hisFile, game), {}};
    if (TPracticeFrame *screen = TPracticeFrame::screenOf(game))
        days.unbooked = screen->unbookedDay();
    return days;
}

void TProgressFrame::refresh()
{
    // The chart shows only in the days view, and only when the module made it.
    pnlChart->setVisible(!FReviewShown && hasChart());
    lboxDays->setVisible(!FReviewShown);
    btnExport->setVisible(!FReviewShown);
    btnClearDays->setVisible(!FReviewShown);
    lboxReview->setVisible(FReviewShown);
    refreshDays(); // the days stay current under the list: shownDays() reports them
    if (FReviewShown)
        refreshReview();
}

void TProgressFrame::refreshDays()
{
    // Rebuilds the report over FDayCount days, counted from today.
    FReport = progressReport(daysOf(FGame), localToday(), FDayCount);
    lbSummary->setPhrases(progressSummaryPhrases(progressSpan(FGame, FDayCount), FReport));
    lboxDays->clear();
    // The report runs oldest first; the list shows newest first, while the bars take the days
    // oldest first.
    for (auto day = FReport.days.rbegin(); day != FReport.days.rend(); ++day)
        lboxDays->addDay(progressDayCells(*day), progressDayLine(*day));
    FBars.showDays(FReport.days);
}

TReviewList TProgressFrame::storedReview(TPracticeGame game) const
{
    // Reads the history file afresh on each call, passing the game's check from reviewWords.
    return readReviewList(history24->hisFile, game, reviewWords(game).check);
}

void TProgressFrame::refreshReview()
{
    const TReviewList list = storedReview(FGame);
    lbSummary->setPhrases(reviewSummaryPhrases(practiceGameName(FGame), list));
    // What comes back first is on top: the earliest due, then the oldest missed.
    std::vector<TReviewHand> hands = list.hands;
    // Stable, so hands due on the same day keep their stored order.
    std::ranges::stable_sort(hands, {}, &TReviewHand::due);
    const TReviewWords &words = reviewWords(FGame);
    const TDate today = localToday();
    std::vector<TReviewRow> rows;
    for (const TReviewHand &hand : hands)
        rows.push_back({hand.hand, words.shown(hand.hand), words.spoken(hand.hand),
                        reviewRowWords(hand, today)});
    lboxReview->setRows(rows);
}

void TProgressFrame::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous shows come from the window system, so the announcement is made only when the
    // program itself shows the view.
    if (event->spontaneous())
        return;
    guardEntry([this] {
        const QString game = practiceGameName(FGame);
        if (FReviewShown) {
            //: Said as the view arrives on the review list: the game, then the list's line.
            announce(this, tr("%1练习进度。%2")
                               .arg(game, reviewSummaryPhrases(game, storedReview(FGame))
                                              .join(QString())));
            return;
        }
        // The spoken summary always covers 7 days, whatever day choice is pushed.
        const TProgressReport week = progressReport(daysOf(FGame), localToday(), 7);
        //: Said as the view arrives, before what this week adds up to.
        announce(this, progressSummary(tr("%1练习进度。本周").arg(game), week));
    });
}

void TProgressFrame::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    FLayout.apply(size());
}

void TProgressFrame::btnBackClick()
{
    frmMain->HideFrame(this);
    frmMain->ReturnFrame();
}

void TProgressFrame::btnGameClick()
{
    // Any sender other than btnGamePs counts as the 24 game.
    showGame(sender() == btnGamePs ? TPracticeGame::NumberSum : TPracticeGame::Points24);
}

void TProgressFrame::btnDaysClick()
{
    // The tag set in the constructor: 7, 14 or 30. Choosing a day count also leaves the review
    // list.
    FDayCount = static_cast<TSkinButton *>(sender())->tag();
    FReviewShown = false;
    refresh();
}

void TProgressFrame::btnReviewClick()
{
    FReviewShown = true;
    refresh();
    // Announced after refresh, so the label already holds the review summary.
    announce(lboxReview, lbSummary->text());
}

void TProgressFrame::lboxReviewRemoveClick(const std::string &hand)
{
    auto *box = new TMessageBoxFrame(frmMain);
    box->setTitle(tr("请确认"));
    box->setMessage(tr("确定要把这道题移出错题本吗?"));
    // The hand as the child saw it, so the parent knows which; a sentence a line.
    box->setDetail(tr("%1\n移除后这道题不再复习。").arg(reviewWords(FGame).shown(hand)));
    box->setButtons({tr("是"), tr("不要移除")});
    // The game and hand are captured now, so switching games before the answer does not change
    // what is removed.
    box->showBox(*frmMain, [this, game = FGame, hand](TMessageBoxFrame *answered) {
        onRemoveAnswer(answered, game, hand);
    });
}

void TProgressFrame::onRemoveAnswer(TMessageBoxFrame *box, TPracticeGame game,
                                    const std::string &hand)
{
    if (box->answerIndex() != 0) { // the yes comes first
        announce(lboxReview, tr("这道题还在错题本里"));
        return;
    }
    // Finds the row's index before refresh rebuilds the list; when the hand is not listed, row
    // ends at count().
    int row = 0;
    while (row < lboxReview->count() && lboxReview->row(row).hand != hand)
        ++row;
    // The store's list as it stands now, less the hand: a practice screen may have changed it.
    const bool written = guardedStoreWrite([this, game, &hand] {
        TReviewList list = storedReview(game);
        // A hand already gone from the stored list leaves the store unwritten.
        if (removeReviewHand(list, hand))
            writeReviewList(history24->hisFile, game, list);
    });
    // Runs even when the write failed, so the list shows what the store holds.
    refresh();
    lboxReview->focusRow(row); // the keyboard goes on where the removed row was
    // Only a successful write is confirmed aloud.
    if (written)
        announce(lboxReview, tr("已从错题本移除"));
}

void TProgressFrame::btnExportClick()
{
    const QString file = chooseProgressExportFile(this);
    // An empty path means the player cancelled, and nothing is written.
    if (file.isEmpty())
        return;
    const TDate today = localToday();
    // Both games are exported whichever one is shown, each with its unbooked day.
    writeProgressExport(file, progressCsv(progressCsvRows(daysOf(TPracticeGame::Points24),
                                                          daysOf(TPracticeGame::NumberSum), today)));
}

void TProgressFrame::btnClearDaysClick()
{
    auto *box = new TMessageBoxFrame(frmMain);
    box->setTitle(tr("请确认"));
    box->setMessage(tr("确定要清除%1的练习进度吗?").arg(practiceGameName(FGame)));
    // It says what stays too: the counters on the practice screen have a clear of their own. A
    // sentence a line, so a line never breaks inside a phrase.
    box->setDetail(tr("每天的练习进度都将删除。\n已做题数和解答正确会保留。"));
    box->setButtons({tr("是"), tr("不要清除")});
    // Only `this` is captured; onClearAnswer clears the game FGame names when the answer comes.
    box->showBox(*frmMain, [this](TMessageBoxFrame *answered) { onClearAnswer(answered); });
}

void TProgressFrame::onClearAnswer(TMessageBoxFrame *box)
{
    if (box->answerIndex() != 0)
        return;
    const TPracticeGame game = FGame;
    // A failed write stops here, leaving the screen's unbooked day and the view as they were.
    if (!guardedStoreWrite([game] { clearPracticeDays(history24->hisFile, game); }))
        return;
    if (TPracticeFrame *screen = TPracticeFrame::screenOf(game))
        screen->unbookedDay() = {};
    refresh();
}
