#include "ProgressFrame.h"

#include "CuePlayer.h"
#include "ProgressChart.h"
#include "StoreWrite.h"
#include "TPracticeFrame.h"
#include "uDM.h"
#include "ufrmMain.h"

#include "EntryGuard.h"
#include "LabelRow.h"
#include "MessageBoxFrame.h"
#include "SkinAnnounce.h"
#include "SkinButton.h"
#include "SkinListBox.h"
#include "SkinPanel.h"
#include "SkinScreens.h"
#include "SkinTheme.h"
#include "SkinTimer.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QKeyEvent>
#include <QSaveFile>

#include <algorithm>

QPointer<TProgressFrame> ProgressFrame;

namespace chr = std::chrono;

namespace {

constexpr QSize kDesignSize(360, 733);
constexpr QRect kChartRect(8, 196, 344, 268);
constexpr QRect kListWithChart(8, 472, 344, 200);
constexpr QRect kListAlone(8, 196, 344, 476);

// The clock the view stopped, and whether it ran.
struct TPausedClock {
    QPointer<TSkinTimer> clock;
    bool wasRunning = false;
};
TPausedClock gPaused;

QString &moduleFolder()
{
    static QString folder;
    return folder;
}

std::function<QString(QWidget *)> &exportPathChooser()
{
    static std::function<QString(QWidget *)> chooser = [](QWidget *parent) {
        return QFileDialog::getSaveFileName(parent, QStringLiteral("导出练习进度"),
                                            QStringLiteral("练习进度.csv"),
                                            QStringLiteral("表格 (*.csv)"));
    };
    return chooser;
}

QString gameName(TPracticeGame game)
{
    return game == TPracticeGame::Points24 ? QStringLiteral("24点") : QStringLiteral("凑数");
}

QString monthDay(TDate date)
{
    return QStringLiteral("%1月%2日")
        .arg(static_cast<unsigned>(date.month()))
        .arg(static_cast<unsigned>(date.day()));
}

QString dayLine(const TPracticeDay &day)
{
    const TDayTally &t = day.tally;
    if (t.dealt == 0 && t.solved == 0 && t.seconds == 0)
        return monthDay(day.date) + QStringLiteral("：没有练习");
    return monthDay(day.date)
           + QStringLiteral("：做了%1题，答对%2题，用时%3秒").arg(t.dealt).arg(t.solved).arg(t.seconds);
}

std::int64_t minutes(std::int64_t seconds)
{
    return (seconds + 30) / 60;
}

QString summary(const QString &span, const TDayTotals &sum)
{
    if (sum.dealt == 0 && sum.solved == 0)
        return span + QStringLiteral("：还没有练习");
    const std::int64_t share =
        sum.dealt > 0 ? std::min(sum.solved, sum.dealt) * 100 / sum.dealt : 100;
    return span + QStringLiteral("：做了%1题，答对%2题，正确率%3%，共%4分钟")
                      .arg(sum.dealt)
                      .arg(sum.solved)
                      .arg(share)
                      .arg(minutes(sum.seconds));
}

TSkinButton *commandButton(QWidget *parent, const char *name, const QString &caption,
                           const QColor &colour)
{
    auto *button = new TSkinButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setLook(TSkinButtonLook::solid(colour, 17));
    return button;
}

TSkinButton *choiceButton(QWidget *parent, const char *name, const QString &caption, int group)
{
    auto *button = new TSkinButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setLook(TSkinButtonLook::card(16));
    button->setPushGroup(group);
    return button;
}

// The key P opens the view while its practice screen is in front (the key is watched
// application-wide, as the kit's keys are).
class TProgressKey : public QObject {
public:
    TProgressKey(TPracticeFrame *screen, TPracticeGame game)
        : QObject(screen), FScreen(screen), FGame(game)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_P || key->isAutoRepeat() || key->modifiers() != Qt::NoModifier
            || !frmMain || frmMain->currentFrame() != FScreen)
            return false;
        guardEntry([this] { openProgress(FGame); });
        return true;
    }

