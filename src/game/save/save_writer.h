// SaveWriter: writes the save file on a thread of its own (where there are threads), so the fsyncs of a durable write
// (several milliseconds on a busy disk) never hold up a frame. Only the newest save matters:
// one waiting to be written is replaced by a newer one, and removing the file replaces both; a
// save the file already holds is not written again.
// Whatever the moment of a crash, the file holds a whole save that the game did reach.
#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "game/save/save_file.h"
#include "platform/storage/data_dir_lock.h"

namespace Bagwright::Save {

class SaveWriter {
public:
    explicit SaveWriter(SaveFile file);
    /// Finishes the job waiting, if any, then stops the thread.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    const SaveFile& File() const { return file; }

    /// Writes `text` (a saved game's JSON) in place of any save still waiting.
    void Write(std::string text);
    /// Removes the file once whatever is being written is done.
    void Remove();
    /// Waits until nothing is waiting or being written.
    void Flush();
    /// The errors since the last call (empty when none), to be reported on the frame's thread.
    std::string TakeErrors();

private:
    struct Job {
        bool remove = false;
        std::string text;
    };

    void Run();
    void Put(Job job);
    /// Carries out one job; false with `error` when it failed.
    bool Do(const Job& job, std::string& error);
    /// Whether the file already holds `text`, durably.
    bool OnDisk(const std::string& text) const;

    SaveFile file;
    /// Confirmed before every change to the file: a run that lost its data folder to another
    /// run never writes over that run's game.
    Platform::DataDirLock folderLock;
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::optional<Job> waiting;
    bool busy = false;
    bool stopping = false;
    std::string errors;
    std::thread thread;
};

}  // namespace Bagwright::Save
