#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/CapturingLog.h"
#include "engine/SqliteKeyValueStore.h"
#include "support/TempFolder.h"

namespace rr {
namespace {

namespace fs = std::filesystem;

// The byte of the shared-memory file whose shared lock every connection holds while it uses
// the file; a connection that can lock it alone takes itself for the only one and rebuilds the
// file under the others' mappings.
constexpr off_t kDeadManSwitchByte = 128;

// Whether a process other than this one sees a lock on that byte, as the next opener of the
// save would: asked in a child, since a process never sees its own locks.
bool OthersSeeTheSharedMemoryHeld(const fs::path& shm) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int fd = ::open(shm.c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0)
            ::_exit(2);
        struct flock probe {};
        probe.l_type = F_WRLCK;
        probe.l_whence = SEEK_SET;
        probe.l_start = kDeadManSwitchByte;
        probe.l_len = 1;
        if (::fcntl(fd, F_GETLK, &probe) != 0)
            ::_exit(3);
        ::_exit(probe.l_type == F_UNLCK ? 1 : 0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) <= 1) << "probe status " << status;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Opening the store must leave SQLite's own locks on the save's files in place, in a fresh save
// and in one written before, whose write-ahead files are opened at once.
TEST(SaveSharedMemoryTest, AnOpenStoreKeepsItsLockOnTheSharedMemory) {
    TempFolder folder;
    CapturingLog log;
    const fs::path db = folder.path() / "save.db";
    const fs::path shm = db.string() + "-shm";
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start == 0 ? "a new save" : "a save written before");
        auto opened = SqliteKeyValueStore::Open(db, log);
        ASSERT_TRUE(opened) << opened.error;
        ASSERT_TRUE(opened.store->Transaction([&] { opened.store->SetInt("Level", start); }));
        ASSERT_TRUE(fs::exists(shm));
        EXPECT_TRUE(OthersSeeTheSharedMemoryHeld(shm));
        // Narrowing an older save's wider files must not cost the lock either.
        ASSERT_EQ(::chmod(shm.c_str(), 0644), 0);
    }
    EXPECT_EQ(log.ErrorCount(), 0u);
}

}  // namespace
}  // namespace rr