private:
    TPracticeFrame *FScreen;
    TPracticeGame FGame;
};

} // namespace

void openProgressOnTap(TPracticeFrame *screen)
{
    const TPracticeGame game = screen->practiceGame();
    QObject::connect(screen, &TPracticeFrame::countersTapped, screen,
                     guarded([game] { openProgress(game); }));
    screen->pnlCounters->setCursor(Qt::PointingHandCursor);
    screen->pnlCounters->setToolTip(QStringLiteral("练习进度（P）"));
    new TProgressKey(screen, game);
}

void openProgress(TPracticeGame game)
{
    if (!frmMain)
        return;
    if (frmMain->currentFrame() == ProgressFrame && ProgressFrame)
        return;
    TSkinTimer *clock = nullptr;
    if (TPracticeFrame *screen = TPracticeFrame::screenOf(game))
        clock = screen->TimerTime;
    gPaused = {clock, clock && clock->isEnabled()};
    if (gPaused.clock)
        gPaused.clock->setEnabled(false);
    TProgressFrame *frame = frmMain->ShowFrame(ProgressFrame);
    frame->showGame(game);
}

void TProgressFrame::setModuleFolder(const QString &folder) { moduleFolder() = folder; }

void TProgressFrame::setExportPathChooser(std::function<QString(QWidget *)> chooser)
{
    exportPathChooser() = std::move(chooser);
}

TProgressFrame::TProgressFrame(QWidget *owner)
    : QWidget(owner), FLayout(kDesignSize)
{
    setObjectName(QStringLiteral("ProgressFrame"));
    nameScreen(this, QStringLiteral("练习进度"));
    setArrivalText(this, [this] { return lbSummary->text(); }); // the days in one sentence
    setAutoFillBackground(true);
    QPalette look = palette();
    look.setColor(QPalette::Window, TSkinPalette::Window);
    setPalette(look);

    pnlTopToolbar = new TSkinPanel(this);
    pnlTopToolbar->setObjectName(QStringLiteral("pnlTopToolbar"));
    pnlTopToolbar->setFillColor(TSkinPalette::RoyalBlue);
    FLayout.place(pnlTopToolbar, QRect(0, 0, 360, 48));
    btnBack = new TSkinButton(QStringLiteral("返回"), pnlTopToolbar);
    btnBack->setObjectName(QStringLiteral("btnBack"));
    btnBack->setLook(TSkinButtonLook::solid(TSkinPalette::Coral, 16));
    FLayout.place(btnBack, QRect(8, 8, 64, 32));
    lbTitle = new QLabel(QStringLiteral("练习进度"), pnlTopToolbar);
    lbTitle->setObjectName(QStringLiteral("lbTitle"));
    lbTitle->setFont(skinFont(20, QFont::Bold));
    lbTitle->setAlignment(Qt::AlignCenter);
    setTextColor(lbTitle, TSkinPalette::White);
    FLayout.place(lbTitle, QRect(80, 0, 200, 48));

    btnGame24 = choiceButton(this, "btnGame24", QStringLiteral("24点"), 1);
    btnGamePs = choiceButton(this, "btnGamePs", QStringLiteral("凑数"), 1);
    FLayout.place(btnGame24, QRect(12, 58, 164, 38));
    FLayout.place(btnGamePs, QRect(184, 58, 164, 38));
    btnDays7 = choiceButton(this, "btnDays7", QStringLiteral("7天"), 2);
    btnDays14 = choiceButton(this, "btnDays14", QStringLiteral("14天"), 2);
    btnDays30 = choiceButton(this, "btnDays30", QStringLiteral("30天"), 2);
    int column = 0;
    for (TSkinButton *days : {btnDays7, btnDays14, btnDays30}) {
        FLayout.place(days, QRect(12 + 114 * column++, 104, 108, 32));
        connect(days, &TSkinButton::clicked, this, guarded(this, &TProgressFrame::btnDaysClick));
    }
    btnDays7->setTag(7);
    btnDays14->setTag(14);
    btnDays30->setTag(30);
    btnDays7->setPushed(true);

    lbSummary = new QLabel(this);
    lbSummary->setObjectName(QStringLiteral("lbSummary"));
    lbSummary->setFont(skinFont(15));
    lbSummary->setWordWrap(true);
    lbSummary->setAlignment(Qt::AlignCenter);
    setTextColor(lbSummary, TSkinPalette::Text);
    FLayout.place(lbSummary, QRect(8, 142, 344, 48));

    pnlChart = new TSkinPanel(this);
    pnlChart->setObjectName(QStringLiteral("pnlChart"));
    pnlChart->setFillColor(TSkinPalette::White);
    pnlChart->setCornerRadius(TSkinMetrics::CornerRadius);
    pnlChart->hide();

    lboxDays = new TSkinListBox(this);
    lboxDays->setObjectName(QStringLiteral("lboxDays"));
    lboxDays->setAccessibleName(QStringLiteral("每天的练习"));
    lboxDays->setFont(skinFont(14)); // a day's line fits the width whole
    placeList();

    btnExport = commandButton(this, "btnExport", QStringLiteral("导出表格"), TSkinPalette::DodgerBlue);
    btnClearDays = commandButton(this, "btnClearDays", QStringLiteral("清除进度"), TSkinPalette::Coral);
    FLayout.place(btnExport, QRect(12, 682, 164, 42));
    FLayout.place(btnClearDays, QRect(184, 682, 164, 42));

    connect(btnBack, &TSkinButton::clicked, this, guarded(this, &TProgressFrame::btnBackClick));
    connect(btnGame24, &TSkinButton::clicked, this, guarded(this, &TProgressFrame::btnGameClick));
    connect(btnGamePs, &TSkinButton::clicked, this, guarded(this, &TProgressFrame::btnGameClick));
    connect(btnExport, &TSkinButton::clicked, this, guarded(this, &TProgressFrame::btnExportClick));
    connect(btnClearDays, &TSkinButton::clicked, this, guarded(this, &TProgressFrame::btnClearDaysClick));
    resize(kDesignSize);
}

