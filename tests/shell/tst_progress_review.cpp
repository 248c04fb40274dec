// The review list (错题本) in the progress view: the hands of Config.ini as a parent reads them
// and as a screen reader says them, due first, with the learned count; an empty list; a hand
// taken off after the confirmation, the rest of the store untouched; and rows that fit the phone
// and scroll.

#include "MessageBoxFrame.h"
#include "PhraseLabel.h"
#include "ProgressFrame.h"
#include "ProgressOpening.h"
#include "ProgressReviewList.h"
#include "ReviewWords.h"
#include "ProgressDayList.h"
#include "SkinButton.h"
#include "SkinFocus.h"
#include "SkinPanel.h"
#include "SkinScreens.h"
#include "TReviewList.h"
#include "ufrmMain.h"
#include "ProgressDates.h"
#include "tests/support/PlayerTexts.h"
#include "tests/support/ShownMessageBox.h"
#include "tests/support/TAppFixture.h"

#include <QAccessible>
#include <QFile>
#include <QLabel>
#include <QScrollBar>
#include <QTest>

#include <optional>

namespace chr = std::chrono;

namespace {

TDate daysFromToday(int days)
{
    return TDate(chr::sys_days(localToday()) + chr::days(days));
}

enum class TSaid { Shown, Chinese, English };

// "4/13:S5,H3" is a 24-point hand of these words, "sum:..." a number-sum one. Shown as suits and
// ranks, said as their names ("黑桃5", "spades 5").
QString cardsOf(std::string_view hand, TSaid said)
{
    QStringList cards;
    const QString text = QString::fromUtf8(hand.data(), qsizetype(hand.size()));
    for (const QString &card : text.section(QLatin1Char(':'), 1).split(QLatin1Char(','))) {
        static const QHash<QChar, QStringList> suits{{u'S', {"♠", "黑桃", "spades "}},
                                                     {u'H', {"♥", "红桃", "hearts "}},
                                                     {u'C', {"♣", "梅花", "clubs "}},
                                                     {u'D', {"♦", "方块", "diamonds "}}};
        const QStringList suit =
            suits.value(card.front(), {card.left(1), card.left(1), card.left(1)});
        cards << suit.at(int(said)) + card.mid(1);
    }
    return cards.join(said == TSaid::Shown     ? QStringLiteral(" ")
                      : said == TSaid::Chinese ? QStringLiteral("、")
                                               : QStringLiteral(", "));
}

void registerWords(TSaid spoken = TSaid::Chinese)
{
    for (auto [game, prefix] : {std::pair{TPracticeGame::Points24, "4/13:"},
                                std::pair{TPracticeGame::NumberSum, "sum:"}}) {
        setReviewWords(game, {[p = prefix](std::string_view hand) { return hand.starts_with(p); },
                              [](std::string_view hand) { return cardsOf(hand, TSaid::Shown); },
                              [spoken](std::string_view hand) { return cardsOf(hand, spoken); }});
    }
}

QByteArray reviewLine(const char *hand, TDate first, int misses, int box, TDate due)
{
    return QByteArray(hand) + '=' + QByteArray::fromStdString(practiceDayKey(first)) + ','
           + QByteArray::number(misses) + ',' + QByteArray::number(box) + ','
           + QByteArray::fromStdString(practiceDayKey(due)) + "\r\n";
}

// Three 24-point hands, due in three days, today and since yesterday, among lines that are no
// hands of the game; one number-sum hand; and the days and counters around them.
QByteArray storeWithReviews()
{
    return "[History]\r\n24Count=9\r\n24Right=4\r\n[Days24]\r\n"
           + QByteArray::fromStdString(practiceDayKey(localToday())) + "=3,2,60,0\r\n"
           + "[Review24]\r\n"
           + reviewLine("4/13:S5,H3,C2,D2", daysFromToday(-9), 2, 3, daysFromToday(3))
           + reviewLine("4/13:H1,H2,H3,H4", daysFromToday(-4), 1, 1, daysFromToday(0))
           + "junk=2026-01-01,1,1,2026-01-01\r\n"                       // no hand of the game
           + "4/13:S9,S9,S9,S9=2026-02-30,1,1,2026-03-01\r\n"           // no such date
           + "4/13:S8,S8,S8,S8=2026-01-01,many,1,2026-01-01\r\n"        // no number
           + reviewLine("4/13:D10,C10,S4,H4", daysFromToday(-2), 3, 1, daysFromToday(-1))
           + "learned=5\r\n"
           + "[ReviewPs]\r\n" + reviewLine("sum:7,5,3", daysFromToday(-1), 1, 2, daysFromToday(1))
           + "learned=1\r\n";
}

} // namespace

