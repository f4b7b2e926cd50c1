/*
 * Fills the bridge's records from JSON objects. Each readJson overload lists pairs of a key and a
 * pointer to member, and readFields walks that list, writing the fields whose keys are there. The
 * overloads keep no state, so the only result is the record passed in. Snapshot adds a step of its
 * own, because its data arrives as Base64 and must be decoded before it is stored.
 */
#include "services/bridge/records.h"

#include "engine/core/json.h"
#include "engine/platform/crypto.h"

namespace services {
namespace {

/// Each named field from its key, when the key is there.
template <class Record, class... Fields>
void readFields(const engine::JsonReader& json, Record& record, const Fields&... fields) {
    // Checked first, so that a list or a plain value is reported as such and not taken for an
    // object whose keys are all missing.
    json.check(json.json().is_object(), "expected an object");
    (json.readIfPresent(fields.first, record.*fields.second), ...);
}

// Both template arguments are deduced from the member pointer, so a key can be paired with a
// string, a number, an enum or a nested record without naming its type.
template <class Record, class T>
std::pair<const char*, T Record::*> field(const char* key, T Record::*member) {
    // The pair keeps only the pointer to the key, so the key must outlive the read; the string
    // literals used below do.
    return {key, member};
}

}  // namespace

void readJson(const engine::JsonReader& json, Purchase& purchase) {
    using P = Purchase;
    readFields(json, purchase, field("packageName", &P::packageName), field("orderId", &P::orderId),
               field("productId", &P::productId), field("developerPayload", &P::developerPayload),
               field("type", &P::type), field("purchaseTime", &P::purchaseTime),
               field("purchaseState", &P::purchaseState), field("purchaseToken", &P::purchaseToken),
               field("signature", &P::signature), field("originalJson", &P::originalJson));
}

void readJson(const engine::JsonReader& json, SkuInfo& sku) {
    using S = SkuInfo;
    readFields(json, sku, field("title", &S::title), field("price", &S::price),
               field("type", &S::type), field("description", &S::description),
               field("productId", &S::productId),
               field("price_currency_code", &S::price_currency_code),
               field("price_amount_micros", &S::price_amount_micros));
}

void readJson(const engine::JsonReader& json, QueryInventoryResult& inventory) {
    using Q = QueryInventoryResult;
    // Both lists are optional: an inventory with purchases but no skus leaves the second list
    // empty and is no error.
    readFields(json, inventory, field("purchases", &Q::purchases), field("skus", &Q::skus));
}

void readJson(const engine::JsonReader& json, QuestMilestone& milestone) {
    using M = QuestMilestone;
    readFields(json, milestone, field("questMilestoneId", &M::questMilestoneId),
               field("questId", &M::questId), field("eventId", &M::eventId),
               field("state", &M::state), field("currentCount", &M::currentCount),
               field("targetCount", &M::targetCount), field("rewardData", &M::rewardData));
}

void readJson(const engine::JsonReader& json, Quest& quest) {
    using Q = Quest;
    readFields(json, quest, field("questId", &Q::questId), field("name", &Q::name),
               field("questDescription", &Q::questDescription), field("iconUrl", &Q::iconUrl),
               field("bannerUrl", &Q::bannerUrl), field("state", &Q::state),
               field("startTimestamp", &Q::startTimestamp),
               field("expirationTimestamp", &Q::expirationTimestamp),
               field("acceptedTimestamp", &Q::acceptedTimestamp),
               field("currentMilestone", &Q::currentMilestone));
}

void readJson(const engine::JsonReader& json, GiftRequest& gift) {
    using G = GiftRequest;
    // These keys begin with capitals, unlike those of the billing and quest records, and must stay
    // spelled as the plug-in sends them.
    readFields(json, gift, field("ID", &G::ID), field("Type", &G::Type),
               field("PayLoad", &G::PayLoad), field("SenderName", &G::SenderName),
               field("SenderIconURI", &G::SenderIconURI));
}

void readJson(const engine::JsonReader& json, SnapshotMetadata& metadata) {
    using M = SnapshotMetadata;
    readFields(json, metadata, field("LastModifiedTimestamp", &M::LastModifiedTimestamp),
               field("Description", &M::Description), field("Name", &M::Name));
}

void readJson(const engine::JsonReader& json, Snapshot& snapshot) {
    // Data is left out of this list because the generic read would store the Base64 text itself in
    // place of the bytes.
    readFields(json, snapshot, field("Metadata", &Snapshot::Metadata));
    if (const auto data = json["Data"]; data.present()) {
        // For example, "QQA=" becomes the two bytes 41 00, which snapshotText later shows as "A".
        // A missing key leaves Data without a value.
        snapshot.Data = engine::fromBase64(data.as<std::string>());
        // The decoder gives no value for text that is not Base64; that fails the whole record, so
        // a broken save is not mistaken for an absent one.
        if (!snapshot.Data) data.fail("expected Base64");
    }
}

}  // namespace services
