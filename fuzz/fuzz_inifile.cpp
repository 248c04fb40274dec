// Fuzzes the INI reader and writer. An input is
//   <section> '\n' <key> '\n' <4 bytes: value> <file bytes>
// The file bytes become Config.ini; reading any key of it must not fault. Then
// the value is written under section/key: the write either refuses the name
// (and leaves the file alone) or reads back as the value with every other line
// of the file kept, line ends included.

#include "IniFile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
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
