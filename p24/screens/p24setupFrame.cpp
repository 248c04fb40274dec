/*
 * Builds the match menu of a game tab on a fixed 360 by 563 surface: a top band picture, a title
 * picture drawn from a two-entry title list, and a row of four card-look buttons, each taking its
 * icon from the menu icon list by its position. Everything is placed once in the constructor, with
 * the title and the button row centred across the design width; on resize only the top band is
 * laid out again, stretched to the frame's width. Three of the buttons are disabled, and only the
 * first is connected: its handler hides the main form and opens the practice screen that matches
 * the main page control's active tab.
 */
#include "p24setupFrame.h"

#include "MainFrame.h"
#include "ufrmMain.h"

#include "TallyoPictures.h"
#include "EntryGuard.h"
#include "SkinButton.h"
#include "SkinImage.h"
#include "SkinImageList.h"
#include "SkinPageControl.h"
#include "SkinPanel.h"
#include "SkinTheme.h"

namespace {
// The menu is laid out on this surface and centred once at construction.
constexpr int kDesignWidth = 360;
constexpr int kDesignHeight = 563;
constexpr int kButtonWidth = 82;
constexpr int kButtonHeight = 100;
constexpr int kButtonGap = 6;
} // namespace

TFrameP24setup::TFrameP24setup(QWidget *owner)
    : TMatchMenu(owner)
{
    setObjectName(QStringLiteral("FrameP24setup"));
    resize(kDesignWidth, kDesignHeight);

    imgTopBlank = new TSkinPicture(this);
    imgTopBlank->setObjectName(QStringLiteral("imgTopBlank"));
    imgTopBlank->setPicture(QStringLiteral(":/pictures/menu-top-band.svg"));

    SkinImageListTitle = new TSkinImageList(this);
    for (const QString &path : TallyoPictures::titles())
        SkinImageListTitle->addPicture(path);
    SkinImageListTitle->setPictureName(0, tr("24点"));
    SkinImageListTitle->setPictureName(1, tr("凑数"));
    pnlSetTitle = new TSkinPanel(this);
    pnlSetTitle->setObjectName(QStringLiteral("pnlSetTitle"));
    pnlSetTitle->setFillDrawn(false);
    pnlSetTitle->resize(300, 100);
    imgSetTitle = new TSkinImage(pnlSetTitle);
    imgSetTitle->setObjectName(QStringLiteral("imgSetTitle"));
    imgSetTitle->setFit(TSkinImage::TFit::Fit);
    imgSetTitle->setImageList(SkinImageListTitle);
    imgSetTitle->setGeometry(pnlSetTitle->rect());

    SkinImageList24 = new TSkinImageList(this);
    for (const QString &path : TallyoPictures::menuIcons())
        SkinImageList24->addPicture(path);
    pnlMenu = new TSkinPanel(this);
    pnlMenu->setObjectName(QStringLiteral("pnlMenu"));
    pnlMenu->setFillDrawn(false);
    // Four buttons and three gaps make 4 × 82 + 3 × 6 = 346 pixels, so the row fits the 360-wide
    // design with 7 pixels on either side.
    pnlMenu->resize(4 * kButtonWidth + 3 * kButtonGap, kButtonHeight);
    // Each entry holds a reference to a member pointer, so assigning entry.button in the loop
    // below fills btnPlay and the others in place.
    const struct {
        TSkinButton *&button;
        const char *name;
        QString caption;
    } buttons[] = {
        {btnPlay, "btnPlay", tr("自己练习")},
        {btn2PK, "btn2PK", tr("双人比赛")},
        {btnTeamPK, "btnTeamPK", tr("小组比赛")},
        {btnTeamMake, "btnTeamMake", tr("创建小组")},
    };
    // icon is both the button's column and its index in SkinImageList24: button n sits at n × 88
    // pixels, so the fourth one starts at 264.
    int icon = 0;
    for (const auto &entry : buttons) {
        entry.button = new TSkinButton(entry.caption, pnlMenu);
        entry.button->setObjectName(QLatin1String(entry.name));
        entry.button->setLook(TSkinButtonLook::card(14));
        entry.button->setIconList(SkinImageList24, icon);
        entry.button->setGeometry(icon * (kButtonWidth + kButtonGap), 0, kButtonWidth,
                                  kButtonHeight);
        ++icon;
    }
    btn2PK->setEnabled(false);
    btnTeamPK->setEnabled(false);
    btnTeamMake->setEnabled(false);
    connect(btnPlay, &TSkinButton::clicked, this, guarded(this, &TFrameP24setup::btnPlayClick));

    // The frame is still at the design size set above, so the title is centred at (360 − 300) / 2
    // = 30; the title sits 190 pixels from the top and the menu 340.
    pnlSetTitle->move(qRound((width() - pnlSetTitle->width()) / 2.0), 190);
    pnlMenu->move(qRound((width() - pnlMenu->width()) / 2.0), 340);
}

void TFrameP24setup::resizeEvent(QResizeEvent *event)
{
    TMatchMenu::resizeEvent(event);
    // The band always spans the full width at 120 pixels tall; the title and the menu keep their
    // constructor positions whatever the size.
    imgTopBlank->setGeometry(0, 0, width(), 120);
}

void TFrameP24setup::setTitleIndex(int index) { imgSetTitle->setImageIndex(index); }

int TFrameP24setup::titleIndex() const { return imgSetTitle->imageIndex(); }

void TFrameP24setup::btnPlayClick()
{
    // Opens the practice screen of the game whose tab is active.
    if (!FrameMain || !frmMain)
        return;
    // The main form is hidden first, whichever tab is active; ts24 then opens the 24-point
    // practice and tsPingshu the number-sum practice.
    frmMain->HideFrame();
    if (FrameMain->pcMain->activePage() == FrameMain->ts24)
        openPractice(TGame::Points24);
    if (FrameMain->pcMain->activePage() == FrameMain->tsPingshu)
        openPractice(TGame::NumberSum);
}
