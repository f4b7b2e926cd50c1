/*
 * Logs ad callbacks and passes a rewarded video's loading and closing to the registered handler,
 * if any.
 */
#include "services/ads/ad_manager.h"

namespace services {

void AdManager::awake() {
    // A copy that is not the instance removes its whole node.
    if (instance().get() != this) destroy(node());
}

void AdManager::note(std::string_view callback) {
    Log::info("{} event received", callback);
}

void AdManager::HandleRewardBasedVideoLoaded() {
    note("HandleRewardBasedVideoLoaded");
    if (*rewardedVideoLoaded) (*rewardedVideoLoaded)(true);
    note("HandleRewardBasedVideoLoaded");
}

void AdManager::HandleRewardBasedVideoClosed() {
    if (*rewardedVideoFinished) (*rewardedVideoFinished)(false);
    note("HandleRewardBasedVideoClosed");
}

}  // namespace services
