// Record locks belong to the process, so the preference store and the achievement file of one
// run both hold the directory without refusing each other, and the lock dies with the run
// however it ends, even by SIGKILL. Closing any descriptor of the lock file lets go of the
// process's claim, which is why every write confirms it first.
#include "platform/storage/data_dir_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace Platform {

DataDirLock::DataDirLock(const std::filesystem::path& dir) {
    const std::filesystem::path file = dir / FileName;
    fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    struct stat info {};
    if (fd >= 0 && (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))) {
        ::close(fd);
        fd = -1;
    }
    if (fd < 0) {
        state = State::Unlockable;
        return;
    }
    state = Claim() ? State::Held : State::TakenElsewhere;
}

DataDirLock::~DataDirLock() {
    if (fd >= 0) ::close(fd);
}

DataDirLock::DataDirLock(DataDirLock&& other) noexcept
    : fd(std::exchange(other.fd, -1)), state(other.state), holder(other.holder) {}

DataDirLock& DataDirLock::operator=(DataDirLock&& other) noexcept {
    if (this != &other) {
        if (fd >= 0) ::close(fd);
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
    if (state == State::TakenElsewhere) return false;
    if (Claim()) return true;
    state = State::TakenElsewhere;
    return false;
}

std::string DataDirLock::Holder() const {
    return holder > 0 ? "process " + std::to_string(holder) : "another process";
}

}  // namespace Platform