class tst_ProgressReview : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void theListShowsTheStoredHandsDueFirst();
    void aScreenReaderReadsEachRowAndNamesItsRemoval();
    void anEmptyListSaysSo_data();
    void anEmptyListSaysSo();
    void removingAHandAsksAndKeepsTheRestOfTheStore();
    void longListsScrollAndEveryRowFitsThePhone();
    void theListHoldsNoChineseInEnglish_data();
    void theListHoldsNoChineseInEnglish();

private:
    void writeStore(const QByteArray &bytes)
    {
        QFile config(FApp->programFile(QStringLiteral("Config.ini")));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write(bytes);
    }
    // The view on the game's review list, as a parent opens it.
    void openReview(TPracticeGame game = TPracticeGame::Points24)
    {
        openProgress(game);
        QTRY_COMPARE(FApp->window().currentFrame(), ProgressFrame.data());
        QTest::mouseClick(ProgressFrame->btnReview, Qt::LeftButton);
        QVERIFY(ProgressFrame->reviewShown());
    }
    TProgressReviewList *list() const { return ProgressFrame->lboxReview; }
    QStringList shownHands() const
    {
        QStringList hands;
        for (int row = 0; row < list()->count(); ++row)
            hands << list()->handLabel(row)->text();
        return hands;
    }
    TMessageBoxFrame *shownBox() const { return shownMessageBox(FApp->window()); }

    std::optional<playertexts::TLanguageScope> FLanguage;
    std::unique_ptr<TAppFixture> FApp;
};

void tst_ProgressReview::init()
{
    FApp = std::make_unique<TAppFixture>();
    registerWords();
    writeStore(storeWithReviews());
}

void tst_ProgressReview::cleanup()
{
    FApp.reset();
    FLanguage.reset();
}

// What a parent sees: the line with the learned count, the valid hands only, the earliest due
// on top, each with its first miss, its misses and its day, today's in their own colour; in
// place of the chart, the days and their commands, which come back with a day choice.
void tst_ProgressReview::theListShowsTheStoredHandsDueFirst()
{
    openReview();
    QCOMPARE(ProgressFrame->lbSummary->text(), QStringLiteral("24点错题本：已学会5题，还有3题要复习"));
    QCOMPARE(shownHands(), (QStringList{"♦10 ♣10 ♠4 ♥4", "♥1 ♥2 ♥3 ♥4", "♠5 ♥3 ♣2 ♦2"}));
    const TReviewRowWords overdue = list()->row(0).words;
    QCOMPARE(overdue.firstMissed, monthDay(daysFromToday(-2)) + QStringLiteral("第一次错"));
    QCOMPARE(overdue.misses, QStringLiteral("错3次"));
    QCOMPARE(overdue.due, QStringLiteral("今天复习"));
    QVERIFY(overdue.dueToday);
    QCOMPARE(list()->row(1).words.due, QStringLiteral("今天复习"));
    const TReviewRowWords later = list()->row(2).words;
    QCOMPARE(later.due, monthDay(daysFromToday(3)) + QStringLiteral("复习"));
    QVERIFY(!later.dueToday);
    auto *dueLabel = list()->handLabel(2)->parentWidget()->findChild<QLabel *>("lbReviewDue");
    QCOMPARE(dueLabel->text(), later.due);
    QVERIFY(list()->isVisible());
    const QList<QWidget *> days{ProgressFrame->lboxDays, ProgressFrame->pnlChart,
                                ProgressFrame->btnClearDays, ProgressFrame->btnExport};
    for (QWidget *day : days)
        QVERIFY2(!day->isVisible(), qPrintable(day->objectName()));

    QTest::mouseClick(ProgressFrame->btnGamePs, Qt::LeftButton);
    QCOMPARE(ProgressFrame->lbSummary->text(), QStringLiteral("凑数错题本：已学会1题，还有1题要复习"));
    QCOMPARE(shownHands(), QStringList{"7 5 3"});
    QCOMPARE(list()->row(0).words.due, monthDay(daysFromToday(1)) + QStringLiteral("复习"));

    QTest::mouseClick(ProgressFrame->btnDays7, Qt::LeftButton);
    QVERIFY(!ProgressFrame->reviewShown());
    QVERIFY(!list()->isVisible());
    QVERIFY(ProgressFrame->lboxDays->isVisible());
    QVERIFY(ProgressFrame->btnClearDays->isVisible());
    QVERIFY(ProgressFrame->lbSummary->text().startsWith(QStringLiteral("凑数近7天")));
}

