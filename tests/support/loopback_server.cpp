/*
 * Answers GET and POST on any path through a function supplied by the test, and records each
 * request first. A reply marked `never` holds its handler on a shared future, which the destructor
 * releases before it stops the server and joins its thread.
 */
#include "support/loopback_server.h"

#include <httplib.h>

#include <future>
#include <mutex>
#include <thread>

struct LoopbackServer::Running {
    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::vector<Request> requests;
    std::promise<void> ending;
};

LoopbackServer::LoopbackServer(std::function<Reply(const Request&)> answer)
    : running(std::make_unique<Running>()) {
    const auto handle = [this, answer, ended = running->ending.get_future().share()](
                            const httplib::Request& in, httplib::Response& out) {
        const Request request{in.method, in.path, in.target, in.params};
        {
            // The lock ends before `answer` runs, so `answer` may itself call `requests` without a
            // deadlock.
            const std::lock_guard lock{running->mutex};
            running->requests.push_back(request);
        }
        const Reply reply = answer(request);
        if (reply.never) ended.wait();
        out.status = reply.status;
        out.set_content(reply.body, "application/octet-stream");
    };
    running->server.Get(".*", handle).Post(".*", handle).set_keep_alive_max_count(1);
    // Bound before the thread starts, so the port is known to `url` as soon as the constructor
    // returns.
    running->port = running->server.bind_to_any_port("127.0.0.1");
    running->thread = std::thread{[this] { running->server.listen_after_bind(); }};
    while (!running->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Must come first: a handler still waiting on the future would keep the join from finishing.
    running->ending.set_value();
    running->server.stop();
    running->thread.join();
}

std::string LoopbackServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(running->port) + path;
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    const std::lock_guard lock{running->mutex};
    return running->requests;
}
