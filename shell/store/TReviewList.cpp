#include "TReviewList.h"

#include "TextFields.h"

#include "StoreFile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <utility>

namespace chr = std::chrono;

namespace {

constexpr std::array<int, kReviewBoxes - 1> kDaysToNextReview{1, 3, 7};
constexpr char kLearnedKey[] = "learned";

auto byHand(const std::string &hand)
{
    return [&hand](const TReviewHand &listed) { return listed.hand == hand; };
}

chr::sys_days firstMissedDay(const TReviewHand &hand)
{
    return chr::sys_days(hand.firstMissed);
}

// A clock set back may make `due` fall before the hand was first missed; such a line would not
// read back, so the hand is due on that first day instead.
TDate dueNoEarlierThan(TDate firstMissed, TDate due)
{
    return std::max(chr::sys_days(firstMissed), chr::sys_days(due));
}

void addOne(std::int32_t &count)
{
    if (count < INT32_MAX)
        ++count;
}

std::string reviewValue(const TReviewHand &hand)
{
    return practiceDayKey(hand.firstMissed) + ',' + std::to_string(hand.misses) + ','
           + std::to_string(hand.box) + ',' + practiceDayKey(hand.due);
}

// "<first missed>,<misses>,<box>,<due>" as a listed hand could hold it; nullopt for anything else.
std::optional<TReviewHand> parseReviewValue(std::string hand, std::string_view value)
{
    std::array<std::string_view, 4> fields;
    for (size_t i = 0; i < fields.size(); ++i) {
        const size_t comma = value.find(',');
        const bool last = i + 1 == fields.size();
        if (last != (comma == std::string_view::npos))
            return std::nullopt;
        fields[i] = value.substr(0, comma);
        value.remove_prefix(last ? value.size() : comma + 1);
    }
    const std::optional<TDate> firstMissed = parsePracticeDayKey(fields[0]);
    const std::optional<std::int32_t> misses = decimalNumber(fields[1]);
    const std::optional<std::int32_t> box = decimalNumber(fields[2]);
    const std::optional<TDate> due = parsePracticeDayKey(fields[3]);
    if (!firstMissed || !misses || !box || !due || *misses < 1 || *box < 1 || *box > kReviewBoxes
        || chr::sys_days(*due) < chr::sys_days(*firstMissed))
        return std::nullopt;
    return TReviewHand{std::move(hand), *firstMissed, *misses, *box, *due};
}

// Keeps the newest kReviewLimit hands of a list in first-missed order.
void dropTheOldest(std::vector<TReviewHand> &hands)
{
    if (hands.size() > static_cast<size_t>(kReviewLimit))
        hands.erase(hands.begin(), hands.end() - kReviewLimit);
}

// Whether `hand` can be a key of the section and read back as it is: one entry line that is no
// comment or section, none of the blanks the reader trims at its ends, not the learned count.
bool storableHand(std::string_view hand)
{
    constexpr std::string_view blanks = " \t\r\v\f";
    return !hand.empty() && hand.find_first_of("=\r\n") == std::string_view::npos
           && std::string_view("[;#").find(hand.front()) == std::string_view::npos
           && blanks.find(hand.front()) == std::string_view::npos
           && blanks.find(hand.back()) == std::string_view::npos && !sameIniName(hand, kLearnedKey);
}

// Refuses a hand the store cannot keep, and two hands the file would take for one key (they
// differ in letter case only).
void checkKeys(const std::vector<TReviewHand> &hands)
{
    for (auto hand = hands.begin(); hand != hands.end(); ++hand) {
        const auto sameKey = [hand](const TReviewHand &other) {
            return sameIniName(other.hand, hand->hand);
        };
        if (!storableHand(hand->hand) || std::any_of(hands.begin(), hand, sameKey))
            throw std::invalid_argument("a review hand the store cannot keep: \""
                                        + hand->hand + "\"");
    }
}

} // namespace

void reviewMissed(TReviewList &list, const std::string &hand, TDate today)
{
    const auto listed = std::ranges::find_if(list.hands, byHand(hand));
    if (listed != list.hands.end()) {
        addOne(listed->misses);
        listed->box = 1;
        listed->due = dueNoEarlierThan(listed->firstMissed, today);
        return;
    }
    // After the hands first missed on or before today: at the end, unless the clock went back.
    const auto at = std::ranges::upper_bound(list.hands, chr::sys_days(today), {}, firstMissedDay);
    list.hands.insert(at, TReviewHand{hand, today, 1, 1, today});
    dropTheOldest(list.hands);
}

void reviewSolved(TReviewList &list, const std::string &hand, TDate today)
{
    const auto listed = std::ranges::find_if(list.hands, byHand(hand));
    if (listed == list.hands.end())
        return;
    if (listed->box >= kReviewBoxes) {
        list.hands.erase(listed);
        addOne(list.learned);
        return;
    }
    const chr::days wait(kDaysToNextReview[static_cast<size_t>(listed->box - 1)]);
    ++listed->box;
    listed->due = dueNoEarlierThan(listed->firstMissed, TDate(chr::sys_days(today) + wait));
}

std::vector<TReviewHand> dueReviewHands(const TReviewList &list, TDate today)
{
    std::vector<TReviewHand> due;
    std::ranges::copy_if(list.hands, std::back_inserter(due),
                         [today](const TReviewHand &h) { return h.due <= today; });
    std::ranges::stable_sort(due, [](const TReviewHand &a, const TReviewHand &b) {
        return std::pair(a.due, a.firstMissed) < std::pair(b.due, b.firstMissed);
    });
    return due;
}

bool removeReviewHand(TReviewList &list, const std::string &hand)
{
    return std::erase_if(list.hands, byHand(hand)) > 0;
}

const char *reviewSection(TPracticeGame game)
{
    return game == TPracticeGame::Points24 ? "Review24" : "ReviewPs";
}

TReviewList readReviewList(const std::string &path, TPracticeGame game,
                           const TReviewHandCheck &check)
{
    TReviewList list;
    for (auto &[key, value] : openStoreForReading(path).readSection(reviewSection(game))) {
        if (sameIniName(key, kLearnedKey)) {
            list.learned = decimalNumber(value).value_or(0);
            continue;
        }
        // A key that could not be written again (a stray CR inside it) is no hand either.
        if (!storableHand(key) || !check(key))
            continue;
        if (std::optional<TReviewHand> hand = parseReviewValue(std::move(key), value))
            list.hands.push_back(std::move(*hand));
    }
    std::ranges::stable_sort(list.hands, {}, firstMissedDay);
    dropTheOldest(list.hands);
    return list;
}

void writeReviewList(const std::string &path, TPracticeGame game, const TReviewList &list)
{
    checkKeys(list.hands);
    std::vector<TIniFile::TTextPair> entries;
    for (const TReviewHand &hand : list.hands)
        entries.emplace_back(hand.hand, reviewValue(hand));
    // The section stays even for an empty list: a later section of the same name, which no read
    // sees, must not come to light.
    entries.emplace_back(kLearnedKey, std::to_string(list.learned));
    openStoreForWriting(path).write({.values = {}, .sections = {{reviewSection(game), entries}}});
}
