/*
 * Locates the store, opens its file, and keeps the settings and counters in it. The program and
 * store folders live in function-local statics set by setProgramFolder or setStoreFolder, which
 * storePath and every write consult, so one of them must run before the first read or write. Every
 * open goes through openStore, which takes any letter case of Config.ini as that name. Writes go
 * through openStoreForWrite, which makes a missing folder on demand and throws once
 * refuseWritesToUnreadableStore has set its flag. History counters and setup records each reach
 * the file in a single write.
 */
#include "uDM.h"

#include "AtomicFile.h"
#include "IniFile.h"
#include "StoreFile.h"

#include <unistd.h>

#include <string>
#include <variant>

namespace fs = std::filesystem;

namespace {

constexpr char kStoreFileName[] = "Config.ini";
constexpr char kSetup[] = "setup";
constexpr char kHistory[] = "History";
constexpr char kHints24[] = "24Hints";

std::string& programFolderStorage()
{
    static std::string folder;
    return folder;
}

// setStoreFolder replaces the whole record, so setting the folder again clears writesRefused to
// its default false.
struct TStoreFolder {
    std::string path;
    bool createOnFirstWrite = false;
    bool writesRefused = false; // see refuseWritesToUnreadableStore
};

TStoreFolder& storeFolderStorage()
{
    static TStoreFolder folder;
    return folder;
}

// For example, "/tmp/x" becomes "/tmp/x/", while "/tmp/x/" stays as it is.
std::string withSeparator(const fs::path& folder)
{
    std::string text = folder.string();
    if (text.empty() || text.back() != fs::path::preferred_separator)
        text += fs::path::preferred_separator;
    return text;
}

// The store file in any letter case opens as "Config.ini", so "config.ini" and
// "Config.ini" cannot become two files on a case-sensitive file system.
TIniFile openStore(const std::string& path)
{
    fs::path file(path);
    if (sameIniName(file.filename().string(), kStoreFileName))
        file.replace_filename(kStoreFileName);
    return TIniFile(file);
}

// A store folder that the first write makes: made when a write goes there. Once the run refuses
// the store file's writes, opening it throws TStoreWriteRefused.
TIniFile openStoreForWrite(const std::string& path)
{
    const TStoreFolder& store = storeFolderStorage();
    // The parent folder is compared as text with the stored path, both ending in a separator, so
    // only a path spelled the same way counts as inside the store.
    const bool inStore = withSeparator(fs::path(path).parent_path()) == store.path;
    TIniFile ini = openStore(path);
    // Only the store file itself is refused. Other files in the store folder still open for
    // writing.
    if (inStore && store.writesRefused && ini.fileName().filename() == kStoreFileName)
        throw TStoreWriteRefused(ini.fileName());
    if (store.createOnFirstWrite && inStore) {
        std::error_code ignored; // a folder that cannot be made fails the write itself
        fs::create_directories(store.path, ignored);
    }
    return ini;
}

// A Config.ini (in any letter case) that we may write, in a folder we may not:
// someone set the store up to stay there.
bool holdsWritableStore(const fs::path& folder)
{
    // The error_code overloads end the scan at the first error instead of throwing, so an
    // unreadable folder counts as holding no store.
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code ignored;
        if (sameIniName(it->path().filename().string(), kStoreFileName)
            && it->is_regular_file(ignored) && ::access(it->path().c_str(), W_OK) == 0)
            return true;
    }
    return false;
}

bool isGamePrefix(const std::string& prefix)
{
    // The match is exact and case-sensitive: "PS" or "Ps" is no game prefix.
    return prefix == "24" || prefix == "ps";
}

} // namespace

void setProgramFolder(const fs::path& folder)
{
    // The store follows the program folder without createOnFirstWrite, and any earlier write
    // refusal is cleared.
    programFolderStorage() = withSeparator(folder);
    setStoreFolder(folder);
}

const std::string& programFolder()
{
    return programFolderStorage();
}

void setStoreFolder(const fs::path& folder, bool createOnFirstWrite)
{
    storeFolderStorage() = {withSeparator(folder), createOnFirstWrite};
}

const std::string& storeFolder()
{
    return storeFolderStorage().path;
}

TStoreLocation chooseStoreFolder(const fs::path& programFolder, const std::string& xdgConfigHome,
                                 const std::string& home)
{
    std::error_code ec;
    // An error while checking counts as no marker, because exists returns false then.
    const bool marked = fs::exists(programFolder / kStoreInHomeMarker, ec);
    // The portable case makes the folder on the first write. The home case leaves it to the
    // caller, with portable false.
    if (!marked && (::access(programFolder.c_str(), W_OK) == 0 || holdsWritableStore(programFolder)))
        return {programFolder, true};
    const fs::path configHome =
        fs::path(xdgConfigHome).is_absolute() ? fs::path(xdgConfigHome) : fs::path(home) / ".config";
    return {configHome / "tallyo", false};
}

std::string storePath(const std::string& fileName)
{
    return storeFolder() + fileName;
}

void removeStaleStoreFiles()
{
    removeStaleTempFiles(storeFolder(),
                         [](std::string_view name) { return sameIniName(name, kStoreFileName); });
}

bool refuseWritesToUnreadableStore()
{
    if (openStore(storePath()).readable())
        return false;
    // The flag holds until setStoreFolder or setProgramFolder runs again, even if the file becomes
    // readable later.
    storeFolderStorage().writesRefused = true;
    return true;
}

