/*
 * Keeps a practice screen's mode and maps it, through one table row per mode, to which command
 * panels are enabled, the caption of 看答案's button and what happens to the seconds timer. enter
 * takes the timer state from the new mode's entry rule, or else from the old mode's leave rule;
 * reset returns to Playing without touching the timer.
 */
#include "PracticeModes.h"

#include "SkinButton.h"
#include "SkinTimer.h"

#include <QCoreApplication>

namespace {
// AsTheyAre leaves the timer alone; Stop disables it and Run enables it.
enum class TSeconds { AsTheyAre, Stop, Run };

struct TModeRule {
    bool playNew;
    bool showAnswer;
    bool hint;
    bool setup;
    // QT_TRANSLATE_NOOP only marks the text; showCommands translates it in the same context.
    const char *showAnswerCaption; // translated where shown
    TSeconds onEntry;
    TSeconds onLeave;
};

// In the order of TPracticeMode.
constexpr TModeRule kRules[] = {
    {true, true, true, true, QT_TRANSLATE_NOOP("TPracticeModes", "看答案"), TSeconds::AsTheyAre, TSeconds::AsTheyAre},
    {false, true, false, false, QT_TRANSLATE_NOOP("TPracticeModes", "看好了"), TSeconds::Stop, TSeconds::AsTheyAre},
    {false, false, false, true, QT_TRANSLATE_NOOP("TPracticeModes", "看答案"), TSeconds::Stop, TSeconds::Run},
};

// Indexed by the enum's value, so the table must keep the enum's order and have one row for each
// of its three modes.
const TModeRule &ruleOf(TPracticeMode mode) { return kRules[static_cast<int>(mode)]; }
} // namespace

TPracticeModes::TPracticeModes(const TCommands &commands, TSkinTimer *seconds)
    : FCommands(commands), FSeconds(seconds)
{
    // Shows Playing's commands from the start; the timer is left as it is.
    reset();
}

void TPracticeModes::enter(TPracticeMode mode)
{
    const TSeconds entry = ruleOf(mode).onEntry;
    // Opening the settings from Playing stops the seconds. Closing them back to Playing finds
    // AsTheyAre and falls back to SettingsOpen's leave rule, Run. Leaving AnswersShown for Playing
    // finds AsTheyAre twice, so the seconds stay stopped.
    const TSeconds seconds = entry != TSeconds::AsTheyAre ? entry : ruleOf(FMode).onLeave;
    FMode = mode;
    if (seconds != TSeconds::AsTheyAre)
        FSeconds->setEnabled(seconds == TSeconds::Run);
    showCommands(mode);
}

QString nextProblemWords()
{
    return QCoreApplication::translate("TPracticeModes", "点「换 牌」再来一题");
}

void TPracticeModes::reset()
{
    FMode = TPracticeMode::Playing;
    showCommands(FMode);
}

void TPracticeModes::showCommands(TPracticeMode mode)
{
    const TModeRule &rule = ruleOf(mode);
    FCommands.playNew->setEnabled(rule.playNew);
    FCommands.showAnswer->setEnabled(rule.showAnswer);
    FCommands.hint->setEnabled(rule.hint);
    FCommands.setup->setEnabled(rule.setup);
    FCommands.showAnswerButton->setText(QCoreApplication::translate("TPracticeModes", rule.showAnswerCaption));
}