void tst_ProgressReview::aScreenReaderReadsEachRowAndNamesItsRemoval()
{
    openReview();
    const QString first = QStringLiteral("方块10、梅花10、黑桃4、红桃4，%1第一次错，错3次，今天复习")
                              .arg(monthDay(daysFromToday(-2)));
    const QString last = QStringLiteral("黑桃5、红桃3、梅花2、方块2，%1第一次错，错2次，%2复习")
                             .arg(monthDay(daysFromToday(-9)), monthDay(daysFromToday(3)));
    QCOMPARE(list()->lines().constFirst(), first);
    QCOMPARE(list()->lines().constLast(), last);

    QAccessibleInterface *row = QAccessible::queryAccessibleInterface(list()->handLabel(0));
    QVERIFY(row);
    QCOMPARE(row->role(), QAccessible::StaticText);
    QCOMPARE(row->text(QAccessible::Name), first);
    QAccessibleInterface *remove = QAccessible::queryAccessibleInterface(list()->removeButton(2));
    QVERIFY(remove);
    QCOMPARE(remove->role(), QAccessible::Button);
    QCOMPARE(remove->text(QAccessible::Name), QStringLiteral("移除 黑桃5、红桃3、梅花2、方块2"));
    // The smaller words repeat the sentence: they are not read a second time.
    QAccessibleInterface *rowGround = QAccessible::queryAccessibleInterface(
        list()->handLabel(0)->parentWidget());
    QCOMPARE(rowGround->childCount(), 2);

    // The view arriving on the list says the list's line.
    QVERIFY(arrivalText(ProgressFrame).contains(QStringLiteral("已学会5题，还有3题要复习")));
}

void tst_ProgressReview::anEmptyListSaysSo_data()
{
    QTest::addColumn<QByteArray>("store");
    QTest::addColumn<QString>("summary");
    QTest::newRow("no review yet") << QByteArray("[History]\r\n24Count=9\r\n")
                                   << "24点错题本：已学会0题，还有0题要复习";
    QTest::newRow("only lines that are no hands")
        << QByteArray("[Review24]\r\nsum:1,2=2026-01-01,1,1,2026-01-01\r\n=x\r\nlearned=two\r\n")
        << "24点错题本：已学会0题，还有0题要复习";
    QTest::newRow("all learned") << QByteArray("[Review24]\r\nlearned=12\r\n")
                                 << "24点错题本：已学会12题，还有0题要复习";
}

void tst_ProgressReview::anEmptyListSaysSo()
{
    QFETCH(QByteArray, store);
    QFETCH(QString, summary);
    writeStore(store);
    openReview();
    QCOMPARE(ProgressFrame->lbSummary->text(), summary);
    QCOMPARE(list()->count(), 0);
    QVERIFY(list()->emptyLabel()->isVisible());
    QVERIFY(list()->emptyLabel()->text().startsWith(QStringLiteral("还没有错题")));
    QCOMPARE(FApp->configBytes(), store); // reading writes nothing
}

