#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/prelude.h"

namespace services {

/// The publisher SDK's timers, counted in scaled time: they stand still while the game is paused.
/// They run on a kept node "TimerNode", made with the first timer.
class QvTimer : public Component {
public:
    using Action = std::function<void()>;

    struct TimerComponent {
        int tag = 0;
        float tm = 0;    // seconds since it last fired
        float life = 0;  // its period in seconds
        int count = 0;   // firings left; below 1 it repeats for ever
        Action func;
    };

    /// Every `interval` seconds, `times` times (-1 for ever); the tag is new in this process.
    static int SetInterval(float interval, Action func, int times);
    static int SetTimeout(float delay, Action func) {
        return SetInterval(delay, std::move(func), 1);
    }
    /// Throws `std::out_of_range` for a tag that is not running.
    static void ClearTimer(int tag);
    static void ClearTimers();
    static const TimerComponent* GetTimer(int tag);
    /// A one-shot that is not set again while one for the same `key` waits.
    static void CallerLate(float delay, const std::string& key, Action func);

private:
    void update() override;

    static void Init();
};

/// Small values in the preference store, for the SDK.
struct QVLocalStorage {
    static void setIntItem(const std::string& key, int value);
    static void setStringItem(const std::string& key, const std::string& value);
    static void setFloatItem(const std::string& key, float value);
    static int getIntItem(const std::string& key, int default_value);
    static std::string getStringItem(const std::string& key, const std::string& default_value);
    static float getFloatItem(const std::string& key, float default_value);
};

}  // namespace services
