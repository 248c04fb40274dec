/*
 * Builds the home screen: a page control with five pages, of which only "24rar" and "dada" show
 * tabs, and a single match menu that moves between those two pages. The menu and each game's
 * practice screen come from callbacks registered through setMatchMenuFactory and
 * setPracticeOpener; until a factory is set, no menu is built. Each page change runs pcMainChange,
 * which rebuilds the menu only when it was last built for the other game. The constructor blocks
 * the page control's signals, so Load must run afterwards to build the first menu.
 */
#include "MainFrame.h"

#include "MatchMenu.h"
#include "uDM.h"
#include "ufrmMain.h"

#include "TallyoPictures.h"
#include "EntryGuard.h"
#include "SkinAnnounce.h"
#include "SkinImage.h"
#include "SkinImageList.h"
#include "SkinPageControl.h"
#include "SkinPanel.h"
#include "SkinTheme.h"

#include <QSignalBlocker>
#include <QVBoxLayout>

QPointer<TFrameMain> FrameMain;
bool setupTabKind = false;
double bgScaleX = 1.0;
double bgScaleY = 1.0;

namespace {
// Design size of the background and of the new frame; the scale factors below are measured against
// it.
constexpr int kDesignWidth = 360;
constexpr int kDesignHeight = 635;

// A function-local static exists on first use whatever the order of static initialisation, and one
// factory serves every home frame.
TMatchMenuFactory &matchMenuFactory()
{
    static TMatchMenuFactory factory;
    return factory;
}

// Indexed by the game's value, 0 or 1, which matches the array's two entries; an opener stays
// empty until it is set.
TPracticeOpener &practiceOpener(TGame game)
{
    static TPracticeOpener openers[2];
    return openers[static_cast<int>(game)];
}

// The icon numbers index imglistTabIcon for the normal and the pressed look; `name` becomes the
// sheet's object name, which addEmptyNotice extends.
TSkinTabSheet *addSheet(TSkinPageControl *pages, const char *name, const QString &caption,
                        int icon, int pressedIcon, bool tabVisible)
{
    auto *sheet = pages->addPage(new TSkinTabSheet(caption));
    sheet->setObjectName(QLatin1String(name));
    sheet->setIcons(icon, pressedIcon);
    sheet->setTabVisible(tabVisible);
    return sheet;
}

// The tabs that have nothing yet show a panel saying so.
void addEmptyNotice(TSkinTabSheet *sheet)
{
    // The layout is set on the sheet itself, so the notice fills the whole page.
    auto *layout = new QVBoxLayout(sheet);
    auto *notice = new TSkinPanel(sheet);
    notice->setObjectName(sheet->objectName() + QStringLiteral("Notice"));
    notice->setCaption(TFrameMain::tr("（暂无内容）"));
    notice->setCaptionColor(TSkinPalette::SoftText);
    notice->setCaptionFont(skinFont(18));
    layout->addWidget(notice);
}
} // namespace

// A menu that is already built stays as it is; the new factory is used from the next build.
void setMatchMenuFactory(TMatchMenuFactory factory) { matchMenuFactory() = std::move(factory); }

void setPracticeOpener(TGame game, TPracticeOpener opener)
{
    practiceOpener(game) = std::move(opener);
}

void openPractice(TGame game)
{
    // An empty std::function tests false, so a game with no opener does nothing.
    if (const TPracticeOpener &open = practiceOpener(game))
        open();
}

