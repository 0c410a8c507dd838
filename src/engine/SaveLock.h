#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace rr {

// Keeps a second game off a save that a running game plays: an advisory lock on a file beside
// the save, held for the whole run. The system lets go of it when the process ends, however
// it ends, so a killed game never leaves its save locked.
class SaveLock {
  public:
    // The held lock, or nothing and why: inUse when another game holds it.
    struct AcquireResult {
        std::unique_ptr<SaveLock> lock;
        bool inUse = false;
        std::string error;

        explicit operator bool() const { return lock != nullptr; }
    };

    // Takes the lock of the save at savePath without waiting, creating the lock file (and the
    // save's folders) when missing.
    static AcquireResult Acquire(const std::filesystem::path& savePath);
    // The lock file of a save: beside it, with ".lock" added to its name.
    static std::filesystem::path PathFor(const std::filesystem::path& savePath);

    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

  private:
    explicit SaveLock(int fd) : fd_(fd) {}

    int fd_;
};

}  // namespace rr
