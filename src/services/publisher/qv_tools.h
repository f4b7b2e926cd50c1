#pragma once

#include <string>

#include "services/publisher/qv_tool.h"

namespace services {

/// The publisher's native SDK: its configuration comes from "getLocalConfig", at once.
class QvToolNativeAndroid final : public QvTool {
public:
    void init(const engine::Json& section) override;
    void ReportLevel(const std::string& levelStatus, int level) override;
    void jumpMoreGame() override;
    void jumpPravicy() override;
    void exitGame() override;
    void vibrate(VibrateType type) override;

private:
    std::string appId, version, channel;
};

/// Off the phone: the configuration's "test" section, ready at once.
class QvToolDebug final : public QvTool {
public:
    void init(const engine::Json& section) override;
    void ReportLevel(const std::string& levelStatus, int level) override;
};

/// The mini-game platform: logs the player in to the publisher's server once, then takes the
/// server's configuration, or keeps the local one when the server cannot give it.
class QvToolWechat final : public QvTool {
public:
    void init(const engine::Json& section) override;
    void ReportLevel(const std::string& levelStatus, int level) override;
    void vibrate(VibrateType type) override;
    void sendEvent(const std::string& key) override;

    /// The address of a request: the server's base, the query, then who asks. Every value that
    /// goes in is URL-encoded.
    std::string buildHttpUrl(const std::string& query) const;

private:
    void login();
    void reportLogin(const std::string& code);
    void loadConfig();
    /// Once, whatever the requests came to.
    void declareReady();

    engine::Json systemInfo;
    int uid = 0;
    std::string appId, version;
    bool ready = false;
};

}  // namespace services