// 不要移除 leaves the store as it was; 是 takes the one line out and keeps every other line and
// section, and the view follows.
void tst_ProgressReview::removingAHandAsksAndKeepsTheRestOfTheStore()
{
    const QByteArray before = FApp->configBytes();
    openReview();
    QTest::mouseClick(list()->removeButton(1), Qt::LeftButton);
    TMessageBoxFrame *box = shownBox();
    QVERIFY(box);
    QCOMPARE(box->message(), QStringLiteral("确定要把这道题移出错题本吗?"));
    QCOMPARE(box->detail(), QStringLiteral("♥1 ♥2 ♥3 ♥4\n移除后这道题不再复习。"));
    QCOMPARE(box->buttons(), (QStringList{"是", "不要移除"}));
    QTest::mouseClick(box->findChild<TSkinButton *>("btnBox1"), Qt::LeftButton);
    QTRY_COMPARE(FApp->window().currentFrame(), ProgressFrame.data());
    QCOMPARE(FApp->configBytes(), before);
    QCOMPARE(list()->count(), 3);

    QTest::mouseClick(list()->removeButton(1), Qt::LeftButton);
    box = shownBox();
    QVERIFY(box);
    QTest::mouseClick(box->findChild<TSkinButton *>("btnBox0"), Qt::LeftButton);
    QTRY_COMPARE(FApp->window().currentFrame(), ProgressFrame.data());
    QCOMPARE(shownHands(), (QStringList{"♦10 ♣10 ♠4 ♥4", "♠5 ♥3 ♣2 ♦2"}));
    QCOMPARE(ProgressFrame->lbSummary->text(), QStringLiteral("24点错题本：已学会5题，还有2题要复习"));
    // The keyboard goes on where the removed row was.
    QCOMPARE(FApp->window().focusWidget(), static_cast<QWidget *>(list()->removeButton(1)));

    const QByteArray after = FApp->configBytes();
    QVERIFY(!after.contains("4/13:H1,H2,H3,H4"));
    const std::string path = FApp->programFile(QStringLiteral("Config.ini")).toStdString();
    const TReviewList stored =
        readReviewList(path, TPracticeGame::Points24, reviewWords(TPracticeGame::Points24).check);
    QCOMPARE(stored.hands.size(), size_t(2));
    QCOMPARE(stored.learned, 5);
    QCOMPARE(stored.hands.at(0),
             (TReviewHand{"4/13:S5,H3,C2,D2", daysFromToday(-9), 2, 3, daysFromToday(3)}));
    // The other sections as they were, line for line.
    for (const char *kept : {"[History]\r\n24Count=9\r\n24Right=4\r\n", "[Days24]\r\n",
                             "=3,2,60,0\r\n"})
        QVERIFY2(after.contains(kept), kept);
    QVERIFY(after.contains(reviewLine("sum:7,5,3", daysFromToday(-1), 1, 2, daysFromToday(1))
                           + "learned=1\r\n"));
}

// Thirty hands, one of them long: the list scrolls, and at the phone's width every row shows its
// words whole, its 移除 button a full touch target inside the view.
void tst_ProgressReview::longListsScrollAndEveryRowFitsThePhone()
{
    QByteArray store = "[Review24]\r\n";
    for (int hand = 0; hand < 29; ++hand) {
        const QString cards =
            QStringLiteral("4/13:S%1,H%2,C3,D4").arg(hand % 13 + 1).arg(hand / 13 + 1);
        store += reviewLine(qPrintable(cards), daysFromToday(-hand - 20), 99, 4,
                            daysFromToday(hand % 7 - 3));
    }
    store += reviewLine("4/13:S10,H10,C10,D10,S11,H11,C11,D11,S12,H12,C12,D12",
                        daysFromToday(-300), 12345, 1, daysFromToday(0));
    writeStore(store);
    openReview();
    QCOMPARE(FApp->window().width(), 359);
    QCOMPARE(list()->count(), 30);
    QTRY_VERIFY(list()->verticalScrollBar()->maximum() > 0);
    QTRY_COMPARE(list()->widget()->width(), list()->viewport()->width()); // beside the scroll bar
    QVERIFY(tabStops(ProgressFrame).contains(list())); // the keyboard scrolls it

    QWidget *window = &FApp->window();
    const QRect view(list()->viewport()->mapTo(window, QPoint()), list()->viewport()->size());
    QVERIFY(QRect(QPoint(), window->size()).contains(view));
    for (int row = 0; row < list()->count(); ++row) {
        QWidget *ground = list()->handLabel(row)->parentWidget();
        QCOMPARE(ground->width(), list()->viewport()->width());
        QLabel *hand = list()->handLabel(row);
        QVERIFY2(hand->height() >= hand->heightForWidth(hand->width()), qPrintable(hand->text()));
        auto *missed = ground->findChild<TPhraseLabel *>("lbReviewMissed");
        QCOMPARE(missed->shownFont(), missed->font());
        const QFontMetrics metrics(missed->font());
        for (const QString &line : missed->lines())
            QVERIFY2(metrics.horizontalAdvance(line) <= missed->width(), qPrintable(line));
        auto *due = ground->findChild<QLabel *>("lbReviewDue");
        QVERIFY2(due->sizeHint().width() <= due->width(), qPrintable(due->text()));
        TSkinButton *remove = list()->removeButton(row);
        QVERIFY(remove->width() >= 44 && remove->height() >= 44);
        QVERIFY(ground->rect().contains(remove->geometry()));
    }
}

