#pragma once
// How a practice screen opens the progress view: a tap on its counters row, or the key P while
// it is in front. The screen's clock stops while the view shows and carries on as it was when
// the view goes, so the seconds spent reading the days are not practice.

#include "TPracticeDays.h"

class TPracticeFrame;

// Makes a tap on the practice screen's counters row, and the key P while that screen is in
// front, open the progress view on the screen's game.
void openProgressOnTap(TPracticeFrame *screen);

// Shows the progress view on `game`, with the clock of the game's screen stopped.
void openProgress(TPracticeGame game);
