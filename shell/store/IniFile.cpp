#include "IniFile.h"

#include "AtomicFile.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";

struct TLine {
    std::string text; // without its line end
    std::string eol;  // "\r\n", "\n", or empty on a last line without one
};

// What a line means to a reader. Views point into the line's text.
struct TParsedLine {
    enum Kind { Other, Section, Entry } kind = Other;
    std::string_view name; // section name or key
    std::string_view value;
};

// A stray CR (from a CR CR LF end, say) counts as a blank.
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view trim(std::string_view s)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::vector<TLine> splitLines(std::string_view bytes)
{
    std::vector<TLine> lines;
    while (!bytes.empty()) {
        const size_t lf = bytes.find('\n');
        if (lf == std::string_view::npos) {
            lines.push_back({std::string(bytes), {}});
            break;
        }
        std::string_view text = bytes.substr(0, lf);
        const bool crlf = !text.empty() && text.back() == '\r';
        if (crlf)
            text.remove_suffix(1);
        lines.push_back({std::string(text), crlf ? "\r\n" : "\n"});
        bytes.remove_prefix(lf + 1);
    }
    return lines;
}

std::string joinLines(const std::vector<TLine>& lines)
{
    std::string bytes;
    for (const TLine& line : lines)
        bytes += line.text + line.eol;
    return bytes;
}

// The first line may start with a byte order mark, which is not part of its text.
std::string_view lineBody(const std::vector<TLine>& lines, size_t index)
{
    std::string_view text = lines[index].text;
    if (index == 0 && text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    return text;
}

TParsedLine parseLine(std::string_view text)
{
    const std::string_view t = trim(text);
    if (t.empty() || t.front() == ';' || t.front() == '#')
        return {};
    if (t.front() == '[') {
        const size_t close = t.find(']');
        if (close == std::string_view::npos)
            return {};
        return {TParsedLine::Section, trim(t.substr(1, close - 1)), {}};
    }
    const size_t eq = t.find('=');
    if (eq == std::string_view::npos)
        return {};
    const std::string_view key = trim(t.substr(0, eq));
    if (key.empty())
        return {};
    return {TParsedLine::Entry, key, trim(t.substr(eq + 1))};
}

// Where a key lives: its section's header line, its entry line, and the line
// after which a new entry of that section would go.
struct TLocation {
    std::optional<size_t> section;
    std::optional<size_t> entry;
    size_t lastOfSection = 0;
};

TLocation locate(const std::vector<TLine>& lines, std::string_view section, std::string_view key)
{
    TLocation at;
    for (size_t i = 0; i < lines.size(); ++i) {
        const TParsedLine line = parseLine(lineBody(lines, i));
        if (line.kind == TParsedLine::Section) {
            if (at.section)
                break; // the first section of that name has ended
            if (sameIniName(line.name, section))
                at.section = at.lastOfSection = i;
        } else if (line.kind == TParsedLine::Entry && at.section) {
            if (sameIniName(line.name, key)) {
                at.entry = i;
                break;
            }
            at.lastOfSection = i;
        }
    }
    return at;
}

std::optional<std::int32_t> parseInt32(std::string_view text)
{
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-'))
            return std::nullopt;
    }
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

// The file's bytes: empty when it does not exist, nullopt when it exists but
// cannot be read.
std::optional<std::string> readBytes(const fs::path& file)
{
    std::error_code ec;
    if (!fs::exists(file, ec))
        return std::string();
    // A folder in the file's place opens but fails on the first read, which
    // the stream library reports by throwing.
    if (!fs::is_regular_file(file, ec))
        return std::nullopt;
    try {
        std::ifstream in(file, std::ios::binary);
        if (!in)
            return std::nullopt;
        std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (in.bad())
            return std::nullopt;
        return bytes;
    } catch (const std::ios_base::failure&) {
        return std::nullopt;
    }
}

void checkName(std::string_view name, std::string_view forbidden, std::string_view badFirst,
               const char* what)
{
    const bool usable = !name.empty() && trim(name) == name
                        && name.find_first_of("\r\n") == std::string_view::npos
                        && name.find_first_of(forbidden) == std::string_view::npos
                        && badFirst.find(name.front()) == std::string_view::npos;
    if (!usable)
        throw std::invalid_argument(std::string("unusable INI ") + what + " name \""
                                    + std::string(name) + "\"");
}

} // namespace

bool sameIniName(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, {}, lowerAscii, lowerAscii);
}

