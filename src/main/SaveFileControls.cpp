/*
 * Subscribes each button's press to its handler and shows the text it returns on the panel.
 */
#include "main/SaveFileControls.h"

#include <utility>

namespace rr {

SaveFileControls::SaveFileControls(PausePanel& panel, Handler onExport, Handler onImport)
    : panel_(panel) {
    auto bind = [this](IUiButton* button, Handler handler) {
        // Calling an empty handler would throw, so that button stays unbound.
        if (button == nullptr || !handler)
            return;
        subscriptions_.Add(button->OnPress().Subscribe(
            [this, handler = std::move(handler)] { panel_.ShowTransfer(handler()); }));
    };
    bind(panel.exportButton, std::move(onExport));
    bind(panel.importButton, std::move(onImport));
}

}  // namespace rr
