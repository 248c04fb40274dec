#pragma once

#include "IniFile.h"
#include "THistory24.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

// The store of settings and counters: "Config.ini" in the program folder,
// section "setup" for the options of the practice screens and "History" for
// the counters. There is no cache: each read moment opens the file once, each
// write goes to the file at once (see TIniFile), and nothing is written at
// shutdown. Failed writes raise TStoreError.

// The two records of the run, empty until createHistoryRecords.
inline std::unique_ptr<THistory24> history24;
inline std::unique_ptr<THistory24> historyPs;

// Creates whichever record does not exist yet and points history24's hisFile
// at the store file; existing records keep their counters.
void createHistoryRecords();

// The folder of the program file with a trailing separator; set once at
// start-up. The sound files lie there. Setting it also puts the store there
// (the portable case); tests set a temporary folder.
void setProgramFolder(const std::filesystem::path& folder);
const std::string& programFolder();

// The folder that holds Config.ini, with a trailing separator. When
// `createOnFirstWrite` is set the folder need not exist: the first write makes it.
void setStoreFolder(const std::filesystem::path& folder, bool createOnFirstWrite = false);
const std::string& storeFolder();

// A file of this name beside the program (a system package installs one) keeps
// the store out of the program folder even where that folder is writable.
inline constexpr char kStoreInHomeMarker[] = "store-in-home";

// Where the store of a program in `programFolder` lives: that folder when it
// holds no kStoreInHomeMarker and is writable or holds a writable Config.ini
// (a portable copy); else "tallyo"
// in the player's configuration folder: `xdgConfigHome` when it is an absolute
// path, else `home`/.config.
struct TStoreLocation {
    std::filesystem::path folder;
    bool portable = true;
};
TStoreLocation chooseStoreFolder(const std::filesystem::path& programFolder,
                                 const std::string& xdgConfigHome, const std::string& home);

// The store folder followed by `fileName`.
std::string storePath(const std::string& fileName = "Config.ini");

// Removes what writes killed half way left beside Config.ini (see removeStaleTempFiles).
void removeStaleStoreFiles();

// Called once at start-up. When Config.ini exists but cannot be read (no read permission, a
// folder in its place), the run plays from the defaults, so every write to it throws
// TStoreWriteRefused until the store folder is set again, even once the file can be read:
// counters that started at 0 must never replace a history the program could not see. Returns
// true when it refused.
bool refuseWritesToUnreadableStore();

// Writes count, right and seconds to "<prefix>Count", "<prefix>Right" and
// "<prefix>Seconds" of section "History", in that order, for the prefixes
// "24" and "ps" (exactly so); any other prefix writes nothing. Returns true.
// Prefix "24" writes `hints` to "24Hints" after them.
bool saveHistory(const std::string& path, const std::string& prefix, std::int32_t count,
                 std::int32_t right, std::int32_t seconds, std::int32_t hints = 0);
// The entries saveHistory writes, for a write that carries them with other changes; no
// entries for another prefix.
TIniFile::TChanges::TValues historyValues(const std::string& prefix, std::int32_t count,
                                          std::int32_t right, std::int32_t seconds,
                                          std::int32_t hints = 0);

// Reads the three counters of prefix "24" or "ps" into `record` (default 0
// each), and for "24" the hints too; thisSeconds and hisFile stay. Any other
// prefix reads nothing.
void loadHistory(const std::string& path, const std::string& prefix, THistory24& record);

// The 24-point options of section "setup"; the initial values are the defaults.
struct TSetup24 {
    bool grade2 = false;
    bool card3 = false;
    bool cardJQK = false;
    std::int32_t cardBackIndex = 5;
    bool playVoice = true;

    bool operator==(const TSetup24&) const = default;
};

// The number-sum options of section "setup"; the initial values are the defaults.
struct TSetupPs {
    std::int32_t difficulty = 3;
    bool playVoice = true;
    bool autoNext = false;

    bool operator==(const TSetupPs&) const = default;
};

TSetup24 readSetup24(const std::string& path);
// Writes "Grade2", "Card3", "CardJQK", "playVoice", "CardBackIndex", in that order.
void writeSetup24(const std::string& path, const TSetup24& setup);

TSetupPs readSetupPs(const std::string& path);
// Writes "psPlayVoice", "psDifficulty", "psAutoNext", in that order.
void writeSetupPs(const std::string& path, const TSetupPs& setup);