TStoreError::TStoreError(TKind kind, fs::path file, std::error_code reason)
    : std::runtime_error((kind == TKind::Unreadable ? "cannot read " : "cannot write ")
                         + file.string() + (reason ? ": " + reason.message() : std::string()))
    , FKind(kind)
    , FFile(std::move(file))
    , FReason(reason)
{
}

TIniFile::TIniFile(fs::path fileName)
    : FFileName(std::move(fileName))
{
}

// The named file, or an existing file in the same folder whose name differs
// only in letter case; an exact match wins, then the first name in byte order.
fs::path TIniFile::resolvedPath() const
{
    std::error_code ec;
    if (!FFileName.has_filename() || fs::exists(FFileName, ec))
        return FFileName;
    const fs::path folder = FFileName.has_parent_path() ? FFileName.parent_path() : fs::path(".");
    const std::string wanted = FFileName.filename().string();
    std::optional<std::string> best;
    fs::directory_iterator it(folder, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (sameIniName(name, wanted) && (!best || name < *best))
            best = name;
    }
    return best ? FFileName.parent_path() / *best : FFileName;
}

bool TIniFile::readable() const
{
    return readBytes(resolvedPath()).has_value();
}

std::optional<std::string> TIniFile::readValue(std::string_view section, std::string_view key)
{
    if (!FSnapshot)
        FSnapshot = readBytes(resolvedPath()).value_or(std::string());
    const std::vector<TLine> lines = splitLines(*FSnapshot);
    const TLocation at = locate(lines, section, key);
    if (!at.entry)
        return std::nullopt;
    return std::string(parseLine(lineBody(lines, *at.entry)).value);
}

std::int32_t TIniFile::readInteger(std::string_view section, std::string_view key, std::int32_t def)
{
    const std::optional<std::string> text = readValue(section, key);
    return text ? parseInt32(*text).value_or(def) : def;
}

std::vector<TIniFile::TTextPair> TIniFile::readSection(std::string_view section)
{
    if (!FSnapshot)
        FSnapshot = readBytes(resolvedPath()).value_or(std::string());
    const std::vector<TLine> lines = splitLines(*FSnapshot);
    std::vector<TTextPair> entries;
    bool inside = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        const TParsedLine line = parseLine(lineBody(lines, i));
        if (line.kind == TParsedLine::Section) {
            if (inside)
                break;
            inside = sameIniName(line.name, section);
        } else if (line.kind == TParsedLine::Entry && inside) {
            const bool known = std::ranges::any_of(
                entries, [&](const TTextPair& entry) { return sameIniName(entry.first, line.name); });
            if (!known)
                entries.emplace_back(std::string(line.name), std::string(line.value));
        }
    }
    return entries;
}

bool TIniFile::readBool(std::string_view section, std::string_view key, bool def)
{
    return readInteger(section, key, def ? 1 : 0) != 0;
}

namespace {

// Sets one entry in the lines of a file, as TIniFile's writes describe.
void setEntry(std::vector<TLine>& lines, std::string_view section, std::string_view key,
              const std::string& value)
{
    const TLocation at = locate(lines, section, key);
    if (at.entry) {
        TLine& line = lines[*at.entry];
        const std::string_view body = lineBody(lines, *at.entry);
        const std::string prefix(std::string_view(line.text).substr(0, line.text.size() - body.size()));
        // The file's own spelling of the key stays.
        line = {prefix + std::string(parseLine(body).name) + "=" + value, std::string(kLineEnd)};
        return;
    }
    std::vector<TLine> added;
    if (!at.section)
        added.push_back({std::string("[").append(section).append("]"), std::string(kLineEnd)});
    added.push_back({std::string(key) + "=" + value, std::string(kLineEnd)});
    const size_t pos = at.section ? at.lastOfSection + 1 : lines.size();
    // A last line without a line end gets one before anything follows it.
    if (pos > 0 && lines[pos - 1].eol.empty())
        lines[pos - 1].eol = kLineEnd;
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(pos), added.begin(), added.end());
}

} // namespace