void TProgressFrame::placeList()
{
    // A list placed twice keeps its last rectangle: the layout scales every entry in turn.
    const QRect design = FChart ? kListWithChart : kListAlone;
    FLayout.place(lboxDays, design);
    FLayout.apply(size());
}

void TProgressFrame::loadChart()
{
    if (FChartTried)
        return;
    FChartTried = true;
    const QString folder = moduleFolder().isEmpty()
                               ? cuePlayerModuleFolder(QCoreApplication::applicationDirPath())
                               : moduleFolder();
    FCharts = loadProgressCharts(folder);
    if (!FCharts)
        return;
    TChartLook look{TSkinPalette::CornflowerBlue, TSkinPalette::Green, TSkinPalette::Text,
                    TSkinPalette::Line, TSkinPalette::White, skinFont(12)};
    FChart = FCharts->makeChart(pnlChart, look);
    FChart->setAccessibleName(QStringLiteral("做题和答对的柱状图"));
    FLayout.place(pnlChart, kChartRect);
    FLayout.place(FChart, QRect(4, 4, kChartRect.width() - 8, kChartRect.height() - 8));
    pnlChart->show();
    placeList();
}

void TProgressFrame::showGame(TPracticeGame game)
{
    FGame = game;
    (game == TPracticeGame::Points24 ? btnGame24 : btnGamePs)->setPushed(true);
    loadChart();
    refresh();
}

std::vector<TPracticeDay> TProgressFrame::daysOf(TPracticeGame game, TDate today) const
{
    std::vector<TPracticeDay> days = readPracticeDays(history24->hisFile, game);
    if (TPracticeFrame *screen = TPracticeFrame::screenOf(game))
        return withUnbooked(std::move(days), today, screen->unbookedDay());
    return days;
}

