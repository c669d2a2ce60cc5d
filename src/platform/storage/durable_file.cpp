#include "platform/storage/durable_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <system_error>

namespace Platform::DurableFile {
namespace {

namespace fs = std::filesystem;

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd(fd) {}
    ~FileDescriptor() {
        if (fd >= 0) ::close(fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return fd; }
    bool Valid() const { return fd >= 0; }
    /// Closes now: close can report a write error the kernel deferred.
    bool Close() {
        const int result = ::close(fd);
        fd = -1;
        return result == 0;
    }

private:
    int fd;
};

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// In the browser the folder lives in memory, and the page hands it to IndexedDB whole once a
// frame has changed it: there is no disk for a flush to reach, and no waiting there.
int Flush(int fd) {
#ifdef __EMSCRIPTEN__
    (void)fd;
    return 0;
#else
    return ::fsync(fd);
#endif
}

}  // namespace

std::string ErrnoText(int err) { return std::error_code(err, std::generic_category()).message(); }

fs::path TempPathFor(const fs::path& target) {
    fs::path temp = target;
    temp += ".tmp";
    return temp;
}

fs::path DirectoryOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

// A rename is durable only once the directory entry itself reaches the disk.
bool SyncDirectory(const fs::path& dir, std::string& error) {
    FileDescriptor fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.Valid() || Flush(fd.Get()) != 0) {
        error = "cannot flush the directory " + dir.string() + ": " + ErrnoText(errno);
        return false;
    }
    return true;
}

// Replaces `target` with `bytes` so that any reader, even after a crash, sees either the old
// content or the new one.
bool WriteAtomically(const fs::path& target, std::string_view bytes, std::string& error) {
    const fs::path temp = TempPathFor(target);
    // A leftover temporary file is ours to replace, whatever its type: opening a FIFO there
    // would wait for a reader for ever.
    ::unlink(temp.c_str());
    FileDescriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (!fd.Valid()) {
        error = "cannot create " + temp.string() + ": " + ErrnoText(errno);
        return false;
    }
    auto fail = [&](const std::string& what) {
        const int err = errno;
        ::unlink(temp.c_str());
        error = what + ": " + ErrnoText(err);
        return false;
    };
    if (!WriteAll(fd.Get(), bytes)) return fail("cannot write " + temp.string());
    if (Flush(fd.Get()) != 0) return fail("cannot flush " + temp.string());
    if (!fd.Close()) return fail("cannot close " + temp.string());
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        return fail("cannot rename " + temp.string() + " to " + target.string());
    }
    return SyncDirectory(DirectoryOf(target), error);
}


ReadResult ReadFile(const fs::path& path, std::string& bytes, std::string& reason) {
    // The type is checked before opening, and the open never waits: opening a FIFO for
    // reading would otherwise block until something writes to it, which may be never.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT) return ReadResult::Missing;
        reason = "it cannot be examined: " + ErrnoText(errno);
        return ReadResult::Failed;
    }
    if (!S_ISREG(info.st_mode)) {
        reason = "it is not a regular file";
        return ReadResult::Failed;
    }
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!fd.Valid()) {
        if (errno == ENOENT) return ReadResult::Missing;
        reason = "it cannot be opened: " + ErrnoText(errno);
        return ReadResult::Failed;
    }
    // Checked again on what was opened, in case the file was swapped in between.
    if (::fstat(fd.Get(), &info) != 0) {
        reason = "it cannot be examined: " + ErrnoText(errno);
        return ReadResult::Failed;
    }
    if (!S_ISREG(info.st_mode)) {
        reason = "it is not a regular file";
        return ReadResult::Failed;
    }
    const auto tooLarge = [&reason] {
        reason = "it is larger than any file the game writes (more than " + std::to_string(MaxFileSize >> 20) +
                 " MB), so it was not read";
        return ReadResult::Failed;
    };
    if (info.st_size < 0 || static_cast<std::uintmax_t>(info.st_size) > MaxFileSize) return tooLarge();
    bytes.clear();
    bytes.reserve(static_cast<size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        // It may grow while it is read.
        if (bytes.size() > MaxFileSize) return tooLarge();
        const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            reason = "it cannot be read: " + ErrnoText(errno);
            return ReadResult::Failed;
        }
        bytes.append(buffer, static_cast<size_t>(got));
    }
    return ReadResult::Read;
}

// A name beside the file that no earlier damaged copy uses.
fs::path FreeDamagedPath(const fs::path& file) {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    fs::path base = file;
    base += ".damaged-";
    base += stamp;
    fs::path candidate = base;
    std::error_code ignored;
    for (int n = 2; fs::exists(fs::symlink_status(candidate, ignored)); ++n) {
        candidate = base;
        candidate += "-" + std::to_string(n);
    }
    return candidate;
}


}  // namespace Platform::DurableFile
