/*
 * Puts the match service behind HTTP. Both POST routes share one handler, which checks the content
 * type, reads the body up to a limit, decodes it into a form and passes path and form to the
 * service, whose status and text become the response. A stage that fails answers at once with its
 * own status, so the service is given only decoded forms. Binding and listening are separate
 * steps: `bind` has to succeed before `run`, which then blocks its thread until `stop`.
 */
#include "server/http_front.h"

#include <httplib.h>

#include <stdexcept>

#include "server/match_service.h"

namespace server {
namespace {

std::optional<int> hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// Undoes the escapes of one name or value: "a+b%2Fc" becomes "a b/c", since the digits 2 and 15
// join as 2 << 4 | 15 = 47, the slash.
std::optional<std::string> decodePart(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            decoded += ' ';
        } else if (text[i] != '%') {
            decoded += text[i];
        } else {
            // An escape needs two characters after the sign. In "50%4" the sign is at 2, and 2 + 2
            // reaches the size of 4, so the text is refused.
            if (i + 2 >= text.size()) return std::nullopt;
            const auto high = hexDigit(text[i + 1]), low = hexDigit(text[i + 2]);
            if (!high || !low) return std::nullopt;
            decoded += char(*high << 4 | *low);
            i += 2;
        }
    }
    return decoded;
}

}  // namespace

std::optional<engine::HttpForm> decodeForm(std::string_view body) {
    engine::HttpForm form;
    while (!body.empty()) {
        const std::string_view pair = body.substr(0, body.find('&'));
        // Drops the pair and the "&" after it. The last pair has no "&", and the minimum keeps the
        // cut inside the body.
        body.remove_prefix(std::min(body.size(), pair.size() + 1));
        if (pair.empty()) continue;
        const std::size_t equals = pair.find('=');
        const auto name = decodePart(pair.substr(0, equals));
        // A field without "=" gets an empty value, and only the first "=" splits, so "a=b=c" is
        // "a" with "b=c".
        const auto value = decodePart(equals == pair.npos ? "" : pair.substr(equals + 1));
        if (!name || !value) return std::nullopt;
        form.emplace_back(std::move(*name), std::move(*value));
    }
    return form;
}

struct HttpFront::Server {
    httplib::Server http;
};

// The handler keeps a reference to the service, so the service must outlive this object.
HttpFront::HttpFront(MatchService& service) : server(std::make_unique<Server>()) {
    httplib::Server& http = server->http;
    http.set_payload_max_length(largestBody);
    // A kept-alive connection holds its thread, so there are enough for many riders at once.
    http.new_task_queue = [] { return new httplib::ThreadPool(64); };
    http.set_tcp_nodelay(true);  // a reply in two writes would otherwise wait for an ack
    http.set_keep_alive_max_count(1000);
    http.set_read_timeout(5);
    http.set_write_timeout(5);
    const auto answer = [&service](const httplib::Request& request, httplib::Response& response,
                                   const httplib::ContentReader& content) {
        const auto refuse = [&](int status, const char* reason) {
            response.status = status;
            response.set_content(reason, "text/plain");
        };
        if (request.get_header_value("Content-Type") != "application/x-www-form-urlencoded")
            return refuse(415, "the body must be a URL-encoded form");
        std::string body;
        const bool whole = content([&](const char* bytes, std::size_t count) {
            // Returning false ends the reading, so an oversized body is given up before the excess
            // is appended. A body of exactly `largestBody` bytes still passes.
            if (body.size() + count > largestBody) return false;
            body.append(bytes, count);
            return true;
        });
        if (!whole) return refuse(413, "the body is too large");
        const std::optional<engine::HttpForm> form = decodeForm(body);
        if (!form) return refuse(400, "the body is not a URL-encoded form");
        const engine::HttpReply reply = service.answer(request.path, *form);
        response.status = reply.status;
        response.set_content(reply.body, reply.status == 200 && request.path == "/cmd/findgame"
                                             ? "application/json"
                                             : "text/plain");
    };
    http.Post("/cmd/findgame", answer);
    http.Post("/cmd/savegame", answer);
}

// Defined here because the unique pointer needs the whole `Server` type to delete it, and the
// header only declares that type.
HttpFront::~HttpFront() = default;

int HttpFront::bind(const std::string& host, int port) {
    const int bound = port == 0 ? server->http.bind_to_any_port(host)
                                : (server->http.bind_to_port(host, port) ? port : -1);
    if (bound < 0)
        throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port));
    return bound;
}

void HttpFront::run() {
    server->http.listen_after_bind();
}

void HttpFront::stop() {
    server->http.stop();
}

}  // namespace server
