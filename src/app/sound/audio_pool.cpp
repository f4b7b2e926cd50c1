/*
 * Plays short sounds from a ring of sources for each kind. `build` must run first, as `play` and
 * `setVolume` reach only the pools it has made.
 */
#include "app/sound/audio_pool.h"

namespace app {

void AudioPool::play() {
    // A play at the very same game time is dropped even with an interval of 0. As `lastPlay`
    // begins at 0, so are plays within the first `minInterval` of game time.
    if (Time::time() - lastPlay <= minInterval) return;
    lastPlay = Time::time();
    if (Ref<audio::Source> source = sources.at(index)) source->play();
    // Three sources take turns as 0, 1, 2, 0. The remainder needs at least one source, which
    // `AudioList::play` checks beforehand.
    index = (index + 1) % sources.size();
}

void AudioPool::setVolume(float volume) {
    for (const Ref<audio::Source>& source : sources) {
        if (source) source->volume = volume;
    }
}

void AudioList::build(const std::vector<AudioPool>& catalogue, Node& parent, Nodes nodes) {
    for (const AudioPool& entry : catalogue) {
        AudioPool pool = entry;
        pool.sources.clear();
        Node* holder = nodes == Nodes::perPool ? &parent.addChild(enumName(pool.type)) : nullptr;
        for (const std::string& clip : pool.clips) {
            if (nodes == Nodes::perClip) {
                // "Sounds/UI/tick" gives "tick". Without a slash the search returns `npos`, which
                // plus 1 wraps to 0, so the whole text is the name.
                holder = &parent.addChild(clip.substr(clip.find_last_of('/') + 1));
            }
            pool.sources.push_back(&holder->add<audio::Source>(clip));
        }
        pools[pool.type] = std::move(pool);
    }
    isBuilt = true;
}

void AudioList::play(AudioType type) {
    if (!isBuilt) return;
    const auto found = pools.find(type);
    if (found == pools.end() || found->second.sources.empty()) {
        Log::error("there is no sound of the kind {}", enumName(type));
        return;
    }
    found->second.play();
}

void AudioList::setVolume(float volume) {
    for (auto& [type, pool] : pools) pool.setVolume(volume);
}

}  // namespace app
