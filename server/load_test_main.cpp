// Times the match service on loopback: finds a second from many riders at once over a full
// store, and whether a kill in the middle of saving loses a ride that was acknowledged.

#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <random>
#include <thread>

#include "engine/core/json.h"
#include "engine/platform/crypto.h"
#include "engine/platform/http.h"
#include "server/http_front.h"
#include "server/match_service.h"

namespace {

namespace fs = std::filesystem;
using engine::Json;
using Clock = std::chrono::steady_clock;

constexpr const char* formType = "application/x-www-form-urlencoded";

// Writes the least significant byte first whatever the host's own order: 1.0f is 0x3F800000 and
// goes out as 00 00 80 3F.
void writeFloat(std::string& bytes, float value) {
    const auto word = std::bit_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) bytes += char(word >> (8 * i) & 0xFF);
}

/// A ride of `seconds` at a steady 40 units a second, sampled ten times a second.
std::pair<std::string, std::string> steadyRide(int seconds) {
    std::string positions, events;
    const int samples = seconds * 10;
    for (int i = 1; i <= samples; ++i) {
        // Each time comes from the counter instead of a running sum, so rounding errors do not
        // pile up. A ride of 90 s has 900 samples of five floats, which is 18,000 bytes.
        const float time = 0.1f * float(i);
        for (const float value : {time, 1.75f, 40 * time, 0.f, 10 * time})
            writeFloat(positions, value);
    }
    events += char(3);
    // The same expression as the last sample's time, so the event falls on exactly that float.
    writeFloat(events, 0.1f * float(samples));
    events += std::string(6, '\0');
    return {positions, events};
}

// Holds every key that `checkedCard` asks for; only the rating varies, and it has to stay within 0
// to 100000 to be accepted.
std::string card(int rating) {
    return R"({"CarModel":"cafe","CarPR":)" + std::to_string(rating) +
           R"(,"ColorID":0,"DecalID":0,"TireID":0,"MaxSpeed":250,"Braking":1,)"
           R"("Handling":1,"Acceleration":1,"Nitro":1})";
}

engine::HttpForm findForm(int room, int rating) {
    return {{"user_id", "0"},
            {"user_level", "10"},
            {"room_id", std::to_string(room)},
            {"car_data", card(rating)},
            {"multiplayer_version", "3"}};
}

// Stores rides through `addHouseRides`, 500 to a batch, so 10,000 rides take 20 calls and no
// single JSON text has to hold them all. All rides share one recording, encoded once before the
// loop.
void fill(server::MatchService& service, int rides) {
    const auto [positions, events] = steadyRide(90);
    const std::string positionText = engine::toBase64(positions),
                      eventText = engine::toBase64(events);
    // The fixed seed gives the same ratings, from 50 to 999, in each run, so runs can be compared.
    std::mt19937 random(7);
    for (int done = 0; done < rides;) {
        Json batch = Json::array();
        for (int i = 0; i < 500 && done < rides; ++i, ++done) {
            const int rating = 50 + int(random() % 950);
            // Names repeat after 2000 rides and rooms after 4. As 4 divides 2000, a rider stays in
            // one room, with five rides there when 10,000 are stored.
            batch.push_back({{"rider", "Rider " + std::to_string(done % 2000)},
                             {"country", "NO"},
                             {"user_level", 10},
                             {"room_id", done % 4},
                             {"seed", done},
                             {"speed", 1.0},
                             {"is_P1", done % 2 == 0},
                             {"car_data", *engine::parseJson(card(rating))},
                             {"car_positions", positionText},
                             {"ingame_data", eventText}});
        }
        service.addHouseRides(engine::dumpJson(batch));
    }
}

void timeFinds(const fs::path& folder, int rides, int clients, double seconds) {
    server::MatchService service(folder / "load.db", {.ridesPerRoom = std::size_t(rides)});
    const auto filling = Clock::now();
    fill(service, rides);
    std::cout << "stored " << rides << " rides of 90 s in "
              << std::chrono::duration<double>(Clock::now() - filling).count() << " s\n";
    server::HttpFront front(service);
    // The port has to be known before the clients start, so binding is done here and only the
    // serving runs on the other thread.
    const int port = front.bind("127.0.0.1", 0);
    std::thread serving([&] { front.run(); });

    std::atomic<long> found = 0, failed = 0;
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    std::vector<std::thread> riders;
    const auto start = Clock::now();
    for (int c = 0; c < clients; ++c) {
        // `c` is captured by value because the loop changes it while the threads start. The rest
        // is captured by reference and lives until the joins below.
        riders.emplace_back([&, c] {
            httplib::Client client("127.0.0.1", port);
            client.set_keep_alive(true);
            client.set_tcp_nodelay(true);
            std::mt19937 random{unsigned(c)};
            // The deadline is checked only between requests, so the last one may end after it.
            // `took` is therefore measured after the joins and covers that tail.
            while (Clock::now() < deadline) {
                const auto reply = client.Post(
                    "/cmd/findgame",
                    engine::encodeForm(findForm(int(random() % 4), 50 + int(random() % 950))),
                    formType);
                // A reply that never came counts as failed, just like one with a status other than
                // 200.
                ++(reply && reply->status == 200 ? found : failed);
            }
        });
    }
    for (std::thread& rider : riders) rider.join();
    const double took = std::chrono::duration<double>(Clock::now() - start).count();
    // `run` returns only after `stop`, so stopping comes before the join, which would otherwise
    // wait forever.
    front.stop();
    serving.join();
    std::cout << clients << " riders: " << found << " finds in " << took
              << " s = " << long(double(found) / took) << " a second, " << failed << " failed\n";
}

