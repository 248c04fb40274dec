#pragma once
// The home screen: a page control with its tab bar at the bottom. Two tabs are offered,
// "24rar" (24 points) and "dada" (number sum), spoken "24点" and "凑数"; each hosts the match
// menu built for its game.
// Its construction creates the two counter records and the background scale factors.

#include <QPointer>
#include <QWidget>

#include "MatchMenu.h"

class TSkinImageList;
class TSkinPageControl;
class TSkinPicture;
class TSkinTabSheet;

class TFrameMain : public QWidget {
    Q_OBJECT

public:
    explicit TFrameMain(QWidget *owner);

    // Selects the "24rar" tab and builds its match menu.
    void Load();

    TMatchMenu *matchMenu() const { return FFrameP24setup; }

    TSkinPicture *imgBG;
    TSkinPageControl *pcMain;
    TSkinImageList *imglistTabIcon;
    TSkinTabSheet *ts24;
    TSkinTabSheet *tsKousuan;
    TSkinTabSheet *tsPingshu;
    TSkinTabSheet *tsCheck;
    TSkinTabSheet *tsMyinfo;

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void pcMainChanging(int newIndex, bool *allow);
    void pcMainChange();

private:
    void buildMatchMenu(TSkinTabSheet *sheet, bool forSumGame);

    QPointer<TMatchMenu> FFrameP24setup;
};

extern QPointer<TFrameMain> FrameMain;
// For which tab the match menu was last built: false "24rar", true "dada".
extern bool setupTabKind;
// Scale of the home background against its design size; the practice screens apply it too.
extern double bgScaleX;
extern double bgScaleY;
