#pragma once
// The number-sum game's words: the rules hand numbers (a hint's kind and card, a puzzle's
// target and cards, an answer's parts) and these put them into sentences in the language loaded,
// for the board, the practice screen and the review list.

#include <QString>

#include <string>
#include <string_view>

class TPuzzleInPlay;
struct TSumHint;

// "提示：点 7" for a push, "提示：松开 12 再试试" for a release, empty for no hint.
QString hintWords(const TSumHint &hint);
// The puzzle in play as it is read aloud: "目标30：2、3、1、9、12、8".
QString spokenPuzzleWords(const TPuzzleInPlay &play);
// An answer line ("2+8") as it is read aloud: "2加8".
QString spokenAnswerWords(std::string_view line);
// The puzzle of a review key as the board shows it, "目标20：5 12 7 3 9 8", and as it is read
// aloud; empty for a key that is not valid.
QString shownReviewPuzzleWords(std::string_view key);
QString spokenReviewPuzzleWords(std::string_view key);
