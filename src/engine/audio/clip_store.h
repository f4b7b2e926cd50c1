#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <thread>

#include "engine/audio/device.h"

namespace engine::audio {

/// Makes clips when they are wanted and holds their buffers. A short clip is kept for good, and a
/// long one only while it plays.
class ClipStore {
public:
    /// Unless `inBackground`, a clip is made at once, on the caller's thread.
    explicit ClipStore(bool inBackground) : isInBackground(inBackground) {}

    /// Starts on a short clip, so that it is ready by the time it is played.
    void prepare(const Clip& clip);
    /// None while the clip is being made. It needs an open device.
    std::shared_ptr<Buffer> fetch(const Clip& clip);
    /// Forgets the long clips that are not among those playing.
    void keepOnly(std::span<const Clip* const> playing);

private:
    using Job = std::packaged_task<Samples()>;

    /// A thread that does jobs in turn.
    class Worker {
    public:
        void add(Job job);

    private:
        void work(std::stop_token stop);

        std::mutex mutex;
        std::condition_variable_any woken;
        std::deque<Job> jobs;
        std::jthread thread;  // last, so that it ends before what it uses
    };

    struct Entry {
        std::future<Samples> coming;
        std::shared_ptr<Buffer> buffer;
    };

    Entry& request(const Clip& clip);

    bool isInBackground;
    std::map<const Clip*, Entry> entries;
    Worker shortClips, longClips;  // apart, so that a click never waits for a piece of music
};

}  // namespace engine::audio
