// The number-sum game in each language: its words for the hint, the puzzle and an answer in
// Chinese and in English, and in English no text of the practice screen holding Chinese,
// whatever the screen shows.

#include "tests/numbersum/screens/PinshuScreens.h"
#include "tests/p24/engine/ScriptedRandom.h"
#include "tests/support/PlayerTexts.h"
#include "tests/support/TAppFixture.h"

#include "PracticeModes.h"
#include "SkinCheckBox.h"
#include "SkinListBox.h"
#include "SkinScreens.h"
#include "TPinshuHint.h"
#include "WordsSum.h"

#include <QListWidgetItem>
#include <QTextEdit>

#include <memory>
#include <optional>

using namespace PinshuScreens;

namespace {
// Picks which words function wordsOf calls; each row of wordsInEachLanguage_data pairs one of
// these with its expected text in one language.
enum class TWords { HintPush, HintRelease, ReviewShown, ReviewSpoken, ReviewNotAPuzzle, Answer };
// The screen states noChineseInEnglish drives the board to before it scans the texts.
enum class TState {
    Dealt, CardsPushed, HintShown, RightVerdict, WrongVerdict, PuzzleOver, AnswersOpen,
    SettingsOpen, Review
};

QString wordsOf(TWords words)
{
    // The key's target 20 and six cards are what the review words show, once joined by spaces and
    // once by the spoken separators.
    const std::string_view key = "L3:20:5,12,7,3,9,8";
    switch (words) {
    // Index 1 is card2, which shows 12; in the release case, index 4 is card5, which shows 9.
    case TWords::HintPush: return hintWords({TSumHint::TKind::Push, 1, 12});
    case TWords::HintRelease: return hintWords({TSumHint::TKind::Release, 4, 9});
    case TWords::ReviewShown: return shownReviewPuzzleWords(key);
    case TWords::ReviewSpoken: return spokenReviewPuzzleWords(key);
    // This key gives empty review words in both languages.
    case TWords::ReviewNotAPuzzle: return shownReviewPuzzleWords("L1:10:1,2,3,4");
    case TWords::Answer: return spokenAnswerWords("5+12+3");
    }
    // Reached only by a value outside the enum.
    return {};
}

// The practice screen on the scripted level-3 deal (cards 5 12 7 3 9 8, target 20), in the
// language of the scope made before it.
struct TEnglishScreen {
    // Members are built in declaration order: the English scope first, then the fixture inside it,
    // then the three-deal source, which this body attaches before showing the screen.
    TEnglishScreen()
    {
        setPinshuRandomSource(&random);
        screen = showPractice();
        board = screen->board();
    }
    // The fixture is ended before the source is detached; the members are then destroyed in
    // reverse order, so the source goes after the detach and the language scope ends last.
    ~TEnglishScreen()
    {
        app.reset();
        setPinshuRandomSource(nullptr);
    }

    playertexts::TLanguageScope english{QStringLiteral("en")};
    // Held in an optional so the destructor can end the fixture before the other members go.
    std::optional<TAppFixture> app{std::in_place};
    // Three identical deals, so a new deal or a review round shows the same cards again.
    TScriptedRandom random{repeated(level3Deal(), 3)};
    TPlayPinshuFrame *screen = nullptr;
    TFramePinshu *board = nullptr;
};

// The texts holding Chinese on the window. Until the shell speaks English too, only the parts
// the number-sum layer words are read: the board (less the shell's words for a finished
// puzzle), the settings, the help, the title and the answer lines.
QStringList chineseOnScreen(const TEnglishScreen &f)
{
    // Once the finished-puzzle words carry no Chinese, the whole window is scanned instead of only
    // the parts listed below.
    if (!playertexts::hasChinese(nextProblemWords()))
        return playertexts::chineseTexts(&f.app->window());
    QStringList found;
    TPlayPinshuFrame *s = f.screen;
    // Only visible parts are scanned, so hidden settings or answer lists do not count in states
    // where they are closed.
    for (QWidget *part : std::initializer_list<QWidget *>{
             f.board, s->btnDifficulty1, s->btnDifficulty2, s->btnDifficulty3, s->btnDifficulty4,
             s->chkAutoNext, s->chkVoice, s->btnClearHistory, s->memoHelp, s->imgTitle,
             s->lboxAnswer})
        if (part->isVisible())
            found << playertexts::chineseTexts(part);
    // The shell's finished-puzzle words are dropped wherever they were found, and repeated texts
    // are reported only once.
    found.removeAll(nextProblemWords());
    found.removeDuplicates();
    return found;
}
} // namespace
// Lets both enums be QTest data columns.
Q_DECLARE_METATYPE(TWords)
Q_DECLARE_METATYPE(TState)

class TestPinshuLanguage : public QObject {
    Q_OBJECT

private slots:
    void wordsInEachLanguage_data();
    void wordsInEachLanguage();
    void noChineseInEnglish_data();
    void noChineseInEnglish();
    void englishSaysThePuzzleAndTheTaps();
};

