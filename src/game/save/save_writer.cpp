#include "game/save/save_writer.h"

#include "platform/storage/durable_file.h"

namespace Bagwright::Save {
namespace {

#ifdef __EMSCRIPTEN__
// A web page has no threads: each save is written when it is asked for, on the frame's thread
// (into the page's memory, which the page then hands to the browser's storage).
constexpr bool kOwnThread = false;
#else
constexpr bool kOwnThread = true;
#endif

}  // namespace

SaveWriter::SaveWriter(SaveFile file)
    : file(std::move(file)), folderLock(Platform::DurableFile::DirectoryOf(this->file.Path())) {
    if (kOwnThread) thread = std::thread([this] { Run(); });
}

SaveWriter::~SaveWriter() {
    if (!thread.joinable()) return;
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_one();
    thread.join();
}

void SaveWriter::Put(Job job) {
    if (!thread.joinable()) {
        std::string error;
        if (!Do(job, error)) errors += (errors.empty() ? "" : "; ") + error;
        return;
    }
    {
        std::lock_guard lock(mutex);
        waiting = std::move(job);
    }
    wake.notify_one();
}

void SaveWriter::Write(std::string text) { Put({false, std::move(text)}); }

void SaveWriter::Remove() { Put({true, {}}); }

void SaveWriter::Flush() {
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return !waiting && !busy; });
}

std::string SaveWriter::TakeErrors() {
    std::lock_guard lock(mutex);
    return std::exchange(errors, {});
}

bool SaveWriter::OnDisk(const std::string& text) const {
    std::string bytes, reason;
    if (Platform::DurableFile::ReadFile(file.Path(), bytes, reason) != Platform::DurableFile::ReadResult::Read)
        return false;
    if (bytes != text) return false;
    // It may have been renamed into place just before a crash: its folder is made durable too.
    std::string ignored;
    return Platform::DurableFile::SyncDirectory(Platform::DurableFile::DirectoryOf(file.Path()), ignored);
}

bool SaveWriter::Do(const Job& job, std::string& error) {
    if (!folderLock.Confirm()) {
        error = "could not save the game to " + file.Path().string() + ": " + folderLock.Holder() +
                " holds the data folder";
        return false;
    }
    if (job.remove) return file.Remove(error);
    // A game continued writes its first save again, unchanged: the file already holds it.
    if (OnDisk(job.text)) return true;
    if (Platform::DurableFile::WriteAtomically(file.Path(), job.text, error)) return true;
    error = "could not save the game to " + file.Path().string() + " (" + error + ")";
    return false;
}

void SaveWriter::Run() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return waiting || stopping; });
        // A save asked for before the stop is still written: it is the game's latest step.
        if (!waiting) return;
        Job job = std::move(*waiting);
        waiting.reset();
        busy = true;
        lock.unlock();
        std::string error;
        const bool done = Do(job, error);
        lock.lock();
        busy = false;
        if (!done) errors += (errors.empty() ? "" : "; ") + error;
        idle.notify_all();
    }
}

}  // namespace Bagwright::Save
