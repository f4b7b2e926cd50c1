/*
 * Runs the match service as a program of its own. It reads the address and database file from the
 * command line, opens the store, fills it with house rides if it is empty, and serves until SIGINT
 * or SIGTERM. A malformed address exits with 2, and a failure while opening or serving with 1.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "engine/platform/files.h"
#include "server/http_front.h"
#include "server/match_service.h"

namespace {

// Signal handlers take no context, so the front is reached through this pointer.
server::HttpFront* running = nullptr;

void stopRunning(int) {
    if (running) running->stop();
}

/// A new store starts with the house rides that ship with the game, if it ships any.
void seed(server::MatchService& service) {
    // Only an empty store is seeded, so a restart does not add the same rides again.
    if (!service.isEmpty()) return;
    const auto rides = engine::readFile(engine::Assets::staged("assets") / server::houseRidesFile);
    if (!rides) return;
    std::cout << "Stored " << service.addHouseRides(*rides) << " house rides.\n";
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App program{"The match service of Velocrest's online duels."};
    std::string listen = "127.0.0.1:8750", database = "velocrest-matches.db";
    program.add_option("--listen", listen, "HOST:PORT to answer on; port 0 takes a free one")
        ->capture_default_str();
    program.add_option("--db", database, "The SQLite file of the rides")->capture_default_str();
    CLI11_PARSE(program, argc, argv);

    // The last colon splits, so a host may contain colons itself.
    const std::size_t colon = listen.rfind(':');
    int port = -1;
    if (colon != std::string::npos) {
        try {
            port = std::stoi(listen.substr(colon + 1));
        } catch (const std::exception&) {
        }
    }
    // A missing colon, text that is no number and one too large for an int all leave -1, so they
    // end here together with a port like 70000.
    if (port < 0 || port > 65535) {
        std::cerr << "--listen takes HOST:PORT, such as 127.0.0.1:8750\n";
        return 2;
    }
    try {
        server::MatchService service(database);
        seed(service);
        server::HttpFront front(service);
        const int bound = front.bind(listen.substr(0, colon), port);
        std::cout << "Listening on http://" << listen.substr(0, colon) << ":" << bound << std::endl;
        // Set before the handlers are installed, so that a signal finds the front.
        running = &front;
        std::signal(SIGINT, stopRunning);
        std::signal(SIGTERM, stopRunning);
        front.run();
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << "\n";
        return 1;
    }
}
