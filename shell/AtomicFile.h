#pragma once

#include <filesystem>
#include <string_view>

// Replace the contents of `target` so that a reader only ever sees the old
// bytes or the new ones. The bytes go to a fresh file in the same folder, are
// flushed to the disk, and then take the old file's place in one rename; a
// crash or a full disk on the way leaves the old file whole.
//
// Throws std::system_error when the platform refuses any step: the folder is
// missing or read-only, the old file is read-only, or the disk is full. The
// temporary file is removed again in that case.
void replaceFileAtomically(const std::filesystem::path& target, std::string_view bytes);
