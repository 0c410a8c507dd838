/*
 * Guards a save with a non-blocking flock on a neighbouring file. Acquire creates the folders,
 * opens the file and locks it, then hands the descriptor to a SaveLock, whose lifetime is that of
 * the lock. Each failure returns early with an error text and no lock.
 */
#include "engine/SaveLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

#include "engine/StorePaths.h"

namespace rr {

std::filesystem::path SaveLock::PathFor(const std::filesystem::path& savePath) {
    std::filesystem::path lock = savePath;
    // Appends to the file name itself, so "a.sav" gives "a.sav.lock".
    lock += ".lock";
    return lock;
}

SaveLock::AcquireResult SaveLock::Acquire(const std::filesystem::path& savePath) {
    AcquireResult result;
    const std::filesystem::path path = PathFor(savePath);
    if (path.has_parent_path()) {
        if (const std::error_code ec = StorePaths::CreatePrivateFolders(path.parent_path())) {
            result.error = fmt::format("cannot create the folder \"{}\": {}",
                                       path.parent_path().string(), ec.message());
            return result;
        }
    }
    // The lock file is never removed: a removal between another game's open and its lock
    // would let two games hold locks on two different files.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    // O_NOFOLLOW makes the open fail when the lock file's name is a symbolic link.
    if (fd < 0) {
        result.error = fmt::format("cannot open the lock file \"{}\": {}", path.string(),
                                   std::strerror(errno));
        return result;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // A signal interrupted the call, which says nothing about the lock, so it is tried again.
        if (errno == EINTR)
            continue;
        // Saved first, because close may change errno.
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) {
            result.inUse = true;
            result.error =
                fmt::format("the save is in use by another game (\"{}\")", savePath.string());
        } else {
            result.error =
                fmt::format("cannot lock \"{}\": {}", path.string(), std::strerror(error));
        }
        return result;
    }
    result.lock.reset(new SaveLock(fd));
    return result;
}

SaveLock::~SaveLock() {
    ::close(fd_);
}

}  // namespace rr
