#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

// A store file the platform would not let us read or replace. It says what failed, where and
// the system's reason, not a sentence: the shell words it for the player. what() is a short
// English note for the log.
class TStoreError : public std::runtime_error {
public:
    enum class TKind {
        Unreadable, // the file is there but cannot be read, so it must not be replaced
        Unwritable, // the platform refused to replace it
    };
    TStoreError(TKind kind, std::filesystem::path file, std::error_code reason = {});

    TKind kind() const { return FKind; }
    const std::filesystem::path& file() const { return FFile; }
    // Empty when the system gave none.
    std::error_code reason() const { return FReason; }

private:
    TKind FKind;
    std::filesystem::path FFile;
    std::error_code FReason;
};

// True when two section, key or file names are the same but for ASCII letter case.
bool sameIniName(std::string_view a, std::string_view b);

// An INI file with the line rules of the classic Windows profile files.
//
// Names of sections, keys and the file itself match without regard to ASCII
// case. Reading is forgiving: blanks around names and values, a UTF-8 byte
// order mark and LF-only line ends are accepted, and where a section or a key
// appears twice the first one counts.
//
// Writing changes as little as it can: a key's value is replaced in place, a
// missing key goes after the last entry of its section, a missing section at
// the end of the file, and every other line keeps its bytes, line end
// included. Lines we write end in CRLF. Each write re-reads the file, so it
// never undoes another writer's change, and replaces it atomically (see
// replaceFileAtomically, also for the one case where it rewrites in place), so a
// failed write leaves the old file whole.
//
// Reads come from one snapshot taken at the first read, so a read moment costs
// one pass over the file however many keys it asks for. Keep an object only as
// long as that moment lasts.
class TIniFile {
public:
    explicit TIniFile(std::filesystem::path fileName);

    const std::filesystem::path& fileName() const { return FFileName; }

    // False when the file exists (in any letter case) but cannot be read: no read permission,
    // a folder in its place. Reads then find no entries and writes are refused.
    bool readable() const;

    // The entry as a whole signed 32-bit decimal number (optional sign, leading
    // zeros allowed); `def` when it is missing or anything else.
    std::int32_t readInteger(std::string_view section, std::string_view key, std::int32_t def);
    // An integer entry, non-zero meaning true; `def` when missing or not an integer.
    bool readBool(std::string_view section, std::string_view key, bool def);

    // Throw TStoreError when refused, std::invalid_argument for a section
    // or key name that could not be read back (empty, blanks at its ends, a
    // line break, ']' in a section, '=' in a key).
    void writeInteger(std::string_view section, std::string_view key, std::int32_t value);
    void writeBool(std::string_view section, std::string_view key, bool value);

    // Writes several integer entries of one section, in the given order, with one
    // replacement of the file: a crash or a power loss leaves all of them written
    // or none. The file ends as the same writes one by one would leave it.
    using TEntry = std::pair<std::string_view, std::int32_t>;
    void writeIntegers(std::string_view section, std::initializer_list<TEntry> entries);

    // Every entry of a section as key and value text, in file order; of a key written twice
    // only the first.
    using TTextPair = std::pair<std::string, std::string>;
    std::vector<TTextPair> readSection(std::string_view section);
    // Makes the first section of that name hold exactly `entries`, in that order, with one
    // replacement of the file; its other lines go. An empty list removes the section; a
    // missing section is added at the end of the file. Every line outside it keeps its bytes.
    // Throws as the other writes do, and std::invalid_argument for a value with a line break.
    void replaceSection(std::string_view section, const std::vector<TTextPair>& entries);

    // Several changes that make one moment, with one replacement of the file: entries set as
    // writeIntegers sets them, then whole sections replaced as replaceSection does. A crash or
    // a power loss leaves all of them written or none.
    struct TChanges {
        struct TValues {
            std::string section;
            std::vector<TTextPair> entries;
        };
        std::vector<TValues> values;
        std::vector<TValues> sections;
    };
    void write(const TChanges& changes);

private:
    std::filesystem::path resolvedPath() const;
    std::optional<std::string> readValue(std::string_view section, std::string_view key);
    // Replaces the file with `bytes` at once and keeps them as the snapshot; TStoreError
    // when refused.
    void replaceContents(const std::filesystem::path& file, std::string bytes);

    std::filesystem::path FFileName;
    std::optional<std::string> FSnapshot; // the bytes read; empty for a missing file
};
