#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/routine.h"

namespace engine {

/// Fields in the order in which they are sent; a name may repeat.
using HttpForm = std::vector<std::pair<std::string, std::string>>;

std::string urlEncode(std::string_view text);
/// "name=value&..." with both sides encoded.
std::string encodeForm(const HttpForm& form);

struct HttpReply {
    int status = 0;  // 0 when no answer came
    std::string body;
    std::string error;  // empty for a whole answer with a status of 2xx

    bool ok() const { return error.empty(); }
};

/// A request in flight. It is abandoned when this handle goes, and so ends with its routine:
///     const HttpRequest request = Http::get(url);
///     co_await request.finished();
class HttpRequest {
public:
    struct Transfer;
    explicit HttpRequest(std::shared_ptr<Transfer> started) : transfer(std::move(started)) {}

    bool isDone() const;
    Routine finished() const;
    const HttpReply& reply() const;

private:
    std::shared_ptr<Transfer> transfer;
};

/// Requests to http and https addresses; any other fails. None finishes in the frame it began.
struct Http {
    static constexpr float timeoutSeconds = 10;  // of real time
    static constexpr std::size_t largestReply = 4 << 20;

    static HttpRequest get(const std::string& url);
    static HttpRequest post(const std::string& url, const HttpForm& form);

    /// Answers in process, with no connection, every request whose address begins with `base`.
    /// The handler gets the rest of the address and fills the reply's status and body.
    using LocalHandler = std::function<HttpReply(std::string_view path, const HttpForm& form)>;
    static void answerLocally(std::string base, LocalHandler handler);

    /// For the engine: moves the requests on, and marks those that have ended.
    static void poll();
    /// For a simulated clock: gives each new request up to this much wall time to finish.
    static void waitForNewRequests(float wallSeconds);
};

}  // namespace engine
