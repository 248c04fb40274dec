#pragma once
// What the home screen needs of the match menu it builds into a game tab, and how the menu's
// "自己练习" opens a game's practice screen. The menu and the practice screens belong to the
// layers above, which register them here at start-up, so the shell never reaches up into them
// and the menu knows no game.

#include <QWidget>

#include <functional>

class TMatchMenu : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    virtual void Load() = 0;
    // Title picture: 0 for the 24-point game, 1 for the number-sum game.
    virtual void setTitleIndex(int index) = 0;
    virtual int titleIndex() const = 0;
};

using TMatchMenuFactory = std::function<TMatchMenu *(QWidget *owner)>;
void setMatchMenuFactory(TMatchMenuFactory factory);

// The games of the two tabs, numbered as their title pictures.
enum class TGame { Points24 = 0, NumberSum = 1 };

using TPracticeOpener = std::function<void()>;
void setPracticeOpener(TGame game, TPracticeOpener opener);
// Shows and loads the game's practice screen; does nothing for a game with no opener.
void openPractice(TGame game);
