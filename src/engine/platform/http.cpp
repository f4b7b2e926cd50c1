/*
 * Carries out HTTP requests on the calling thread with curl's multi interface, without blocking a
 * frame. A request creates a shared Transfer that the caller's handle owns and the in-flight list
 * only watches. Curl, a local handler, a bad address or the deadline marks it answered, and the
 * next poll marks it done and drops it from the list. Callers that wait with finished therefore
 * need poll to run regularly.
 */
#include "engine/platform/http.h"

#include <curl/curl.h>

#include <chrono>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

using Multi = std::shared_ptr<CURLM>;

// Curl holds this object's address, so it must stay in one place; begin creates it on the heap for
// that reason.
struct HttpRequest::Transfer {
    HttpReply reply;
    double deadline = Time::preciseRealTime() + Http::timeoutSeconds;
    bool answered = false;  // by the other side; `done` follows at the next poll
    bool done = false, waitedFor = false;
    Multi multi;
    std::unique_ptr<CURL, void (*)(CURL*)> easy{nullptr, curl_easy_cleanup};

    ~Transfer() { disconnect(); }

    void disconnect() {
        // Curl wants a handle taken out of its multi before it is cleaned up. The transfer's own
        // share of the multi keeps that valid to the end. Local and refused requests have no easy
        // handle and skip this.
        if (easy) curl_multi_remove_handle(multi.get(), easy.get());
        easy.reset();
    }

    void end(std::string error) {
        // An error from the transfer itself wins over the status. Otherwise 204 / 100 is 2 and
        // passes, while 404 becomes "HTTP status 404".
        if (error.empty() && reply.status / 100 != 2)
            error = fmt::format("HTTP status {}", reply.status);
        reply.error = std::move(error);
        answered = true;
        disconnect();
    }
};

namespace {

using Transfer = HttpRequest::Transfer;

Static<Multi> sharedMulti;
// Weak, so that dropping the last HttpRequest destroys the transfer and cuts its connection at
// once.
Static<std::vector<std::weak_ptr<Transfer>>> inFlight;
Static<std::vector<std::pair<std::string, Http::LocalHandler>>> localHandlers;

std::size_t receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
    std::string& body = static_cast<Transfer*>(transfer)->reply.body;
    // Returning fewer bytes than were offered makes curl abort the transfer with a write error.
    // The limit, 4 << 20, is 4194304 bytes, and a body of exactly that size still passes.
    if (body.size() + count > Http::largestReply) return 0;
    body.append(bytes, count);
    return count;
}

void connect(Transfer& transfer, const std::string& url, const HttpForm* form) {
    if (!*sharedMulti) sharedMulti = Multi{curl_multi_init(), curl_multi_cleanup};
    transfer.multi = *sharedMulti;
    transfer.easy.reset(curl_easy_init());
    CURL* easy = transfer.easy.get();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are held to the same two protocols, so a server cannot send the request on to a
    // file: address.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 4L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    // Curl copies the fields, so the encoded string may go at the end of this line.
    if (form) curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, encodeForm(*form).c_str());
    curl_multi_add_handle(transfer.multi.get(), easy);
}

HttpRequest begin(const std::string& url, const HttpForm* form) {
    const auto transfer = std::make_shared<Transfer>();
    inFlight->push_back(transfer);
    // The first handler registered wins where several bases match.
    const auto local =
        std::ranges::find_if(*localHandlers, [&](auto& h) { return url.starts_with(h.first); });
    if (local != localHandlers->end()) {
        // The handler runs right here, yet isDone stays false until the next poll, as for a remote
        // request. A handler must set a status: the default 0 would end as "HTTP status 0".
        transfer->reply = local->second(url.substr(local->first.size()), form ? *form : HttpForm{});
        transfer->end({});
    } else if (url.starts_with("http://") || url.starts_with("https://")) {
        connect(*transfer, url, form);
    } else {
        transfer->end("the address is not http or https");
    }
    return HttpRequest{transfer};
}

void pump() {
    CURLM* multi = (*sharedMulti).get();
    if (!multi) return;
    int count = 0;
    curl_multi_perform(multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
        Transfer* transfer = nullptr;
        long status = 0;
        // Everything is read from the message before end is called, because end frees the easy
        // handle and the message does not outlive it.
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
        transfer->reply.status = int(status);
        transfer->end(message->data.result == CURLE_OK ? ""
                                                       : curl_easy_strerror(message->data.result));
    }
}

}  // namespace

std::string urlEncode(std::string_view text) {
    std::string encoded;
    for (const unsigned char c : text) {
        // Works byte by byte on UTF-8: a space becomes "%20" and "é" becomes "%C3%A9". The test
        // against 128 keeps the locale from letting other bytes through.
        const bool plain =
            (c < 128 && std::isalnum(c)) || c == '-' || c == '_' || c == '.' || c == '~';
        encoded += plain ? std::string(1, char(c)) : fmt::format("%{:02X}", c);
    }
    return encoded;
}

std::string encodeForm(const HttpForm& form) {
    std::string encoded;
    for (const auto& [name, value] : form) {
        encoded += (encoded.empty() ? "" : "&") + urlEncode(name) + "=" + urlEncode(value);
    }
    return encoded;
}

bool HttpRequest::isDone() const {
    return transfer->done;
}

Routine HttpRequest::finished() const {
    while (!isDone()) co_await nextFrame();
}

const HttpReply& HttpRequest::reply() const {
    return transfer->reply;
}

HttpRequest Http::get(const std::string& url) {
    return begin(url, nullptr);
}

HttpRequest Http::post(const std::string& url, const HttpForm& form) {
    return begin(url, &form);
}

void Http::answerLocally(std::string base, LocalHandler handler) {
    localHandlers->emplace_back(std::move(base), std::move(handler));
}

void Http::poll() {
    if (inFlight->empty()) return;
    pump();
    // Entries leave the list when their handle is gone or their answer has come. A reply that pump
    // has just brought in counts even if its deadline has passed, as answered is looked at first.
    std::erase_if(*inFlight, [](const std::weak_ptr<Transfer>& entry) {
        const auto transfer = entry.lock();
        if (!transfer) return true;
        if (!transfer->answered && Time::preciseRealTime() >= transfer->deadline)
            transfer->end("timed out");
        // Assigns and returns the same value: marking a transfer done and erasing it are one step.
        return transfer->done = transfer->answered;
    });
}

void Http::waitForNewRequests(float wallSeconds) {
    if (inFlight->empty()) return;
    using Clock = std::chrono::steady_clock;
    // Set once, so all requests that are new in this call share the time.
    const auto limit = Clock::now() + std::chrono::duration<float>(wallSeconds);
    for (const auto& entry : *inFlight) {
        const auto transfer = entry.lock();
        // The exchange marks the request as waited for, so a slow server holds up the simulated
        // clock for one call only.
        if (!transfer || std::exchange(transfer->waitedFor, true)) continue;
        for (pump(); !transfer->answered && Clock::now() < limit; pump()) {
            // Sleeps for at most 10 ms, or less when there is traffic, before pumping again. The
            // request is still not done afterwards; that is left to poll.
            curl_multi_poll(transfer->multi.get(), nullptr, 0, 10, nullptr);
        }
    }
}

}  // namespace engine
