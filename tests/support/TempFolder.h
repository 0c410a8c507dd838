/*
 * Gives a test its own folder under the system's temporary directory.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

namespace rr {

// A fresh folder per test, removed afterwards.
class TempFolder {
  public:
    TempFolder() {
        // mkdtemp writes the unique name over the X's, hence the writable string. On failure the
        // path stays empty.
        std::string pattern = (std::filesystem::temp_directory_path() / "rr-store-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data()) != nullptr ? std::filesystem::path(pattern)
                                                     : std::filesystem::path();
    }
    ~TempFolder() {
        // The error code overload reports failure without throwing from the destructor.
        std::error_code ec;
        if (!path_.empty())
            std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace rr
