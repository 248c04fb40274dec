#pragma once
// The one place that knows both games: it registers the match menu the home tabs build and the
// practice screen each tab's "自己练习" opens. The program and the screen tests call it before
// they make the main window.

void registerGames();
