/*
 * Runs repeating and one-shot timers from a single component's update, and passes small values on
 * to the preference store. SetInterval, SetTimeout and CallerLate add entries to one shared list;
 * update advances them by the frame's time and drops those that have fired their last time.
 */
#include "services/publisher/qv_timer.h"

#include <stdexcept>

#include "engine/platform/prefs.h"

namespace services {
namespace {

struct TimerState {
    std::vector<QvTimer::TimerComponent> components;  // in the order they were set
    std::vector<std::string> lateChannel;
    // Raised before use, so the first tag is 1001.
    int tagCount = 1000;
    bool inited = false;
};
Static<TimerState> state;

}  // namespace

int QvTimer::SetInterval(float interval, Action func, int times) {
    const int tag = ++state->tagCount;
    state->components.push_back({tag, 0, interval, times, std::move(func)});
    // The node is made by the first timer only. ClearTimers leaves it in place, and later timers
    // use it again.
    if (!state->inited) Init();
    return tag;
}

void QvTimer::Init() {
    Node& node = Scene::create("TimerNode");
    node.add<QvTimer>();
    Scene::keep(node);
    state->inited = true;
}

void QvTimer::ClearTimer(int tag) {
    auto& all = state->components;
    const auto found = std::ranges::find(all, tag, &TimerComponent::tag);
    if (found == all.end()) throw std::out_of_range("no timer " + std::to_string(tag));
    all.erase(found);
}

void QvTimer::ClearTimers() {
    state->components.clear();
}

// The pointer leads into the list itself, so setting or clearing a timer can invalidate it; use it
// at once.
const QvTimer::TimerComponent* QvTimer::GetTimer(int tag) {
    const auto found = std::ranges::find(state->components, tag, &TimerComponent::tag);
    return found == state->components.end() ? nullptr : &*found;
}

void QvTimer::CallerLate(float delay, const std::string& key, Action func) {
    auto& late = state->lateChannel;
    if (std::ranges::find(late, key) != late.end()) return;
    late.push_back(key);
    SetTimeout(delay, [key, func = std::move(func)] {
        // The key is released before the action runs, so the action may set a new one-shot under
        // the same key.
        std::erase(state->lateChannel, key);
        func();
    });
}

void QvTimer::update() {
    const float dt = Time::deltaTime();
    auto& all = state->components;
    for (std::size_t i = 0; i < all.size(); ++i) {
        TimerComponent& entry = all[i];
        entry.tm += dt;
        if (entry.tm < entry.life) continue;
        // The remainder is carried over to keep the rhythm: with a period of 1 s and frames of 0.3
        // s it fires at 1.2 s and starts again from 0.2. An entry fires at most once a frame,
        // however long the frame was.
        entry.tm -= entry.life;
        // A copy, because erasing destroys the entry, and a callback that sets a timer can move
        // the list.
        Action func = entry.func;
        if (entry.count == 1) {
            all.erase(all.begin() + std::ptrdiff_t(i));
            // Steps back so that the entry which moved into this place is not skipped. At index 0
            // the unsigned value wraps, and the loop's increment brings it back to 0.
            --i;
        } else {
            --entry.count;
        }
        engine::guarded("a publisher timer", func);
    }
}

void QVLocalStorage::setIntItem(const std::string& key, int value) {
    engine::Prefs::setInt(key, value);
}
void QVLocalStorage::setStringItem(const std::string& key, const std::string& value) {
    engine::Prefs::setString(key, value);
}
void QVLocalStorage::setFloatItem(const std::string& key, float value) {
    engine::Prefs::setFloat(key, value);
}
int QVLocalStorage::getIntItem(const std::string& key, int default_value) {
    return engine::Prefs::getInt(key, default_value);
}
std::string QVLocalStorage::getStringItem(const std::string& key,
                                          const std::string& default_value) {
    return engine::Prefs::getString(key, default_value);
}
float QVLocalStorage::getFloatItem(const std::string& key, float default_value) {
    return engine::Prefs::getFloat(key, default_value);
}

}  // namespace services
