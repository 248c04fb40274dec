// Fuzzes the INI reader and writer. An input is
//   <section> '\n' <key> '\n' <4 bytes: value> <file bytes>
// The file bytes become Config.ini; reading any key of it must not fault. Then
// the value is written under section/key: the write either refuses the name
// (and leaves the file alone) or reads back as the value with every other line
// of the file kept, line ends included.
// The same file bytes are read as practice days too: what reads back is valid,
// in date order and at most the kept number of days; a day booked on a date
// taken from the value reads back with the booking added, and every line
// outside the game's section stays.
// And as review lists: every hand read is one the store could have written, in
// first-missed order and at most the limit; written back, a list reads back as
// it was; a hand (the key, or a listed one) missed or solved on a date taken
// from the value is written and reads back as the schedule left it; every line
// outside the game's section stays.

#include "IniFile.h"
#include "TPracticeDays.h"
#include "TReviewList.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path gFile;

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "INI property broken: %s\n", what);
    std::abort();
}

std::string readFile()
{
    std::ifstream in(gFile, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(std::string_view bytes)
{
    std::ofstream out(gFile, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

struct Line {
    std::string text; // without "\n" and the one "\r" before it
    std::string eol;
};

std::vector<Line> lines(std::string_view bytes)
{
    std::vector<Line> out;
    while (!bytes.empty()) {
        const size_t lf = bytes.find('\n');
        if (lf == std::string_view::npos) {
            out.push_back({std::string(bytes), ""});
            break;
        }
        std::string_view text = bytes.substr(0, lf);
        const bool cr = text.ends_with('\r');
        if (cr)
            text.remove_suffix(1);
        out.push_back({std::string(text), cr ? "\r\n" : "\n"});
        bytes.remove_prefix(lf + 1);
    }
    return out;
}

// `after` is `before` with one line replaced by "...=<value>" or with
// "<key>=<value>" (after "[<section>]" for a new section) inserted. The only
// other change allowed is one line end becoming CRLF: the changed line's own,
// or the one of a last line that now has something after it.
void checkOnlyTheEntryChanged(const std::vector<Line>& before, const std::vector<Line>& after,
                              const std::string& section, const std::string& key,
                              const std::string& value)
{
    const size_t most = std::min(before.size(), after.size());
    size_t prefix = 0;
    while (prefix < most && before[prefix].text == after[prefix].text)
        ++prefix;
    size_t suffix = 0;
    while (suffix < most - prefix
           && before[before.size() - 1 - suffix].text == after[after.size() - 1 - suffix].text)
        ++suffix;

    const size_t oldMid = before.size() - prefix - suffix;
    const size_t newMid = after.size() - prefix - suffix;
    const std::string entry = "=" + value;
    if (oldMid == 1 && newMid == 1) {
        const std::string& text = after[prefix].text;
        if (!text.ends_with(entry) || after[prefix].eol != "\r\n")
            fail("a replaced entry does not hold the value");
    } else if (oldMid == 0 && (newMid == 1 || newMid == 2)) {
        if (after[prefix + newMid - 1].text != key + entry)
            fail("the added entry is not key=value");
        if (newMid == 2 && after[prefix].text != "[" + section + "]")
            fail("the added section header is wrong");
        for (size_t i = prefix; i < prefix + newMid; ++i) {
            if (after[i].eol != "\r\n")
                fail("an added line does not end in CRLF");
        }
    } else if (oldMid != 0 || newMid != 0) {
        fail("more than the one entry changed");
    }

    int changedEnds = 0;
    auto compareEnd = [&](const Line& was, const Line& now) {
        if (was.eol != now.eol) {
            if (now.eol != "\r\n" || ++changedEnds > 1)
                fail("a line end changed");
        }
    };
    for (size_t i = 0; i < prefix; ++i)
        compareEnd(before[i], after[i]);
    for (size_t j = 0; j < suffix; ++j)
        compareEnd(before[before.size() - 1 - j], after[after.size() - 1 - j]);
}

constexpr std::string_view kBlanks = " \t\r\v\f";

bool isHeaderOf(std::string_view text, std::string_view section)
{
    const size_t open = text.find('[');
    const size_t close = text.find(']');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open)
        return false;
    std::string_view name = text.substr(open + 1, close - open - 1);
    const size_t first = name.find_first_not_of(kBlanks);
    name = first == std::string_view::npos ? std::string_view() : name.substr(first);
    name = name.substr(0, name.find_last_not_of(kBlanks) + 1);
    return sameIniName(name, section);
}

bool isHeader(std::string_view text)
{
    const size_t first = text.find_first_not_of(kBlanks);
    return first != std::string_view::npos && text[first] == '['
           && text.find(']') != std::string_view::npos;
}

// The lines of `bytes` outside its first `section` (as the fuzzer's own rough
// reading finds it; a line it cannot place it keeps). A byte order mark belongs
// to the file, not to its first line.
std::vector<std::string> linesOutside(std::string_view bytes, std::string_view section)
{
    std::vector<std::string> kept;
    bool inside = false;
    bool seen = false;
    bool first = true;
    for (const Line& line : lines(bytes)) {
        std::string_view body = line.text;
        if (std::exchange(first, false) && body.starts_with("\xEF\xBB\xBF")) {
            body.remove_prefix(3);
            if (body.empty())
                continue; // no line: a file's mark left alone, or put on a line of its own
        }
        if (isHeader(body)) {
            inside = !seen && isHeaderOf(body, section);
            seen = seen || inside;
        }
        if (!inside)
            kept.emplace_back(body);
    }
    return kept;
}

const TPracticeDay* dayOn(const std::vector<TPracticeDay>& days, TDate date)
{
    for (const TPracticeDay& day : days) {
        if (day.date == date)
            return &day;
    }
    return nullptr;
}

void checkPracticeDays(const std::string& bytes, std::int32_t value)
{
    writeFile(bytes);
    const std::string path = gFile.string();
    for (TPracticeGame game : {TPracticeGame::Points24, TPracticeGame::NumberSum}) {
        const std::vector<TPracticeDay> days = readPracticeDays(path, game);
        if (days.size() > static_cast<size_t>(kKeptPracticeDays))
            fail("more days than are kept");
        for (size_t i = 0; i < days.size(); ++i) {
            if (!days[i].date.ok() || (i > 0 && !(days[i - 1].date < days[i].date)))
                fail("days out of order or invalid");
            if (parsePracticeDayKey(practiceDayKey(days[i].date)) != days[i].date
                || parsePracticeDayValue(practiceDayValue(days[i].tally)) != days[i].tally)
                fail("a day does not read back as written");
            if (days[i].tally != boundedDay(days[i].tally))
                fail("a day holds more than a day can");
        }
        const TDayTotals sum = addedUp(days);
        if (sum.dealt < 0 || sum.solved < 0 || sum.seconds < 0 || sum.hints < 0
            || sum.solved > sum.dealt)
            fail("the days add up to an impossible total");
    }

    const std::vector<TPracticeDay> before = readPracticeDays(path, TPracticeGame::Points24);
    const TDate date(std::chrono::sys_days(TDate{std::chrono::year(2000), std::chrono::January,
                                                 std::chrono::day(1)})
                     + std::chrono::days(static_cast<std::uint32_t>(value) % 20000));
    const TDayTally booked{1, 1, 7, 0};
    try {
        bookPracticeDay(path, TPracticeGame::Points24, date, booked);
    } catch (const TStoreError&) {
        return; // a file in a state no write may touch
    }
    const std::vector<TPracticeDay> after = readPracticeDays(path, TPracticeGame::Points24);
    const TPracticeDay* was = dayOn(before, date);
    const TPracticeDay* now = dayOn(after, date);
    const bool dropped = after.size() == static_cast<size_t>(kKeptPracticeDays)
                         && date < after.front().date;
    if (!dropped && (!now || now->tally.dealt != (was ? std::min<std::int64_t>(
                                                     std::int64_t{was->tally.dealt} + 1, INT32_MAX)
                                                          : 1)))
        fail("the booked day does not read back");
    const char* section = practiceDaysSection(TPracticeGame::Points24);
    if (linesOutside(bytes, section) != linesOutside(readFile(), section))
        fail("a line outside the days changed");
}

bool anyHand(std::string_view hand)
{
    return !hand.empty();
}

void checkReviewList(const TReviewList& list)
{
    if (list.hands.size() > static_cast<size_t>(kReviewLimit) || list.learned < 0)
        fail("a review list beyond its bounds");
    for (size_t i = 0; i < list.hands.size(); ++i) {
        const TReviewHand& hand = list.hands[i];
        if (hand.hand.empty() || !hand.firstMissed.ok() || !hand.due.ok() || hand.misses < 1
            || hand.box < 1 || hand.box > kReviewBoxes || hand.due < hand.firstMissed
            || parsePracticeDayKey(practiceDayKey(hand.firstMissed)) != hand.firstMissed
            || parsePracticeDayKey(practiceDayKey(hand.due)) != hand.due)
            fail("a review hand the store could not have written");
        if (i > 0 && hand.firstMissed < list.hands[i - 1].firstMissed)
            fail("review hands out of first-missed order");
    }
}

// Writes `list` for `game`; false when the store refuses the file. Every line
// outside the game's section stays, and the list reads back as it was.
bool writeAndReadBack(const std::string& bytes, TPracticeGame game, const TReviewList& list)
{
    const std::string path = gFile.string();
    try {
        writeReviewList(path, game, list);
    } catch (const TStoreError&) {
        return false; // a file in a state no write may touch
    }
    if (readReviewList(path, game, anyHand) != list)
        fail("a written review list does not read back");
    if (linesOutside(bytes, reviewSection(game)) != linesOutside(readFile(), reviewSection(game)))
        fail("a line outside the review list changed");
    return true;
}

void checkReviewLists(const std::string& bytes, const std::string& key, std::int32_t value)
{
    writeFile(bytes);
    const std::string path = gFile.string();
    const auto bits = static_cast<std::uint32_t>(value);
    const TPracticeGame game = bits & 1 ? TPracticeGame::NumberSum : TPracticeGame::Points24;
    TReviewList list = readReviewList(path, game, anyHand);
    checkReviewList(list);
    checkReviewList(readReviewList(path, game == TPracticeGame::Points24 ? TPracticeGame::NumberSum
                                                                         : TPracticeGame::Points24,
                                   anyHand));
    if (!writeAndReadBack(bytes, game, list))
        return;

    const std::string written = readFile();
    const std::string hand = list.hands.empty() || bits & 2
                                 ? key
                                 : list.hands[(bits >> 8) % list.hands.size()].hand;
    const TDate today(std::chrono::sys_days(TDate{std::chrono::year(2000), std::chrono::January,
                                                  std::chrono::day(1)})
                      + std::chrono::days((bits >> 16) % 20000));
    if (bits & 4)
        reviewSolved(list, hand, today);
    else
        reviewMissed(list, hand, today);
    try {
        if (writeAndReadBack(written, game, list))
            checkReviewList(list);
    } catch (const std::invalid_argument&) {
        // A key no store line could hold; the game never makes one.
        if (readFile() != written)
            fail("a refused review hand changed the file");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Writes are synced to the disk; memory-backed storage keeps that cheap.
    const char* base = fs::exists("/dev/shm") ? "/dev/shm" : fs::temp_directory_path().c_str();
    std::string folder = std::string(base) + "/tallyo-fuzz-XXXXXX";
    if (!mkdtemp(folder.data()))
        fail("no temporary folder");
    gFile = fs::path(folder) / "Config.ini";
    std::atexit([] { fs::remove_all(gFile.parent_path()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    std::string_view input(reinterpret_cast<const char*>(data), size);
    auto takeLine = [&input]() {
        const size_t lf = std::min(input.find('\n'), input.size());
        const std::string part(input.substr(0, lf));
        input.remove_prefix(std::min(lf + 1, input.size()));
        return part;
    };
    const std::string section = takeLine();
    const std::string key = takeLine();
    std::int32_t value = 0;
    if (input.size() >= sizeof value) {
        std::memcpy(&value, input.data(), sizeof value);
        input.remove_prefix(sizeof value);
    }
    const std::string before(input);
    writeFile(before);

    {
        TIniFile reader(gFile);
        reader.readInteger(section, key, 0);
        reader.readBool(section, key, true);
        reader.readInteger("History", "24Count", 0);
    }

    checkPracticeDays(before, value);
    checkReviewLists(before, key, value);
    writeFile(before);

    try {
        TIniFile(gFile).writeInteger(section, key, value);
    } catch (const std::invalid_argument&) {
        if (readFile() != before)
            fail("a refused name changed the file");
        return 0;
    }

    const std::string after = readFile();
    if (TIniFile(gFile).readInteger(section, key, ~value) != value)
        fail("the written value does not read back");
    checkOnlyTheEntryChanged(lines(before), lines(after), section, key, std::to_string(value));
    return 0;
}
