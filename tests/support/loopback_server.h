#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

/// A real HTTP server on a free loopback port, for as long as this lives.
class LoopbackServer {
public:
    struct Request {
        std::string method, path;
        std::string target;                              // the path with its query, as sent
        std::multimap<std::string, std::string> fields;  // of the query and the form, decoded
    };
    struct Reply {
        int status = 200;
        std::string body;
        bool never = false;  // keeps the client waiting until the server ends
    };

    /// `answer` runs on the server's own threads.
    explicit LoopbackServer(std::function<Reply(const Request&)> answer);
    ~LoopbackServer();

    std::string url(const std::string& path = "") const;
    std::vector<Request> requests() const;

private:
    struct Running;
    std::unique_ptr<Running> running;
};
