/*
 * Init raises the flag that IsInitialized reports; both calls log one information line.
 */
#include "engine/LogSocialSdk.h"

namespace rr {

void LogSocialSdk::Init() {
    initialized_ = true;
    log_.Info("social sdk initialised");
}

void LogSocialSdk::ActivateApp() {
    log_.Info("social sdk: app activated");
}

}  // namespace rr
