/*
 * Turns the named text messages of the native plug-in into typed C++ events. receiveMessage looks
 * a name up in one table, whose rows pair it with a handler. The handler reads the payload as
 * text, a flag, a whole number or a JSON record and raises the matching static event. Handlers
 * that read a payload check for listeners first, so an unheard message is neither parsed nor
 * reported as unreadable. Reading errors travel up as DataError to receiveMessage, which logs them
 * and carries on.
 */
#include "services/bridge/vantorel_manager.h"

#include <charconv>
#include <functional>

#include "services/secrets.h"

namespace services {
namespace {

using engine::DataError;
using engine::JsonReader;
using M = VantorelManager;

/// Reads a payload and raises its event; it does nothing at all when nobody listens.
using Handler = std::function<void(const std::string& payload)>;

// One row of the table. The name is only a view, so it must point at text that lasts as long as
// the program, as the literals below do.
struct Message {
    std::string_view name;
    Handler handle;
};

// Accepts a whole number with blanks around it and an optional plus: " +42\n" gives 42. Empty
// text, "12a", "6.5" and a number too large for int, such as 3000000000, all raise DataError.
int parseInteger(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    const auto last = text.find_last_not_of(" \t\r\n");
    // Tested before substr, which would throw an out_of_range that receiveMessage does not catch.
    if (first == std::string_view::npos) throw DataError("expected a whole number");
    text = text.substr(first, last - first + 1);
    // std::from_chars takes a minus sign but not a plus, and it does not skip blanks, hence the
    // trimming above.
    if (text.starts_with('+')) text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops without an error at the first character that is no digit, so the end must
    // be compared too; otherwise "12a" would pass as 12.
    if (error != std::errc{} || end != text.data() + text.size())
        throw DataError("expected a whole number");
    return value;
}

/// The text form of a JSON value: a text's characters, or the value as JSON.
std::string textOf(const JsonReader& value) {
    // A missing key has to fail here, before its value is looked at.
    if (!value.present()) value.fail("missing");
    return value.json().is_string() ? value.json().get<std::string>()
                                    : engine::dumpJson(value.json());
}

// The handler keeps a reference to the event, not a copy, so listeners added later are reached.
// This holds because the events are static members.
Handler text(Event<std::string>& event) {
    return [&event](const std::string& payload) {
        if (event.hasListeners()) event.raise(payload);
    };
}

Handler flag(Event<bool>& event, std::string_view literal) {
    return [&event, literal](const std::string& payload) {
        // The comparison is exact, and whatever differs from the literal counts as false: for
        // connectivityChanged "1" gives true, while "0", "true" and an empty payload give false.
        if (event.hasListeners()) event.raise(payload == literal);
    };
}

Handler integer(Event<int>& event) {
    return [&event](const std::string& payload) {
        // The number is read before the event is raised, so with unreadable text no listener runs.
        if (event.hasListeners()) event.raise(parseInteger(payload));
    };
}

Handler ignored(Event<>& event) {
    // The payload is never looked at, so it cannot fail, and no check for listeners is needed to
    // save a parse.
    return [&event](const std::string&) { event.raise(); };
}

// The record's type comes from the event's, so a row needs to name only the event.
template <class Record>
Handler record(Event<Record>& event) {
    return [&event](const std::string& payload) {
        if (!event.hasListeners()) return;
        // The record is complete before a listener sees it; a bad field drops the whole message
        // and not just that field.
        const Record read = JsonReader::parse(payload, "the message").as<Record>();
        event.raise(read);
    };
}

void queryInventorySucceeded(const std::string& payload) {
    if (!M::queryInventorySucceededEvent.hasListeners()) return;
    // Logged before parsing, so that a payload that cannot be read still leaves a trace. It passes
    // through blankSecrets because purchases carry tokens and signatures that must not be logged.
    Log::info("JSON: {}", blankSecrets(payload));
    const auto inventory = JsonReader::parse(payload, "the inventory").as<QueryInventoryResult>();
    // This event takes the two lists as separate arguments, which is why the general record
    // handler does not serve here.
    M::queryInventorySucceededEvent.raise(inventory.purchases, inventory.skus);
}

void purchaseFailed(const std::string& payload) {
    if (!M::purchaseFailedEvent.hasListeners()) return;
    const JsonReader json = JsonReader::parse(payload, "the failed purchase");
    const std::string error = textOf(json["result"]);
    // Going through text lets the code arrive as a JSON number or as a string: 6 and "6" both give
    // 6, while 6.5 is refused.
    const int code = parseInteger(textOf(json["response"]));
    M::purchaseFailedEvent.raise(error, code);
}

/// Every message of the plug-in, in the order of its events.
const std::vector<Message>& messages() {
    // Built on the first call and kept for good. Names must stay unique, since the search stops at
    // the first match. The last row does nothing, but it makes its message count as known.
    static const std::vector<Message> all{
        {"pushNotificationReceived", text(M::pushNotificationReceivedEvent)},
        {"pushRegistrationComplete", text(M::pushRegistrationCompleteEvent)},
        {"googleAppInvitationFinished", text(M::googleAppInvitationFinishedEvent)},
        {"connectivityChanged", flag(M::connectivityChangedEvent, "1")},
        {"mailStatus", flag(M::mailStatusChangedEvent, "Success")},
        {"authenticationSucceeded", text(M::authenticationSucceededEvent)},
        {"authenticationFailed", integer(M::authenticationFailedEvent)},
        {"revealAchievementSucceeded", text(M::revealAchievementSucceededEvent)},
        {"revealAchievementFailed", text(M::revealAchievementFailedEvent)},
        {"unlockAchievementSucceeded", text(M::unlockAchievementSucceededEvent)},
        {"unlockAchievementFailed", text(M::unlockAchievementFailedEvent)},
        {"incrementAchievementSucceeded", text(M::incrementAchievementSucceededEvent)},
        {"incrementAchievementFailed", text(M::incrementAchievementFailedEvent)},
        {"submitScoreFailed", integer(M::submitScoreFailedEvent)},
        {"submitScoreSucceeded", ignored(M::submitScoreSucceededEvent)},
        {"questListLauncherClaimedRewardsForQuestMilestone",
         record(M::questClaimedRewardsForQuestMilestoneEvent)},
        {"userSignedOut", ignored(M::userSignedOutEvent)},
        {"questListLauncherAcceptedQuest", record(M::questListLauncherAcceptedQuestEvent)},
        {"questCompleted", record(M::questCompletedEvent)},
        {"requestReceived", ignored(M::requestReceivedEvent)},
        {"giftsLoaded", record(M::giftsLoadedEvent)},
        {"billingSupported", ignored(M::billingSupportedEvent)},
        {"billingNotSupported", text(M::billingNotSupportedEvent)},
        {"queryInventorySucceeded", queryInventorySucceeded},
        {"queryInventoryFailed", text(M::queryInventoryFailedEvent)},
        {"purchaseSucceeded", record(M::purchaseSucceededEvent)},
        {"purchaseFailed", purchaseFailed},
        {"consumePurchaseSucceeded", record(M::consumePurchaseSucceededEvent)},
        {"consumePurchaseFailed", text(M::consumePurchaseFailedEvent)},
        {"snapshotListUserRequestedNewSnapshot",
         ignored(M::snapshotListUserRequestedNewSnapshotEvent)},
        {"snapshotListCanceled", ignored(M::snapshotListCanceledEvent)},
        {"snapshotListUserSelectedSnapshot", record(M::snapshotListUserSelectedSnapshotEvent)},
        {"loadSnapshotSucceeded", record(M::loadSnapshotSucceededEvent)},
        {"loadSnapshotFailed", text(M::loadSnapshotFailedEvent)},
        {"mediationInterstitialLoaded", ignored(M::mediationInterstitialLoadedEvent)},
        {"mediationInterstitialFailed", ignored(M::mediationInterstitialFailedEvent)},
        {"mediationInterstitialClicked", text(M::mediationInterstitialClickedEvent)},
        {"mediationBannerLoaded", ignored(M::mediationBannerLoadedEvent)},
        {"mediationRewardedComplete", text(M::mediationRewardedCompleteEvent)},
        {"mediationRewardedClosed", ignored(M::mediationRewardedClosedEvent)},
        {"mediationRewardedLoaded", [](const std::string&) {}},
    };
    return all;
}

}  // namespace

std::size_t VantorelManager::messageCount() {
    // Counted from the table, so a new row changes it without further work here; the number in the
    // header's comment must be changed by hand.
    return messages().size();
}

void VantorelManager::ensureExists() {
    // Makes repeated calls harmless: a second receiver is not created.
    if (Scene::findObject<VantorelManager>()) return;
    // The plug-in addresses its messages to a node of this name, so the text must not change on
    // its own.
    Node& node = Scene::create("VantorelManager");
    node.add<VantorelManager>();
    Scene::keep(node);
}

bool VantorelManager::receiveMessage(std::string_view method, const std::string& payload) {
    for (const Message& message : messages()) {
        if (message.name != method) continue;
        // Only reading errors are swallowed; other exceptions pass on to the caller.
        try {
            message.handle(payload);
        } catch (const DataError& unreadable) {
            Log::warning("VantorelManager.{} dropped: {}", method, unreadable.what());
        }
        // True means that the name is known, even when the payload was dropped; false is kept for
        // names that the table lacks.
        return true;
    }
    return false;
}

}  // namespace services