void TestPinshuLanguage::wordsInEachLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<TWords>("words");
    QTest::addColumn<QString>("expected");

    const QString zh = QStringLiteral("zh"), en = QStringLiteral("en");
    QTest::newRow("zh hint: push") << zh << TWords::HintPush << QStringLiteral("提示：点 12");
    QTest::newRow("zh hint: release") << zh << TWords::HintRelease << QStringLiteral("提示：松开 9 再试试");
    QTest::newRow("zh review: shown") << zh << TWords::ReviewShown << QStringLiteral("目标20：5 12 7 3 9 8");
    QTest::newRow("zh review: spoken") << zh << TWords::ReviewSpoken << QStringLiteral("目标20：5、12、7、3、9、8");
    QTest::newRow("zh review: not a puzzle") << zh << TWords::ReviewNotAPuzzle << QString();
    QTest::newRow("zh answer") << zh << TWords::Answer << QStringLiteral("5加12加3");

    QTest::newRow("en hint: push") << en << TWords::HintPush << QStringLiteral("Hint: tap 12");
    QTest::newRow("en hint: release") << en << TWords::HintRelease
                                      << QStringLiteral("Hint: let go of 9 and try again");
    QTest::newRow("en review: shown") << en << TWords::ReviewShown << QStringLiteral("Target 20: 5 12 7 3 9 8");
    QTest::newRow("en review: spoken") << en << TWords::ReviewSpoken
                                       << QStringLiteral("Target 20: 5, 12, 7, 3, 9, 8");
    QTest::newRow("en review: not a puzzle") << en << TWords::ReviewNotAPuzzle << QString();
    QTest::newRow("en answer") << en << TWords::Answer << QStringLiteral("5 plus 12 plus 3");
}

void TestPinshuLanguage::wordsInEachLanguage()
{
    QFETCH(QString, language);
    QFETCH(TWords, words);
    QFETCH(QString, expected);
    // The language is set for this row only and is restored when the scope ends.
    playertexts::TLanguageScope scope(language);
    QCOMPARE(wordsOf(words), expected);
}

void TestPinshuLanguage::noChineseInEnglish_data()
{
    QTest::addColumn<TState>("state");
    QTest::newRow("dealt") << TState::Dealt;
    QTest::newRow("cards pushed") << TState::CardsPushed;
    QTest::newRow("hint shown") << TState::HintShown;
    QTest::newRow("right verdict") << TState::RightVerdict;
    QTest::newRow("wrong verdict") << TState::WrongVerdict;
    QTest::newRow("finished puzzle tapped") << TState::PuzzleOver;
    QTest::newRow("answers open") << TState::AnswersOpen;
    QTest::newRow("settings open") << TState::SettingsOpen;
    QTest::newRow("review round") << TState::Review;
}

void TestPinshuLanguage::noChineseInEnglish()
{
    QFETCH(TState, state);
    TEnglishScreen f;
    switch (state) {
    case TState::Dealt:
        break;
    case TState::CardsPushed:
        tap(f.board->card1);
        tap(f.board->card3);
        break;
    case TState::HintShown:
        tap(f.board->card1);
        // 5 and 9 are in no set that makes 20, so the hint asks to release a card.
        tap(f.board->card5); // 5 and 9: told to release
        tap(f.screen->btnHint);
        QVERIFY(!f.board->guideText().isEmpty());
        break;
    case TState::RightVerdict:
        tap(f.board->card2);
        tap(f.board->card6);
        QCOMPARE(f.board->imgResult->imageIndex(), 0);
        break;
    case TState::WrongVerdict:
        tap(f.board->card2);
        tap(f.board->card5);
        QCOMPARE(f.board->imgResult->imageIndex(), 1);
        break;
    case TState::PuzzleOver:
        tap(f.board->card2);
        tap(f.board->card6);
        endVerdictDisplay(f.board);
        // Tapping the closed mask after a finished puzzle shows its hint text.
        tap(f.board->pnlMask);
        break;
    case TState::AnswersOpen:
        tap(f.screen->btnShowAnswer);
        QVERIFY(f.screen->lboxAnswer->isVisible());
        break;
    case TState::SettingsOpen:
        tap(f.screen->btnSetup);
        QVERIFY(f.screen->chkVoice->isVisible());
        break;
    case TState::Review:
        tap(f.board->card1);
        tap(f.screen->btnPlayNew);
        tap(f.screen->btnReview);
        // The review board carries the scripted cards again, with card2 showing 12.
        QCOMPARE(f.board->card2->text(), QStringLiteral("12"));
        break;
    }
    // The list is empty when no scanned text holds Chinese; otherwise it names each offending
    // text.
    QCOMPARE(chineseOnScreen(f), QStringList());
}

void TestPinshuLanguage::englishSaysThePuzzleAndTheTaps()
{
    TEnglishScreen f;
    // The text given on arrival includes the spoken English puzzle words.
    QVERIFY(arrivalText(f.screen).contains(QStringLiteral("Target 20: 5, 12, 7, 3, 9, 8")));
    QCOMPARE(f.screen->imgTitle->accessibleName(), QStringLiteral("Number Sum Practice"));
    QCOMPARE(f.board->lbHint->text(), QStringLiteral("Tap cards to make this number."));

    tap(f.board->card6);
    tap(f.screen->btnHint);
    QCOMPARE(f.board->guideText(), QStringLiteral("Hint: tap 12"));
    // 8 and 12 make 20, so the mask is named for a right answer.
    tap(f.board->card2); // 12 + 8
    QCOMPARE(f.board->pnlMask->accessibleName(), QStringLiteral("Right!"));

    tap(f.screen->btnShowAnswer);
    const QListWidgetItem *first = f.screen->lboxAnswer->item(0);
    // The answer is shown as a sum and read aloud in words through its accessible text.
    QCOMPARE(first->text(), QStringLiteral("5+12+3"));
    QCOMPARE(first->data(Qt::AccessibleTextRole).toString(), QStringLiteral("5 plus 12 plus 3"));
}

QTEST_MAIN(TestPinshuLanguage)
#include "tst_pinshu_language.moc"