/// Saves as fast as it can to a server in another process, kills it, and counts what is kept.
void killWhileSaving(const fs::path& folder) {
    const fs::path file = folder / "kill.db";
    const auto [positions, events] = steadyRide(60);
    {
        // The inner scope closes this store before the fork, because an open SQLite connection
        // must not be carried into a child process. Four rides put one in each of the rooms 0 to
        // 3, so each saver finds an opponent.
        server::MatchService seeded(file);
        fill(seeded, 4);
    }
    int portPipe[2];
    if (pipe(portPipe) != 0) throw std::runtime_error("no pipe");
    const pid_t child = fork();
    if (child == 0) {
        server::MatchService service(file);
        server::HttpFront front(service);
        const int port = front.bind("127.0.0.1", 0);
        // Sent after `bind`, so the parent learns a port that is already bound.
        if (write(portPipe[1], &port, sizeof port) != sizeof port) _exit(1);
        front.run();
        // The child must end here; going on would run the parent's half of the test as well.
        // `_exit` also leaves alone the output buffers copied from the parent.
        _exit(0);
    }
    int port = 0;
    if (read(portPipe[0], &port, sizeof port) != sizeof port) throw std::runtime_error("no port");

    std::atomic<long> acknowledged = 0;
    std::atomic<bool> killed = false;
    std::vector<std::thread> savers;
    for (int s = 0; s < 4; ++s) {
        savers.emplace_back([&, s] {
            httplib::Client client("127.0.0.1", port);
            // A saver whose answer was cut off by the kill gives up waiting after two seconds.
            client.set_read_timeout(2);
            client.set_tcp_nodelay(true);
            for (int i = 0; i < 100000 && !killed; ++i) {
                const auto found =
                    client.Post("/cmd/findgame", engine::encodeForm(findForm(s, 500)), formType);
                if (!found || found->status != 200) continue;
                const Json match = *engine::parseJson(found->body);
                // The save has to repeat the room, seed, side and key of the match it was handed.
                // The speed can be a plain "1" because the four seeded rides have speed 1.0 and
                // each later one inherits it.
                const engine::HttpForm save = {
                    {"user_id", "0"},
                    {"user_level", "10"},
                    {"version", "46"},
                    {"multiplayer_version", "3"},
                    {"game_id", std::to_string(match["GameID"].get<int>())},
                    {"room_id", std::to_string(match["RoomID"].get<int>())},
                    {"seed", std::to_string(match["Seed"].get<int>())},
                    {"speed", "1"},
                    {"is_P1", match["IsPlayer1"].get<bool>() ? "1" : "0"},
                    {"did_win", "1"},
                    {"did_finish", "1"},
                    {"car_data", card(500)},
                    {"car_positions", engine::toBase64(positions)},
                    {"ingame_data", engine::toBase64(events)},
                    {"game_key", match["GameKey"].get<std::string>()}};
                const auto saved = client.Post("/cmd/savegame", engine::encodeForm(save), formType);
                // The text counts too, since the service also answers 200 when it took a result
                // without storing a ride.
                if (saved && saved->status == 200 && saved->body == "stored") ++acknowledged;
            }
        });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    // SIGKILL cannot be caught, so no destructor or flush runs in the server, and only what its
    // commits had written remains.
    kill(child, SIGKILL);
    killed = true;
    // Waits until the child is really gone, and its file locks with it, before the store is opened
    // again.
    waitpid(child, nullptr, 0);
    for (std::thread& saver : savers) saver.join();

    server::MatchService reopened(file);
    std::size_t kept = 0;
    // `rideCount` counts house rides as well, so the four seeded ones are taken off afterwards.
    for (int room = 0; room < 4; ++room) kept += reopened.rideCount(room);
    kept -= 4;  // the seeded ones
    // More may be kept than acknowledged, as a ride can be committed just before the kill cuts off
    // its answer. Only fewer means a loss.
    std::cout << "killed while saving: " << acknowledged << " acknowledged, " << kept
              << " kept: " << (long(kept) >= acknowledged ? "none lost" : "RIDES LOST") << "\n";
    if (long(kept) < acknowledged) std::exit(1);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App program{"Times the match service on loopback."};
    int rides = 10000, clients = 32;
    double seconds = 5;
    program.add_option("--rides", rides, "Rides in the store")->capture_default_str();
    program.add_option("--clients", clients, "Riders asking at once")->capture_default_str();
    program.add_option("--seconds", seconds, "How long they ask")->capture_default_str();
    CLI11_PARSE(program, argc, argv);

    // `mkdtemp` writes the chosen name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/velocrest-load-XXXXXX";
    const fs::path folder = mkdtemp(pattern);
    try {
        // This one forks, and a fork copies only the calling thread, so it runs before `timeFinds`
        // starts any others.
        killWhileSaving(folder);
        timeFinds(folder, rides, clients, seconds);
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << "\n";
        fs::remove_all(folder);
        return 1;
    }
    fs::remove_all(folder);
}
