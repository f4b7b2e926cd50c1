#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/http.h"

namespace server {

class MatchService;

/// The fields of a URL-encoded body, in order; none when an escape is broken.
std::optional<engine::HttpForm> decodeForm(std::string_view body);

/// The match service over HTTP: form POSTs to "/cmd/findgame" and "/cmd/savegame", with bodies
/// of a bounded size. Requests are answered on a pool of threads.
class HttpFront {
public:
    static constexpr std::size_t largestBody = 1 << 20;

    explicit HttpFront(MatchService& service);
    ~HttpFront();

    /// Port 0 takes a free one; gives the port. Throws when the address cannot be had.
    int bind(const std::string& host, int port);
    /// Answers until `stop`.
    void run();
    /// From any thread.
    void stop();

private:
    struct Server;
    std::unique_ptr<Server> server;
};

}  // namespace server
