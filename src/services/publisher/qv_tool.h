#pragma once

#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/core/ref.h"

namespace services {

enum class VibrateType { Short = 1, Long = 2 };

/// The publisher SDK's configuration and its services other than ads, on one platform.
class QvTool : public engine::Object {
public:
    /// Calls `QvUtils::emitServerInit` once, when the configuration is ready, or never.
    virtual void init(const engine::Json& section) = 0;
    /// None when the configuration has no such member.
    const engine::Json* getConfig(std::string_view key) const;
    const engine::Json& getConfigJsonData() const { return config; }

    /// `levelStatus` is a `LevelStatus`.
    virtual void ReportLevel(const std::string& levelStatus, int level) = 0;
    // These four log the request; a platform that can serve it adds to them.
    virtual void jumpMoreGame();
    virtual void jumpPravicy();
    virtual void exitGame();
    virtual void vibrate(VibrateType type);
    virtual void sendEvent(const std::string& /*key*/) {}

protected:
    engine::Json config;
};

}  // namespace services
