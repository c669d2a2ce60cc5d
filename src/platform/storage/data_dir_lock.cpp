// Record locks belong to the process, so the preference store and the achievement file of one
// run both hold the directory without refusing each other, and the lock dies with the run
// however it ends, even by SIGKILL. Closing any descriptor of the lock file lets go of the
// process's claim, which is why every write confirms it first. A lock file that cannot be
// taken is counted as another run's: two runs that both counted it as theirs would both write.
#include "platform/storage/data_dir_lock.h"

#include <fcntl.h>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace Platform {

DataDirLock::DataDirLock(const std::filesystem::path& dir) : file(dir / FileName) {
    if (!Open()) {
        // Where nothing can be written the saves fail with their own errors; anything else
        // that stops the lock is counted as another run's.
        state = errno == EACCES || errno == EROFS || errno == ENOENT ? State::Unlockable : State::Blocked;
        return;
    }
    state = Claim() ? State::Held : State::TakenElsewhere;
}

bool DataDirLock::Open() {
    if (fd >= 0) ::close(fd);
    fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    struct stat info {};
    if (fd >= 0 && (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))) {
        ::close(fd);
        fd = -1;
        errno = EEXIST;
    }
    return fd >= 0;
}

bool DataDirLock::StillInPlace() const {
    struct stat held {}, there {};
    if (::fstat(fd, &held) != 0 || ::stat(file.c_str(), &there) != 0) return false;
    return held.st_dev == there.st_dev && held.st_ino == there.st_ino;
}

DataDirLock::~DataDirLock() {
    if (fd >= 0) ::close(fd);
}

DataDirLock::DataDirLock(DataDirLock&& other) noexcept
    : file(std::move(other.file)), fd(std::exchange(other.fd, -1)), state(other.state), holder(other.holder) {}

DataDirLock& DataDirLock::operator=(DataDirLock&& other) noexcept {
    if (this != &other) {
        if (fd >= 0) ::close(fd);
        file = std::move(other.file);
        fd = std::exchange(other.fd, -1);
        state = other.state;
        holder = other.holder;
    }
    return *this;
}

bool DataDirLock::Claim() {
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    if (::fcntl(fd, F_SETLK, &lock) == 0) return true;
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    if (::fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK) holder = probe.l_pid;
    return false;
}

bool DataDirLock::Confirm() {
    if (state == State::Unlockable) return true;
    if (state != State::Held) return false;
    // A directory removed and made again under this run holds a new lock file, which another
    // run may have taken: the lock on the old one claims nothing.
    if (!StillInPlace() && !Open()) {
        // A folder that is gone holds nobody's files: the write itself fails and says so.
        if (errno == ENOENT) return true;
        state = errno == EACCES || errno == EROFS ? State::Unlockable : State::Blocked;
        return state == State::Unlockable;
    }
    if (Claim()) return true;
    state = State::TakenElsewhere;
    return false;
}

std::string DataDirLock::Holder() const {
    if (state == State::Blocked) return "a run that may hold " + file.string() + " (it cannot be locked)";
    return holder > 0 ? "process " + std::to_string(holder) : "another process";
}

}  // namespace Platform