namespace {

// The lines a write starts from: the file as it is now, not our snapshot, so a write never
// undoes one made since. A file we cannot read we must not replace.
std::vector<TLine> linesToRewrite(const fs::path& file)
{
    const std::optional<std::string> bytes = readBytes(file);
    if (!bytes) {
        std::error_code ec;
        const bool folder = fs::is_directory(file, ec);
        throw TStoreError(TStoreError::TKind::Unreadable, file,
                          folder ? std::make_error_code(std::errc::is_a_directory)
                                 : std::error_code());
    }
    return splitLines(*bytes);
}

// The lines of the first section named `section`, its header included: [first, last).
std::optional<std::pair<size_t, size_t>> sectionLines(const std::vector<TLine>& lines,
                                                      std::string_view section)
{
    std::optional<size_t> first;
    for (size_t i = 0; i < lines.size(); ++i) {
        const TParsedLine line = parseLine(lineBody(lines, i));
        if (line.kind != TParsedLine::Section)
            continue;
        if (first)
            return std::pair{*first, i};
        if (sameIniName(line.name, section))
            first = i;
    }
    if (first)
        return std::pair{*first, lines.size()};
    return std::nullopt;
}

} // namespace

namespace {

void checkEntries(const std::vector<TIniFile::TTextPair>& entries)
{
    for (const TIniFile::TTextPair& entry : entries) {
        checkName(entry.first, "=", ";#[", "key");
        if (entry.second.find_first_of("\r\n") != std::string::npos)
            throw std::invalid_argument("an INI value holds a line break");
    }
}

// Makes the first section named `section` hold exactly `entries`, as replaceSection says.
void replaceSectionLines(std::vector<TLine>& lines, std::string_view section,
                         const std::vector<TIniFile::TTextPair>& entries)
{
    std::vector<TLine> replacement;
    if (!entries.empty()) {
        replacement.push_back({std::string("[").append(section).append("]"), std::string(kLineEnd)});
        for (const TIniFile::TTextPair& entry : entries)
            replacement.push_back({entry.first + "=" + entry.second, std::string(kLineEnd)});
    }
    size_t pos = lines.size();
    if (const auto range = sectionLines(lines, section)) {
        pos = range->first;
        // A byte order mark belongs to the file, not to the section that follows it.
        if (pos == 0 && lines[0].text.starts_with(kByteOrderMark)) {
            if (replacement.empty())
                replacement.push_back({std::string(kByteOrderMark), {}});
            else
                replacement[0].text.insert(0, kByteOrderMark);
        }
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(range->first),
                    lines.begin() + static_cast<std::ptrdiff_t>(range->second));
    }
    if (!replacement.empty() && pos > 0 && lines[pos - 1].eol.empty())
        lines[pos - 1].eol = kLineEnd;
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(pos), replacement.begin(),
                 replacement.end());
}

} // namespace

void TIniFile::write(const TChanges& changes)
{
    for (const TChanges::TValues& values : changes.values) {
        checkName(values.section, "]", "", "section");
        checkEntries(values.entries);
    }
    for (const TChanges::TValues& section : changes.sections) {
        checkName(section.section, "]", "", "section");
        checkEntries(section.entries);
    }

    const fs::path file = resolvedPath();
    std::vector<TLine> lines = linesToRewrite(file);
    for (const TChanges::TValues& values : changes.values) {
        for (const TTextPair& entry : values.entries)
            setEntry(lines, values.section, entry.first, entry.second);
    }
    for (const TChanges::TValues& section : changes.sections)
        replaceSectionLines(lines, section.section, section.entries);

    replaceContents(file, joinLines(lines));
}

void TIniFile::replaceSection(std::string_view section, const std::vector<TTextPair>& entries)
{
    write({.values = {}, .sections = {{std::string(section), entries}}});
}

void TIniFile::replaceContents(const fs::path& file, std::string bytes)
{
    try {
        replaceFileAtomically(file, bytes);
    } catch (const std::system_error& error) {
        throw TStoreError(TStoreError::TKind::Unwritable, file, error.code());
    }
    FSnapshot = std::move(bytes);
}

void TIniFile::writeInteger(std::string_view section, std::string_view key, std::int32_t value)
{
    write({.values = {{std::string(section), {{std::string(key), std::to_string(value)}}}},
           .sections = {}});
}

void TIniFile::writeBool(std::string_view section, std::string_view key, bool value)
{
    writeInteger(section, key, value ? 1 : 0);
}

void TIniFile::writeIntegers(std::string_view section, std::initializer_list<TEntry> entries)
{
    TChanges::TValues values{std::string(section), {}};
    for (const TEntry& entry : entries)
        values.entries.emplace_back(std::string(entry.first), std::to_string(entry.second));
    write({.values = {values}, .sections = {}});
}
