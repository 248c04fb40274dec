#include "shell/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void throwErrno(const char* what)
{
    throw std::system_error(errno, std::generic_category(), what);
}

// Closes the descriptor and removes the temporary file unless released.
class TTempFile {
public:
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
        if (FFd < 0)
            throwErrno("create temporary file");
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
            throwErrno("write temporary file");
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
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

void replaceFileAtomically(const std::filesystem::path& target, std::string_view bytes)
{
    if (!target.has_filename())
        throw std::system_error(std::make_error_code(std::errc::invalid_argument), "no file name");
    const std::filesystem::path folder =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");

    // A rename would happily replace a file we may not write to, so ask first.
    struct stat old {};
    const bool hasOld = ::stat(target.c_str(), &old) == 0;
    if (hasOld && ::access(target.c_str(), W_OK) != 0)
        throwErrno("file is not writable");

    TTempFile temp(folder, target.filename().string());
    if (hasOld && ::fchmod(temp.fd(), old.st_mode & 07777) != 0)
        throwErrno("copy file mode");
    writeAll(temp.fd(), bytes);
    if (::fsync(temp.fd()) != 0)
        throwErrno("flush temporary file");
    temp.close();

    if (::rename(temp.path().c_str(), target.c_str()) != 0)
        throwErrno("replace file");
    temp.keep();
    syncFolder(folder);
}