void TProgressFrame::refresh()
{
    const TDate today = localToday();
    const std::vector<TPracticeDay> days = daysOf(FGame, today);
    FShown = practiceWindow(days, today, FDayCount);
    lbSummary->setText(summary(gameName(FGame) + QStringLiteral("近%1天").arg(FDayCount),
                               addedUp(FShown)));
    lboxDays->clear();
    for (auto day = FShown.rbegin(); day != FShown.rend(); ++day)
        lboxDays->addLine(dayLine(*day));
    if (FChart) {
        QList<TChartDay> bars;
        for (const TPracticeDay &day : FShown)
            bars.append({QString::number(static_cast<unsigned>(day.date.day())), day.tally.dealt,
                         day.tally.solved});
        FCharts->showDays(FChart, bars);
    }
}

void TProgressFrame::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    guardEntry([this] {
        const TDate today = localToday();
        const TDayTotals week = addedUp(practiceWindow(daysOf(FGame, today), today, 7));
        announce(this, summary(gameName(FGame) + QStringLiteral("练习进度。本周"), week));
    });
}

void TProgressFrame::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (event->spontaneous() || !isHidden())
        return;
    if (gPaused.clock && gPaused.wasRunning)
        gPaused.clock->setEnabled(true);
    gPaused = {};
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
    showGame(sender() == btnGamePs ? TPracticeGame::NumberSum : TPracticeGame::Points24);
}

void TProgressFrame::btnDaysClick()
{
    FDayCount = static_cast<TSkinButton *>(sender())->tag();
    refresh();
}

QByteArray TProgressFrame::csv() const
{
    struct TRow {
        TDate date;
        TPracticeGame game;
        TDayTally tally;
    };
    const TDate today = localToday();
    std::vector<TRow> rows;
    for (TPracticeGame game : {TPracticeGame::Points24, TPracticeGame::NumberSum})
        for (const TPracticeDay &day : daysOf(game, today))
            rows.push_back({day.date, game, day.tally});
    std::ranges::stable_sort(rows, {}, [](const TRow &row) { return chr::sys_days(row.date); });
    // The byte order mark lets spreadsheet programs read the Chinese game names.
    QByteArray text = "\xEF\xBB\xBF" "date,game,dealt,solved,seconds,hints\r\n";
    for (const TRow &row : rows)
        text += QStringLiteral("%1,%2,%3,%4,%5,%6\r\n")
                    .arg(QString::fromStdString(practiceDayKey(row.date)), gameName(row.game))
                    .arg(row.tally.dealt)
                    .arg(row.tally.solved)
                    .arg(row.tally.seconds)
                    .arg(row.tally.hints)
                    .toUtf8();
    return text;
}

bool TProgressFrame::exportTo(const QString &file)
{
    QSaveFile out(file);
    const QByteArray text = csv();
    if (out.open(QIODevice::WriteOnly) && out.write(text) == text.size() && out.commit())
        return true;
    TApplication::showError(QStringLiteral("Unable to write to %1").arg(file));
    return false;
}

void TProgressFrame::btnExportClick()
{
    const QString file = exportPathChooser()(this);
    if (!file.isEmpty())
        exportTo(file);
}

void TProgressFrame::btnClearDaysClick()
{
    auto *box = new TMessageBoxFrame(frmMain);
    box->setTitle(QStringLiteral("请确认"));
    box->setMessage(QStringLiteral("确定要清除%1的练习进度吗?").arg(gameName(FGame)));
    box->setDetail(QStringLiteral("每天的做题记录都将删除"));
    box->setButtons({QStringLiteral("是"), QStringLiteral("不要清除")});
    box->showBox(*frmMain, [this](TMessageBoxFrame *answered) { onClearAnswer(answered); });
}

void TProgressFrame::onClearAnswer(TMessageBoxFrame *box)
{
    if (box->modalResult() != QStringLiteral("是"))
        return;
    const TPracticeGame game = FGame;
    if (!guardedStoreWrite([game] { clearPracticeDays(history24->hisFile, game); }))
        return;
    if (TPracticeFrame *screen = TPracticeFrame::screenOf(game))
        screen->unbookedDay() = {};
    refresh();
}
