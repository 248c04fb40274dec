#pragma once
// The progress view ("练习进度"): the last 7, 14 or 30 days of one game, as bars of problems
// dealt and solved (when the chart module is there), a summary with the share solved and the
// minutes, and every day as a line of text. It switches between the games, clears the shown
// game's days after its own confirmation, and writes the days of both games to a CSV file for
// a teacher. A practice screen opens it from its counters row or the key P; its clock stops
// while the view is in front and carries on as it was when the view goes.

#include "DesignLayout.h"
#include "TPracticeDays.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class TMessageBoxFrame;
class TProgressChartFactory;
class TSkinButton;
class TSkinListBox;
class TSkinPanel;
class TPracticeFrame;

// Makes a tap on the practice screen's counters row, and the key P while that screen is in
// front, open the progress view on the screen's game; the screen's clock pauses while the view
// shows.
void openProgressOnTap(TPracticeFrame *screen);

// Shows the progress view on `game`.
void openProgress(TPracticeGame game);

class TProgressFrame : public QWidget {
    Q_OBJECT

public:
    explicit TProgressFrame(QWidget *owner);

    // Shows `game` over the chosen number of days.
    void showGame(TPracticeGame game);
    TPracticeGame game() const { return FGame; }
    int dayCount() const { return FDayCount; }
    // The days on show, oldest first, unbooked play included.
    const std::vector<TPracticeDay> &shownDays() const { return FShown; }
    // Whether the chart module drew the bars.
    bool hasChart() const { return FChart != nullptr; }

    // The days of both games as CSV text: date,game,dealt,solved,seconds,hints.
    QByteArray csv() const;
    // Writes csv() to `file`; false, with the error shown, when it cannot.
    bool exportTo(const QString &file);

    // Where the module lies: "modules" beside the program unless set.
    static void setModuleFolder(const QString &folder);
    // Asks where the CSV file goes; the desktop's save dialog unless set (tests set one).
    static void setExportPathChooser(std::function<QString(QWidget *)> chooser);

    TSkinPanel *pnlTopToolbar;
    TSkinButton *btnBack;
    QLabel *lbTitle;
    TSkinButton *btnGame24;
    TSkinButton *btnGamePs;
    TSkinButton *btnDays7;
    TSkinButton *btnDays14;
    TSkinButton *btnDays30;
    QLabel *lbSummary;
    TSkinPanel *pnlChart;
    TSkinListBox *lboxDays;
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
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void loadChart();
    void refresh();
    void placeList();
    void onClearAnswer(TMessageBoxFrame *box);
    std::vector<TPracticeDay> daysOf(TPracticeGame game, TDate today) const;

    TDesignLayout FLayout;
    TPracticeGame FGame = TPracticeGame::Points24;
    int FDayCount = 7;
    std::vector<TPracticeDay> FShown;
    bool FChartTried = false;
    TProgressChartFactory *FCharts = nullptr;
    QPointer<QWidget> FChart;
};

extern QPointer<TProgressFrame> ProgressFrame;
