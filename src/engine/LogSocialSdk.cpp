/*
 * Logs each call, and Init also sets the flag IsInitialized reports.
 */
#include "engine/LogSocialSdk.h"

namespace rr {

void LogSocialSdk::Init() {
    _initialized = true;
    _log.Info("social sdk initialised");
}

void LogSocialSdk::ActivateApp() {
    _log.Info("social sdk: app activated");
}

}  // namespace rr