TFrameMain::TFrameMain(QWidget *owner)
    : QWidget(owner)
{
    setObjectName(QStringLiteral("FrameMain"));
    nameScreen(this, tr("首页"));
    resize(kDesignWidth, kDesignHeight);

    imgBG = new TSkinPicture(this);
    imgBG->setObjectName(QStringLiteral("imgBG"));
    imgBG->setPicture(QStringLiteral(":/pictures/bg-home.svg"));
    imgBG->setGeometry(0, 0, kDesignWidth, kDesignHeight);

    imglistTabIcon = new TSkinImageList(this);
    imglistTabIcon->setObjectName(QStringLiteral("imglistTabIcon"));
    for (const QString &path : TallyoPictures::tabIcons())
        imglistTabIcon->addPicture(path);

    pcMain = new TSkinPageControl(this);
    pcMain->setObjectName(QStringLiteral("pcMain"));
    pcMain->setImageList(imglistTabIcon);
    pcMain->setTabBarHeight(72);
    pcMain->setCaptionColor(TSkinPalette::Text);
    pcMain->setPressedCaptionColor(TSkinPalette::Yellow);
    // The icon pairs are 0/1, 8/9, 2/3, 4/5 and 6/7; the 24 page is filled with an opaque light
    // grey.
    ts24 = addSheet(pcMain, "ts24", QStringLiteral("24rar"), 0, 1, true);
    ts24->setAutoFillBackground(true);
    ts24->setPalette(QPalette(QColor(0xEC, 0xEF, 0xF0)));
    tsKousuan = addSheet(pcMain, "tsKousuan", tr("口算练习"), 8, 9, false);
    tsPingshu = addSheet(pcMain, "tsPingshu", QStringLiteral("dada"), 2, 3, true);
    // The drawn names are playful spellings; a screen reader says what each game is.
    ts24->setAccessibleName(tr("24点"));
    tsPingshu->setAccessibleName(tr("凑数"));
    tsCheck = addSheet(pcMain, "tsCheck", tr("拍照批卷"), 4, 5, false);
    tsMyinfo = addSheet(pcMain, "tsMyinfo", tr("我的信息"), 6, 7, false);
    addEmptyNotice(tsCheck);
    addEmptyNotice(tsMyinfo);
    connect(pcMain, &TSkinPageControl::changing, this, &TFrameMain::pcMainChanging);
    connect(pcMain, &TSkinPageControl::changed, this, guarded(this, &TFrameMain::pcMainChange));

    createHistoryRecords();

    // The phone-shaped surface of the main window is this program's screen.
    const QSize screen = frmMain ? frmMain->surfaceSize() : size();
    // For example, a 359 x 733 surface against the 360 x 635 design gives bgScaleX ≈ 0.997 and
    // bgScaleY ≈ 1.154.
    bgScaleX = double(screen.width()) / imgBG->width();
    bgScaleY = double(screen.height()) / imgBG->height();

    // Without the blocker, this change would emit `changed` and pcMainChange would build a menu
    // straight away.
    const QSignalBlocker quiet(pcMain); // the menu is built by Load, not here
    pcMain->setActivePageIndex(0);
}

void TFrameMain::resizeEvent(QResizeEvent *event)
{
    // The background is scaled by the factors fixed at construction, not by the frame's new size;
    // the page control, created later, lies over it and fills the frame.
    QWidget::resizeEvent(event);
    // The background keeps its design size, grown by the scale factors.
    imgBG->setGeometry(0, 0, qRound(kDesignWidth * bgScaleX), qRound(kDesignHeight * bgScaleY));
    pcMain->setGeometry(rect());
}

// Selecting the page emits nothing, and the page may already be active, so pcMainChange is called
// directly to run exactly once.
void TFrameMain::Load()
{
    {
        const QSignalBlocker quiet(pcMain);
        pcMain->setActivePage(ts24);
    }
    pcMainChange();
}

void TFrameMain::pcMainChanging(int /*newIndex*/, bool *allow) { *allow = true; }

// The menu is rebuilt only when none exists or it was built for the other game. Going from "24rar"
// to "dada" with setupTabKind false rebuilds it for the sum game and sets title 1. Hidden pages
// change nothing, and without a factory every change tries again.
void TFrameMain::pcMainChange()
{
    if (pcMain->activePage() == ts24) {
        if (!FFrameP24setup || setupTabKind)
            buildMatchMenu(ts24, false);
        if (FFrameP24setup)
            FFrameP24setup->setTitleIndex(0);
    }
    if (pcMain->activePage() == tsPingshu) {
        if (!FFrameP24setup || !setupTabKind)
            buildMatchMenu(tsPingshu, true);
        if (FFrameP24setup)
            FFrameP24setup->setTitleIndex(1);
    }
}

void TFrameMain::buildMatchMenu(TSkinTabSheet *sheet, bool forSumGame)
{
    // The old menu is hidden at once and deleted later; the QPointer is cleared by hand so the
    // checks below see no menu.
    if (FFrameP24setup) {
        FFrameP24setup->hide();
        FFrameP24setup->deleteLater();
        FFrameP24setup = nullptr;
    }
    // Recorded even when no factory is set, so the next change compares against this tab.
    setupTabKind = forSumGame;
    if (!matchMenuFactory())
        return;
    FFrameP24setup = matchMenuFactory()(this);
    // Reparenting a widget hides it, so show() follows.
    FFrameP24setup->setParent(sheet);
    // The zero-margin layout is made once for each sheet and reused by later builds.
    if (!sheet->layout()) {
        auto *fill = new QVBoxLayout(sheet);
        fill->setContentsMargins(0, 0, 0, 0);
    }
    sheet->layout()->addWidget(FFrameP24setup);
    FFrameP24setup->show();
    FFrameP24setup->Load();
}
