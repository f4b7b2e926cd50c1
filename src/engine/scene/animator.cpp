/*
 * Plays a clip as a routine that applies its curves, fires the cues now due and waits a frame,
 * until the clip ends or a newer turn replaces it.
 */
#include "engine/scene/animator.h"

#include "engine/core/time.h"

namespace engine {

void Animator::play(const std::string& clipName) {
    stop();
    const unsigned turn = ++turns;
    const RoutineHandle started = startRoutine(run(&clips.at(clipName), turn));
    // The routine has already run to its first wait, so a cue at time 0 may have called play; that
    // newer playback must stay.
    if (turn == turns) playback = started;
}

void Animator::onEnable() {
    if (!playOnEnable.empty()) play(playOnEnable);
}

Routine Animator::run(const AnimationClip* clip, unsigned turn) {
    float time = 0;
    std::size_t nextEvent = 0;
    while (turn == turns) {
        const float shown = std::min(time, clip->length);
        for (const auto& track : clip->tracks) track.apply(track.curve.evaluate(shown));
        while (turn == turns && nextEvent < clip->events.size() &&
               clip->events[nextEvent].time <= shown) {
            clip->events[nextEvent++].fire();
        }
        if (time >= clip->length) {
            if (!clip->loops) co_return;
            // Keeps the overshoot: a 1 s loop reaching 1.05 s restarts at 0.05 s.
            time -= clip->length;
            nextEvent = 0;
        }
        co_await nextFrame();
        time += clip->unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
    }
}

}  // namespace engine
