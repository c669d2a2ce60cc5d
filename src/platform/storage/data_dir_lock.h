// The claim of one run on a data directory: a lock on a file inside it, so that two runs of
// the game (or of the simulator) never overwrite each other's saves. Every holder in one
// process shares the claim; another process sees it taken.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace Platform {

class DataDirLock {
public:
    enum class State {
        Held,       // this process holds the directory
        TakenElsewhere,  // another process holds it
        Unlockable, // no lock can be made there (a read-only directory): saves may fail anyway
        // The lock file cannot be taken (it is no regular file): another run may be writing,
        // so this one does not.
        Blocked,
    };

    DataDirLock() = default;
    /// Tries to claim `dir` without waiting.
    explicit DataDirLock(const std::filesystem::path& dir);
    ~DataDirLock();
    DataDirLock(DataDirLock&& other) noexcept;
    DataDirLock& operator=(DataDirLock&& other) noexcept;
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

    State GetState() const { return state; }
    /// Whether the directory is another run's to write (or may be).
    bool TakenByOthers() const { return state == State::TakenElsewhere || state == State::Blocked; }
    /// True when this process may write the directory's files now. Claims the directory
    /// again if another holder of this process let go of it, or the directory was removed and
    /// made again; false once another process has taken it meanwhile, or its lock cannot be taken.
    bool Confirm();
    /// Says who holds the directory, for a message: "process 1234", or why no lock was taken.
    std::string Holder() const;

    static constexpr const char* FileName = ".lock";

private:
    bool Open();
    bool Claim();
    /// Whether the lock file in the directory is still the one this lock holds.
    bool StillInPlace() const;

    std::filesystem::path file;
    int fd = -1;
    State state = State::Unlockable;
    pid_t holder = 0;
};

}  // namespace Platform
