#pragma once

#include <string>

namespace rr {

// The browser's side of the save file: the export becomes a download, the import starts with
// the page's file chooser, whose text comes back later through the page's import entry.
class WebSaveFile {
  public:
    // Offers text as a file of that name for the browser to download.
    static void Download(const std::string& name, const std::string& text);
    // Opens the page's file chooser; the chosen file's text is handed to the page's import
    // entry with importer, and the page reloads once it was taken.
    static void Choose(void* importer);
};

}  // namespace rr
