#include "main/web/WebSaveFile.h"

#include <emscripten/emscripten.h>

// A download through a link to a Blob: the browser's ordinary way to save a page's own file.
// clang-format off
EM_JS(void, rr_web_download, (const char* name, const char* text), {
    const blob = new Blob([UTF8ToString(text)], {type: 'application/json'});
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = UTF8ToString(name);
    link.style.display = 'none';
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function() { URL.revokeObjectURL(link.href); }, 60000);
});

// The chosen file's text goes to the page's import, which answers '' once the save was
// replaced (the page then starts again on it) or the line that says why not.
EM_JS(void, rr_web_choose_save_file, (void* importer), {
    const input = document.createElement('input');
    input.type = 'file';
    input.accept = '.json,application/json';
    input.style.display = 'none';
    input.addEventListener('change', function() {
        const file = input.files && input.files[0];
        input.remove();
        if (!file)
            return;
        file.text().then(function(text) {
            if (window.railringImportSaveWith)
                window.railringImportSaveWith(importer, text, file.name);
        });
    });
    document.body.appendChild(input);
    input.click();
});
// clang-format on

namespace rr {

void WebSaveFile::Download(const std::string& name, const std::string& text) {
    rr_web_download(name.c_str(), text.c_str());
}

void WebSaveFile::Choose(void* importer) {
    rr_web_choose_save_file(importer);
}

}  // namespace rr