void tst_ProgressReview::theListHoldsNoChineseInEnglish_data()
{
    QTest::addColumn<QByteArray>("store");
    QTest::addColumn<QString>("step");
    QTest::newRow("the hands") << storeWithReviews() << "";
    QTest::newRow("no hands") << QByteArray("[History]\r\n24Count=9\r\n") << "";
    QTest::newRow("the remove box") << storeWithReviews() << "remove";
    QTest::newRow("after the removal") << storeWithReviews() << "removed";
}

// Every text of the list, its rows and its remove box is English, the longer 移除 whole in its
// button; a count reads in the right form and a date as English writes it, and the box's yes
// still removes.
void tst_ProgressReview::theListHoldsNoChineseInEnglish()
{
    QFETCH(QByteArray, store);
    QFETCH(QString, step);
    FApp.reset();
    FLanguage.emplace(QStringLiteral("en"));
    init();
    registerWords(TSaid::English);
    writeStore(store);
    openReview();
    QWidget *shown = ProgressFrame;
    if (!step.isEmpty()) {
        QTest::mouseClick(list()->removeButton(1), Qt::LeftButton);
        TMessageBoxFrame *box = shownBox();
        QVERIFY(box);
        QCOMPARE(box->message(), QStringLiteral("Take this problem off the mistakes list?"));
        QCOMPARE(box->buttons(), (QStringList{"Yes", "Keep it"}));
        shown = box;
        if (step == QLatin1String("removed")) {
            QTest::mouseClick(box->findChild<TSkinButton *>("btnBox0"), Qt::LeftButton);
            QTRY_COMPARE(FApp->window().currentFrame(), ProgressFrame.data());
            QVERIFY(!FApp->configBytes().contains("4/13:H1,H2,H3,H4"));
            QCOMPARE(ProgressFrame->lbSummary->text(),
                     QStringLiteral("24 Points mistakes: 5 learned, 2 to try again"));
            shown = ProgressFrame;
        }
    }
    QVERIFY2(playertexts::chineseTexts(shown).isEmpty(),
             qPrintable(playertexts::chineseTexts(shown).join(u'|')));
    if (store.contains("Review24") && step.isEmpty()) {
        QCOMPARE(ProgressFrame->lbSummary->text(),
                 QStringLiteral("24 Points mistakes: 5 learned, 3 to try again"));
        QCOMPARE(list()->lines().constFirst(),
                 QStringLiteral("diamonds 10, clubs 10, spades 4, hearts 4, first missed %1, "
                                "missed 3 times, try again today")
                     .arg(englishMonthDay(daysFromToday(-2))));
        QCOMPARE(list()->row(1).words.misses, QStringLiteral("missed 1 time"));
        QCOMPARE(list()->row(2).words.due,
                 QStringLiteral("try again %1").arg(englishMonthDay(daysFromToday(3))));
        QCOMPARE(list()->removeButton(0)->accessibleName(),
                 QStringLiteral("Remove diamonds 10, clubs 10, spades 4, hearts 4"));
        for (int row = 0; row < list()->count(); ++row) {
            TSkinButton *remove = list()->removeButton(row);
            QCOMPARE(remove->text(), QStringLiteral("Remove"));
            QVERIFY(playertexts::captionFitsWhole(remove));
            QTRY_VERIFY(remove->parentWidget()->rect().contains(remove->geometry())); // laid out
        }
    }
}

QTEST_MAIN(tst_ProgressReview)
#include "tst_progress_review.moc"
