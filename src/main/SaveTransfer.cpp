/*
 * Writes a store out as JSON text and takes such text back in two steps. CheckFile bounds the size
 * and hands the text to Check, which parses it, fills a scratch store and asks SaveCheck for
 * problems; the result carries the JSON only when there are none. Replace looks at no value's
 * range itself and takes whatever is not a text as an integer, so it needs JSON that has passed
 * Check.
 */
#include "main/SaveTransfer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <limits>
#include <vector>

#include <fmt/format.h>

#include "engine/MemoryKeyValueStore.h"
#include "main/SaveDump.h"
#include "persistence/SaveCheck.h"
#include "platform/BoundedJsonReader.h"

namespace rr {

std::filesystem::path SaveTransfer::FileBeside(const std::filesystem::path& savePath) {
    return savePath.parent_path() / kFileName;
}

std::string SaveTransfer::ExportText(const IKeyValueStore& store) {
    return DumpStore(store) + "\n";
}

bool SaveTransfer::ExportFile(const IKeyValueStore& store, const std::filesystem::path& path,
                              std::string& error) {
    const std::string text = ExportText(store);
    std::filesystem::path temp = path;
    // The temporary file lies in the target's own folder, because a rename cannot cross file
    // systems. One left by an earlier run is removed first, since O_EXCL refuses a name that
    // exists.
    temp += ".tmp";
    ::unlink(temp.c_str());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        error = fmt::format("cannot write \"{}\": {}", temp.string(), std::strerror(errno));
        return false;
    }
    std::size_t written = 0;
    // A write may take fewer bytes than asked, so the loop goes on from what is written; an
    // interrupted call is repeated, and another failure leaves written short of the size.
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        written += static_cast<std::size_t>(n);
    }
    // The bytes are flushed to disk before the rename, so the final name is not given to a file
    // still waiting to be written.
    const bool ok = written == text.size() && ::fsync(fd) == 0;
    // Kept now, because close may change errno before the message is made.
    const int cause = errno;
    ::close(fd);
    std::error_code ec;
    if (ok)
        std::filesystem::rename(temp, path, ec);
    if (!ok || ec) {
        error = fmt::format("cannot write \"{}\": {}", path.string(),
                            ok ? ec.message() : std::strerror(cause));
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

SaveTransfer::Checked SaveTransfer::Check(std::string_view text) {
    Checked checked;
    Json save;
    try {
        save = BoundedJsonReader::Parse(text, kMaxFileBytes);
    } catch (const Json::exception& e) {
        checked.error = fmt::format("it is not JSON ({})", e.what());
        return checked;
    } catch (const JsonBoundsError& e) {
        checked.error = e.what();
        return checked;
    }
    if (!save.is_object()) {
        checked.error = fmt::format("it is {}, not the object of a saved game", save.type_name());
        return checked;
    }
    // The values go into a store of their own, where the readers may keep what they refuse.
    MemoryKeyValueStore scratch;
    // Only texts and whole numbers in the store's integer range go on: 2147483647 is taken, while
    // 2147483648, 1.5, true or a nested object is refused, with at most 40 bytes of it quoted.
    for (const auto& [key, value] : save.items()) {
        if (value.is_string()) {
            scratch.SetString(key, value.get<std::string>());
        } else if (value.is_number_integer() &&
                   value.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                   value.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max()) {
            scratch.SetInt(key, value.get<std::int32_t>());
        } else {
            checked.error = fmt::format(
                "\"{}\" is {}, expected a text or a whole number", key,
                value.dump(-1, ' ', false, Json::error_handler_t::replace).substr(0, 40));
            return checked;
        }
    }
    const std::vector<std::string> problems = SaveCheck::Problems(scratch);
    if (!problems.empty()) {
        // The reader's line tells of the copy it kept, which here is no copy of the player's.
        std::string first = problems.front();
        // Cuts the line from that phrase on and leaves it whole when the phrase is absent.
        if (const std::size_t kept = first.find("; kept a copy"); kept != std::string::npos)
            first.erase(kept);
        checked.error = first;
        return checked;
    }
    // Set only here, so a result returned earlier tests false and carries its error.
    checked.save = std::move(save);
    return checked;
}

SaveTransfer::Checked SaveTransfer::CheckFile(const std::filesystem::path& path) {
    Checked checked;
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        checked.error = ec.message();
        return checked;
    }
    if (size > kMaxFileBytes) {
        checked.error = fmt::format("it is {} bytes, more than any save", size);
        return checked;
    }
    std::ifstream in(path, std::ios::binary);
    std::string text(static_cast<std::size_t>(size), '\0');
    // A read that ends before the size taken above, as when the file has shrunk since, fails here
    // too.
    if (!in.read(text.data(), static_cast<std::streamsize>(text.size()))) {
        checked.error = "it cannot be read";
        return checked;
    }
    return Check(text);
}

bool SaveTransfer::Replace(const Json& save, IKeyValueStore& store, std::string& error) {
    // Keys the save lacks are deleted and the others written: a store holding a and b, given a
    // save of b and c, ends with b and c.
    const bool committed = store.Transaction([&] {
        for (const std::string& key : store.Keys()) {
            if (!save.contains(key))
                store.DeleteKey(key);
        }
        for (const auto& [key, value] : save.items()) {
            if (value.is_string())
                store.SetString(key, value.get<std::string>());
            else
                store.SetInt(key, value.get<std::int32_t>());
        }
    });
    if (!committed)
        error = "the save store did not take it";
    return committed;
}

}  // namespace rr
