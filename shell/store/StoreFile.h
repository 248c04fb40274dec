#pragma once
// The store file as every part of the store opens it: "Config.ini" in any letter case is the
// one file "Config.ini", and a write may first make the store folder (see setStoreFolder).
// Opening a store file for writing throws TStoreWriteRefused once the run has found it
// unreadable (see refuseWritesToUnreadableStore).

#include "IniFile.h"

#include <string>

// A write the run refuses because the store could not be read at start-up; the player has been
// told once.
class TStoreWriteRefused : public TStoreError {
public:
    explicit TStoreWriteRefused(const std::filesystem::path& file)
        : TStoreError(TKind::Unwritable, file)
    {
    }
};

TIniFile openStoreForReading(const std::string& path);
TIniFile openStoreForWriting(const std::string& path);
