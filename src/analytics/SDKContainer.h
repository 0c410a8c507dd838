#pragma once

#include <memory>

#include "analytics/IAnalyticManager.h"
#include "platform/IAnalyticsClient.h"
#include "platform/ILog.h"
#include "platform/ISocialSdk.h"

namespace rr {

// Built first at start-up: owns the analytics manager the wave controller reports to, and
// tells the social SDK that the app is running.
class SDKContainer {
  public:
    SDKContainer(IAnalyticsClient& analyticsClient, ISocialSdk& socialSdk, ILog& log);

    std::unique_ptr<IAnalyticManager> analyticManager;
};

}  // namespace rr
