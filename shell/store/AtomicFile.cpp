#include "AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <optional>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

[[noreturn]] void throwErrno(const char* what)
{
    throw std::system_error(errno, std::generic_category(), what);
}

// Closes the descriptor and removes the temporary file unless released.
class TTempFile {
public:
    // Leaves fd() negative, with errno set, when no file can be made.
    explicit TTempFile(const std::filesystem::path& folder, const std::string& baseName)
    {
        static std::atomic<unsigned> serial{0};
        // The pid and a serial number make the name unique among our own
        // writers; O_EXCL guards against anything else that got there first.
        for (int attempt = 0; attempt < 100; ++attempt) {
            FPath = folder / ("." + baseName + "." + std::to_string(::getpid()) + "."
                              + std::to_string(serial++) + ".tmp");
            FFd = ::open(FPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (FFd >= 0 || errno != EEXIST)
                break;
        }
        FKept = FFd < 0; // nothing of ours to remove
    }

    ~TTempFile()
    {
        if (FFd >= 0)
            ::close(FFd);
        if (!FKept)
            ::unlink(FPath.c_str());
    }

    TTempFile(const TTempFile&) = delete;
    TTempFile& operator=(const TTempFile&) = delete;

    int fd() const { return FFd; }
    const std::filesystem::path& path() const { return FPath; }

    void close()
    {
        const int fd = FFd;
        FFd = -1;
        if (::close(fd) != 0)
            throwErrno("close temporary file");
    }

    void keep() { FKept = true; }

private:
    std::filesystem::path FPath;
    int FFd = -1;
    bool FKept = false;
};

void writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throwErrno("write file");
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
}

// The file a chain of symbolic links ends at (which need not exist yet).
fs::path followLinks(fs::path file)
{
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(file, ec))
            return file;
        const fs::path next = fs::read_symlink(file, ec);
        if (ec)
            throw std::system_error(ec, "read symbolic link");
        file = next.is_absolute() ? next : file.parent_path() / next;
    }
    throw std::system_error(std::make_error_code(std::errc::too_many_symbolic_link_levels),
                            "follow symbolic links");
}

// Overwrites the file's bytes and cuts off what is left of the old ones. New
// bytes go over old ones before the cut, so a crash leaves no empty file.
void rewriteInPlace(const fs::path& file, std::string_view bytes)
{
    const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        throwErrno("open file");
    try {
        writeAll(fd, bytes);
        if (::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0)
            throwErrno("truncate file");
        if (::fsync(fd) != 0)
            throwErrno("flush file");
    } catch (...) {
        ::close(fd);
        throw;
    }
    if (::close(fd) != 0)
        throwErrno("close file");
}

bool processRuns(pid_t pid)
{
    return pid == ::getpid() ? false : ::kill(pid, 0) == 0 || errno == EPERM;
}

// The writer's pid in a temporary file's name ".<name>.<pid>.<n>.tmp", when
// the name has that form for a target name that `isTarget` accepts.
std::optional<pid_t> tempFileWriter(std::string_view entry,
                                    const std::function<bool(std::string_view)>& isTarget)
{
    if (!entry.starts_with('.') || !entry.ends_with(".tmp"))
        return std::nullopt;
    entry = entry.substr(1, entry.size() - 5); // <name>.<pid>.<n>
    const size_t serialDot = entry.rfind('.');
    if (serialDot == std::string_view::npos || serialDot == 0)
        return std::nullopt;
    const size_t pidDot = entry.rfind('.', serialDot - 1);
    if (pidDot == std::string_view::npos)
        return std::nullopt;
    const auto isNumber = [](std::string_view text) {
        return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
    };
    const std::string_view pidText = entry.substr(pidDot + 1, serialDot - pidDot - 1);
    if (!isNumber(pidText) || !isNumber(entry.substr(serialDot + 1))
        || !isTarget(entry.substr(0, pidDot)))
        return std::nullopt;
    pid_t pid = 0;
    const auto [end, ec] = std::from_chars(pidText.data(), pidText.data() + pidText.size(), pid);
    if (ec != std::errc() || end != pidText.data() + pidText.size())
        return std::nullopt;
    return pid;
}

// Gives the new file the old one's owner and group as far as we may: both as root, else the
// group when we belong to it, so a file shared through a group stays shared. Returns false when
// the new file stays ours alone, which still saves it.
bool keepOwners(int fd, const struct stat& old)
{
    return ::fchown(fd, old.st_uid, old.st_gid) == 0
           || ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
}

// Makes the rename itself durable; a folder that cannot be synced is not an
// error, the new contents are already in place.
void syncFolder(const std::filesystem::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

void replaceFileAtomically(const std::filesystem::path& link, std::string_view bytes)
{
    if (!link.has_filename())
        throw std::system_error(std::make_error_code(std::errc::invalid_argument), "no file name");
    const fs::path target = followLinks(link);
    const std::filesystem::path folder =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");

    // A rename would happily replace a file we may not write to, so ask first.
    struct stat old {};
    const bool hasOld = ::stat(target.c_str(), &old) == 0;
    if (hasOld && ::access(target.c_str(), W_OK) != 0)
        throwErrno("file is not writable");

    TTempFile temp(folder, target.filename().string());
    if (temp.fd() < 0) {
        const int error = errno;
        if (hasOld && (error == EACCES || error == EPERM)) {
            rewriteInPlace(target, bytes);
            return;
        }
        throw std::system_error(error, std::generic_category(), "create temporary file");
    }
    if (hasOld) {
        keepOwners(temp.fd(), old);
        // After the owners: a change of owner clears the set-id bits.
        if (::fchmod(temp.fd(), old.st_mode & 07777) != 0)
            throwErrno("copy file mode");
    }
    writeAll(temp.fd(), bytes);
    if (::fsync(temp.fd()) != 0)
        throwErrno("flush temporary file");
    temp.close();

    if (::rename(temp.path().c_str(), target.c_str()) != 0)
        throwErrno("replace file");
    temp.keep();
    syncFolder(folder);
}

void removeStaleTempFiles(const fs::path& folder,
                          const std::function<bool(std::string_view)>& isTarget)
{
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const std::optional<pid_t> writer = tempFileWriter(name, isTarget);
        std::error_code ignored;
        if (writer && !processRuns(*writer) && it->is_regular_file(ignored))
            fs::remove(it->path(), ignored);
    }
}
