/*
 * Defines the plain records and enums that carry the plug-in's billing, quest, gift, cloud-save
 * and player data. They hold values only and own all their text, so a listener may copy one and
 * keep it after the event. The readJson overloads at the end fill the records that arrive as JSON;
 * the enums stand beside them for typed access.
 */
#pragma once

// What the maker's plug-in sends. Every field comes from the JSON key of the same name, and a
// missing key leaves it empty.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/named_enum.h"

namespace engine {
// A declaration is enough, since the reader appears here only by reference; it keeps the JSON
// header out of every file that includes the records.
class JsonReader;
}

namespace services {

NAMED_ENUM(PurchaseState, Purchased, Canceled, Refunded)
NAMED_ENUM(QuestState, Upcoming, Open, Accepted, Completed, Expired, Failed)
NAMED_ENUM(QuestMilestoneState, NotCompleted, CompletedNotClaimed, Claimed)
NAMED_ENUM(GiftRequestType, GIFT, WISH)
NAMED_ENUM(AdPlacement, TopLeft, TopCenter, TopRight, Centered, BottomLeft, BottomCenter,
           BottomRight)
NAMED_ENUM(SharingMethod, TWITTER, WHATSAPP, OTHERS)

struct Purchase {
    std::string packageName, orderId, productId, developerPayload, type;
    std::int64_t purchaseTime = 0;
    // A payload without this key reads as Purchased, the one field here whose default is a real
    // state and not an empty value.
    PurchaseState purchaseState = PurchaseState::Purchased;
    std::string purchaseToken, signature, originalJson;  // secrets: never log them
};

struct SkuInfo {
    std::string title, price, type, description, productId, price_currency_code;
    // For example, 1990000 stands for 1.99; the whole number avoids rounding, while price is text.
    std::int64_t price_amount_micros = 0;  // millionths of the currency's unit
};

struct QueryInventoryResult {
    std::vector<Purchase> purchases;
    std::vector<SkuInfo> skus;
};

struct QuestMilestone {
    std::string questMilestoneId, questId, eventId;
    int state = 0;
    std::int64_t currentCount = 0, targetCount = 0;
    std::string rewardData;  // a JSON object, as text

    // A plain cast of the plug-in's number, so the enum's values must keep matching the numbers
    // that it sends.
    QuestMilestoneState stateEnum() const { return QuestMilestoneState(state); }
};

struct Quest {
    std::string questId, name, questDescription, iconUrl, bannerUrl;
    int state = 0;
    std::int64_t startTimestamp = 0, expirationTimestamp = 0, acceptedTimestamp = 0;
    // Without a value when the quest came with no milestone, which differs from a milestone whose
    // counts are zero.
    std::optional<QuestMilestone> currentMilestone;

    QuestState stateEnum() const { return QuestState(state); }
};

struct GiftRequest {
    std::string ID;
    GiftRequestType Type = GiftRequestType::GIFT;
    std::string PayLoad, SenderName, SenderIconURI;
};

struct SnapshotMetadata {
    std::string LastModifiedTimestamp, Description, Name;
};

/// A cloud save.
struct Snapshot {
    std::optional<SnapshotMetadata> Metadata;
    // No value means that the message had no Data key; an empty string is a save of zero bytes.
    std::optional<std::string> Data;  // the saved bytes, already decoded from Base64
};

struct PlayerLevel {
    int level = 0;
    std::int64_t minExperiencePoints = 0, maxExperiencePoints = 0;
};

struct PlayerInfo {
    std::string avatarUri, avatarUrl, avatarUriHiRes, avatarUrlHiRes, name, playerId, title;
    std::int64_t currentExperiencePoints = 0, lastLevelUpTimestamp = 0;
    std::optional<PlayerLevel> currentLevel, nextLevel;
};

// These overloads write only the fields whose keys are present, so start from a fresh record: one
// used before would keep old values.
void readJson(const engine::JsonReader& json, Purchase& purchase);
void readJson(const engine::JsonReader& json, SkuInfo& sku);
void readJson(const engine::JsonReader& json, QueryInventoryResult& inventory);
void readJson(const engine::JsonReader& json, QuestMilestone& milestone);
void readJson(const engine::JsonReader& json, Quest& quest);
void readJson(const engine::JsonReader& json, GiftRequest& gift);
void readJson(const engine::JsonReader& json, SnapshotMetadata& metadata);
void readJson(const engine::JsonReader& json, Snapshot& snapshot);

}  // namespace services
