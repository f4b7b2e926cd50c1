#include "server/http_front.h"

#include <httplib.h>

#include <stdexcept>

#include "server/match_service.h"

namespace server {

struct HttpFront::Server {
    httplib::Server http;
};

HttpFront::HttpFront(MatchService& service) : server(std::make_unique<Server>()) {
    httplib::Server& http = server->http;
    http.set_payload_max_length(largestBody);
    http.set_read_timeout(5);
    http.set_write_timeout(5);
    const auto answer = [&service](const httplib::Request& request, httplib::Response& response) {
        if (request.get_header_value("Content-Type") != "application/x-www-form-urlencoded") {
            response.status = 415;
            response.set_content("the body must be a URL-encoded form", "text/plain");
            return;
        }
        // The form's own order is lost here; the service reads fields by name.
        const engine::HttpForm form(request.params.begin(), request.params.end());
        const engine::HttpReply reply = service.answer(request.path, form);
        response.status = reply.status;
        response.set_content(reply.body, reply.status == 200 && request.path == "/cmd/findgame"
                                             ? "application/json"
                                             : "text/plain");
    };
    http.Post("/cmd/findgame", answer);
    http.Post("/cmd/savegame", answer);
}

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
