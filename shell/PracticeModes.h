#pragma once
// The modes of a practice screen, and what each allows: which of its commands (换 牌, 看答案,
// 提示, 设置) take taps, what 看答案 says, and whether the seconds of the problem run.
//
// - Playing: every command, the seconds as the problem has them.
// - The answers shown: looking at them ends the problem, so the seconds stop and only 看好了
//   goes on; going back shows the closed problem, the seconds stopped until the next deal.
//   A finished problem, however it ended, says what comes next: nextProblemWords().
// - The settings open: only 设置 and the panel's own controls take taps, and the seconds stop;
//   closing them runs the seconds again, also for a problem already finished.

#include <QString>

class QWidget;
class TSkinButton;
class TSkinTimer;

// What a finished problem says on its board and to a screen reader: "点「换 牌」再来一题".
QString nextProblemWords();

enum class TPracticeMode { Playing, AnswersShown, SettingsOpen };

class TPracticeModes {
public:
    // Each command fills a panel of its own: disabling the panel disables the command.
    struct TCommands {
        QWidget *playNew;
        QWidget *showAnswer;
        QWidget *hint;
        QWidget *setup;
        TSkinButton *showAnswerButton; // in `showAnswer`
    };

    // Starts in the playing mode.
    TPracticeModes(const TCommands &commands, TSkinTimer *seconds);

    TPracticeMode mode() const { return FMode; }
    // Puts the commands in `mode`, and the seconds as leaving the last mode for it says.
    void enter(TPracticeMode mode);
    // The playing mode for a new visit, whatever was open as the last one ended; the seconds are
    // left as they are.
    void reset();

private:
    void showCommands(TPracticeMode mode);

    TCommands FCommands;
    TSkinTimer *FSeconds;
    TPracticeMode FMode = TPracticeMode::Playing;
};
