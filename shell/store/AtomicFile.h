#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

// Replace the contents of `target` so that a reader only ever sees the old
// bytes or the new ones. The bytes go to a fresh file in the same folder, are
// flushed to the disk, and then take the old file's place in one rename; a
// crash or a full disk on the way leaves the old file whole.
//
// The new file keeps the old one's mode, and its owner and group as far as
// the process may change them (both as root, the group where it belongs to
// it). A symbolic link stays a link: the file it points at (through any chain of
// links) is the one replaced. When no temporary file can be made beside an
// existing writable file (its folder is read-only to us), the file is
// rewritten in place and synced instead: still saved, but a crash mid-write
// may leave it partly written.
//
// Throws std::system_error when the platform refuses: the folder is missing,
// the file is read-only, or the disk is full. The temporary file is removed
// again in that case.
void replaceFileAtomically(const std::filesystem::path& target, std::string_view bytes);

// Removes the temporary files that writers killed half way left in `folder`:
// ".<name>.<pid>.<n>.tmp" where `isTarget(name)` holds and no process <pid>
// runs any more. A running writer's file is left alone. Errors are ignored.
void removeStaleTempFiles(const std::filesystem::path& folder,
                          const std::function<bool(std::string_view)>& isTarget);
