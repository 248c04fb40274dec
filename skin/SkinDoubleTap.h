#pragma once
// A command tapped twice in quick succession acts once: the second tap of a double tap, a
// press within the desktop's double-click interval of the press that acted, goes nowhere with
// its double click, moves and release. A child's quick double tap on 换 牌 then deals one hand,
// and on 看答案 leaves the answers open. Timed by the events' own time stamps, as the system
// sent them. Keys and a screen reader's press (TKeyTaps) act every time.

class QWidget;

void actOnceOnDoubleTap(QWidget *command);
