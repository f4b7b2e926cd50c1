#pragma once

#include <string>
#include <vector>

#include "engine/platform/native.h"
#include "engine/prelude.h"
#include "services/bridge/records.h"

namespace services {

/// The receiving end of the maker's native plug-in: each message to the node "VantorelManager"
/// becomes one of these events. A payload that cannot be read is dropped with a warning.
class VantorelManager : public Component, public engine::MessageReceiver {
public:
    using TextEvent = Event<std::string>;

    /// Makes the kept node, unless the scene already has a bridge.
    static void ensureExists();
    /// The messages that it takes, 41 in this edition.
    static std::size_t messageCount();
    bool receiveMessage(std::string_view method, const std::string& payload) override;

    // The device
    static inline TextEvent pushNotificationReceivedEvent;     // JSON
    static inline TextEvent pushRegistrationCompleteEvent;     // token
    static inline TextEvent googleAppInvitationFinishedEvent;  // ids
    static inline Event<bool> connectivityChangedEvent, mailStatusChangedEvent;

    // Game services; a number is an error code
    static inline TextEvent authenticationSucceededEvent;  // player id
    static inline Event<int> authenticationFailedEvent, submitScoreFailedEvent;
    static inline Event<> submitScoreSucceededEvent, userSignedOutEvent, requestReceivedEvent;
    static inline Event<QuestMilestone> questClaimedRewardsForQuestMilestoneEvent;
    static inline Event<Quest> questListLauncherAcceptedQuestEvent, questCompletedEvent;
    static inline Event<std::vector<GiftRequest>> giftsLoadedEvent;

    // Achievements, each with the achievement's id
    static inline TextEvent revealAchievementSucceededEvent, revealAchievementFailedEvent;
    static inline TextEvent unlockAchievementSucceededEvent, unlockAchievementFailedEvent;
    static inline TextEvent incrementAchievementSucceededEvent, incrementAchievementFailedEvent;

    // Billing; a text is the error
    static inline Event<> billingSupportedEvent;
    static inline TextEvent billingNotSupportedEvent, queryInventoryFailedEvent;
    static inline Event<std::vector<Purchase>, std::vector<SkuInfo>> queryInventorySucceededEvent;
    static inline Event<Purchase> purchaseSucceededEvent, consumePurchaseSucceededEvent;
    static inline Event<std::string, int> purchaseFailedEvent;
    static inline TextEvent consumePurchaseFailedEvent;

    // Cloud saves
    static inline Event<> snapshotListUserRequestedNewSnapshotEvent, snapshotListCanceledEvent;
    static inline Event<SnapshotMetadata> snapshotListUserSelectedSnapshotEvent;
    static inline Event<Snapshot> loadSnapshotSucceededEvent;
    static inline TextEvent loadSnapshotFailedEvent;  // error code

    // Ad mediation
    static inline Event<> mediationInterstitialLoadedEvent, mediationInterstitialFailedEvent;
    static inline TextEvent mediationInterstitialClickedEvent;  // network name
    static inline TextEvent mediationRewardedCompleteEvent;     // reward
    static inline Event<> mediationBannerLoadedEvent, mediationRewardedClosedEvent;
    static inline Event<> mediationRewardedLoadedEvent;  // its message is ignored
};

}  // namespace services
