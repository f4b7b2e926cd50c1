/*
 * Turns clips into device buffers in two stages. A request starts the making once for each entry,
 * on a worker or on the spot, and a later fetch picks up the finished samples. Buffers are created
 * only in the fetch, so the workers never touch the device. Entries are keyed by the clip's
 * address, so a clip must not move while it has one.
 */
#include "engine/audio/clip_store.h"

#include "engine/core/log.h"

namespace engine::audio {
namespace {

bool isLong(const Clip& clip) {
    return clip.seconds > 4;
}

}  // namespace

void ClipStore::Worker::add(Job job) {
    const std::lock_guard lock{mutex};
    jobs.push_back(std::move(job));
    if (!thread.joinable()) thread = std::jthread{[this](std::stop_token stop) { work(stop); }};
    woken.notify_one();
}

void ClipStore::Worker::work(std::stop_token stop) {
    std::unique_lock lock{mutex};
    // Wakes for a job or for a stop. After a stop, jobs still queued are dropped.
    while (woken.wait(lock, stop, [&] { return !jobs.empty(); }) && !stop.stop_requested()) {
        Job job = std::move(jobs.front());
        jobs.pop_front();
        // Unlocked while the job runs, so that `add` never waits for a clip to be made.
        lock.unlock();
        job();
        lock.lock();
    }
}

ClipStore::Entry& ClipStore::request(const Clip& clip) {
    const auto [place, isNew] = entries.try_emplace(&clip);
    if (isNew) {
        Job job{clip.make};
        place->second.coming = job.get_future();
        if (isInBackground) {
            (isLong(clip) ? longClips : shortClips).add(std::move(job));
        } else {
            job();
        }
    }
    return place->second;
}

void ClipStore::prepare(const Clip& clip) {
    if (isInBackground && !isLong(clip)) request(clip);
}

std::shared_ptr<Buffer> ClipStore::fetch(const Clip& clip) {
    Entry& entry = request(clip);
    // `get` leaves the future invalid, so the buffer is made once and later calls go straight to
    // it.
    if (entry.coming.valid() &&
        entry.coming.wait_for(std::chrono::seconds{0}) == std::future_status::ready) {
        Samples samples;  // a clip that cannot be made is silence
        guarded(clip.path, [&] { samples = entry.coming.get(); });
        entry.buffer = std::make_shared<Buffer>(samples);
    }
    return entry.buffer;
}

void ClipStore::keepOnly(std::span<const Clip* const> playing) {
    std::erase_if(entries, [&](const auto& entry) {
        return isLong(*entry.first) && std::ranges::find(playing, entry.first) == playing.end();
    });
}

}  // namespace engine::audio
