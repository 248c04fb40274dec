#pragma once
// The store file as every part of the store opens it: "Config.ini" in any letter case is the
// one file "Config.ini", and a write may first make the store folder (see setStoreFolder).

#include "IniFile.h"

#include <string>

TIniFile openStoreForReading(const std::string& path);
TIniFile openStoreForWriting(const std::string& path);
