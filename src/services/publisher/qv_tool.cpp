/*
 * Looks up configuration members and logs the service requests that platform tools build on.
 */
#include "services/publisher/qv_tool.h"

#include "services/publisher/qv_utils.h"

namespace services {

// The pointer leads into config and dies when config is replaced, so do not keep it across a
// reload.
const engine::Json* QvTool::getConfig(std::string_view key) const {
    if (!config.is_object()) return nullptr;
    const auto found = config.find(std::string{key});
    return found == config.end() ? nullptr : &*found;
}

void QvTool::jumpMoreGame() {
    QvUtils::showLog("点击了更多游戏挂件");
}

void QvTool::jumpPravicy() {
    QvUtils::showLog("点击了隐私协议挂件");
}

void QvTool::exitGame() {
    QvUtils::showLog("调用退出游戏功能");
}

void QvTool::vibrate(VibrateType type) {
    QvUtils::showLog(type == VibrateType::Short ? "调用了短震动" : "调用了长震动");
}

}  // namespace services