void createHistoryRecords()
{
    if (!history24) {
        history24 = std::make_unique<THistory24>();
        // Only a newly made history24 gets hisFile. The lower-case name still opens as Config.ini
        // through openStore.
        history24->hisFile = storePath("config.ini");
    }
    if (!historyPs)
        historyPs = std::make_unique<THistory24>();
}

TIniFile::TChanges::TValues historyValues(const std::string& prefix, std::int32_t count,
                                          std::int32_t right, std::int32_t seconds,
                                          std::int32_t hints)
{
    // Another prefix yields the History section with no entries, so a combined write leaves the
    // file's counters unchanged.
    TIniFile::TChanges::TValues values{kHistory, {}};
    if (!isGamePrefix(prefix))
        return values;
    values.entries = {{prefix + "Count", std::to_string(count)},
                      {prefix + "Right", std::to_string(right)},
                      {prefix + "Seconds", std::to_string(seconds)}};
    // The hints go after the three counters, so the write order matches the header's promise.
    if (prefix == "24")
        values.entries.emplace_back(kHints24, std::to_string(hints));
    return values;
}

bool saveHistory(const std::string& path, const std::string& prefix, std::int32_t count,
                 std::int32_t right, std::int32_t seconds, std::int32_t hints)
{
    // A non-game prefix touches no file and still reports true.
    if (!isGamePrefix(prefix))
        return true;
    // One replacement for the three, so a crash never leaves a half-saved game.
    openStoreForWrite(path).write({.values = {historyValues(prefix, count, right, seconds, hints)},
                                   .sections = {}});
    return true;
}

void loadHistory(const std::string& path, const std::string& prefix, THistory24& record)
{
    if (!isGamePrefix(prefix))
        return;
    TIniFile ini = openStore(path);
    // Missing keys read as 0, and thisSeconds and hisFile are left untouched.
    record.count = ini.readInteger(kHistory, prefix + "Count", 0);
    record.right = ini.readInteger(kHistory, prefix + "Right", 0);
    record.seconds = ini.readInteger(kHistory, prefix + "Seconds", 0);
    if (prefix == "24")
        record.hints = ini.readInteger(kHistory, kHints24, 0);
}

namespace {

// A settings record's keys in section "setup", each with its field: one table serves reading
// and writing, in the order in which new keys are written.
template <typename Setup>
struct TSetupKey {
    const char* key;
    // The variant picks which TIniFile reader applies, and the table order is the order new keys
    // are written.
    std::variant<bool Setup::*, std::int32_t Setup::*> field;
};

const TSetupKey<TSetup24> kSetup24Keys[] = {{"Grade2", &TSetup24::grade2},
                                            {"Card3", &TSetup24::card3},
                                            {"CardJQK", &TSetup24::cardJQK},
                                            {"playVoice", &TSetup24::playVoice},
                                            {"CardBackIndex", &TSetup24::cardBackIndex}};

const TSetupKey<TSetupPs> kSetupPsKeys[] = {{"psPlayVoice", &TSetupPs::playVoice},
                                            {"psDifficulty", &TSetupPs::difficulty},
                                            {"psAutoNext", &TSetupPs::autoNext}};

// Each key read as its field's type, the record's initial value when missing.
template <typename Setup, std::size_t N>
Setup readSetup(const std::string& path, const TSetupKey<Setup> (&keys)[N])
{
    TIniFile ini = openStore(path);
    // A default-constructed record supplies each key's fallback, so the struct's initial values
    // are the defaults.
    const Setup def;
    Setup setup;
    for (const auto& [key, field] : keys) {
        if (const auto flag = std::get_if<bool Setup::*>(&field))
            setup.**flag = ini.readBool(kSetup, key, def.**flag);
        else
            setup.*std::get<std::int32_t Setup::*>(field) = ini.readInteger(
                kSetup, key, def.*std::get<std::int32_t Setup::*>(field));
    }
    return setup;
}

// Every key in one write.
template <typename Setup, std::size_t N>
void writeSetup(const std::string& path, const Setup& setup, const TSetupKey<Setup> (&keys)[N])
{
    TIniFile::TChanges::TValues values{kSetup, {}};
    for (const auto& [key, field] : keys) {
        // Both member kinds are written as integers. For example, playVoice true is written as "1"
        // and cardBackIndex 5 as "5".
        const std::int32_t value =
            std::visit([&](auto member) { return std::int32_t(setup.*member); }, field);
        values.entries.emplace_back(key, std::to_string(value));
    }
    // All keys go through openStoreForWrite in one write, so the folder rule and refusal apply
    // here too.
    openStoreForWrite(path).write({.values = {values}, .sections = {}});
}

} // namespace

TSetup24 readSetup24(const std::string& path) { return readSetup(path, kSetup24Keys); }

void writeSetup24(const std::string& path, const TSetup24& setup)
{
    writeSetup(path, setup, kSetup24Keys);
}

TSetupPs readSetupPs(const std::string& path) { return readSetup(path, kSetupPsKeys); }

void writeSetupPs(const std::string& path, const TSetupPs& setup)
{
    writeSetup(path, setup, kSetupPsKeys);
}

TIniFile openStoreForReading(const std::string& path)
{
    return openStore(path);
}

// The public name for openStoreForWrite, so other store files write under the same folder and
// refusal rules.
TIniFile openStoreForWriting(const std::string& path)
{
    return openStoreForWrite(path);
}
