#pragma once
// What the home screen needs of the match menu it builds into a game tab. The menu itself
// belongs to the game screens, which register a factory for it at start-up, so the shell
// never reaches up into them.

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
