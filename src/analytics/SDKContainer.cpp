/*
 * Wraps the analytics client in an event manager, then activates the social SDK, or initialises it
 * if it is not yet.
 */
#include "analytics/SDKContainer.h"

#include "analytics/AnalyticEventManager.h"

namespace rr {

SDKContainer::SDKContainer(IAnalyticsClient& analyticsClient, ISocialSdk& socialSdk, ILog& log)
    : analyticManager(std::make_unique<AnalyticEventManager>(analyticsClient, log)) {
    if (socialSdk.IsInitialized())
        socialSdk.ActivateApp();
    else
        socialSdk.Init();
}

}  // namespace rr
