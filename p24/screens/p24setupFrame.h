#pragma once
// The match menu of a game tab: the game's title picture and four big buttons. Only
// "自己练习" is live; it opens the practice screen registered for the game whose tab is active.

#include "MatchMenu.h"

class TSkinButton;
class TSkinImage;
class TSkinImageList;
class TSkinPanel;
class TSkinPicture;

class TFrameP24setup : public TMatchMenu {
    Q_OBJECT

public:
    explicit TFrameP24setup(QWidget *owner);

    void Load() override {}
    void setTitleIndex(int index) override;
    int titleIndex() const override;

    TSkinPicture *imgTopBlank;
    TSkinPanel *pnlSetTitle;
    TSkinImage *imgSetTitle;
    TSkinImageList *SkinImageListTitle;
    TSkinPanel *pnlMenu;
    TSkinImageList *SkinImageList24;
    TSkinButton *btnPlay;
    TSkinButton *btn2PK;
    TSkinButton *btnTeamPK;
    TSkinButton *btnTeamMake;

private slots:
    void btnPlayClick();

protected:
    void resizeEvent(QResizeEvent *event) override;
};
