/*
 * Forwards analytics calls to a native class where it is bound and drops them otherwise.
 * Dimensions take two steps, setting values and then submitting them. A separate kept object logs
 * the graphics version when it starts.
 */
#include "services/bridge/facades.h"

#include "engine/platform/native.h"
#include "engine/platform/window.h"

namespace services {
namespace VantorelTools {
namespace {

template <class... Args>
void callNative(std::string_view method, const Args&... args) {
    // Checked before every call, so the wrappers below need no test of their own.
    if (!engine::Native::isBound(Analytics::nativeClass)) return;
    engine::Native::call(Analytics::nativeClass, method, args...);
}

}  // namespace

void Analytics::LogScreen(const std::string& screenName) {
    callNative("logScreen", screenName);
}

void Analytics::CompletedLevel10() {
    callNative("completedLevel10");
}

void Analytics::CompletedLevel25() {
    callNative("completedLevel25");
}

void Analytics::LogItem(const std::string& orderID, const std::string& storeName, double revenue,
                        const std::string& currencyCode, const std::string& itemName,
                        const std::string& sku) {
    callNative("logTransaction", orderID, storeName, revenue, currencyCode, itemName, sku);
}

void Analytics::SetDimension(const std::map<int, std::string>& dimensions) {
    // One submit follows all the values; an empty map still submits.
    for (const auto& [id, value] : dimensions) callNative("setDimension", id, value);
    callNative("submitDimension");
}

void Analytics::SetDimension(int dimensionID, const std::string& dimensionValue) {
    callNative("setDimension", dimensionID, dimensionValue);
    callNative("submitDimension");
}

}  // namespace VantorelTools

void VTAnalytics::start() {
    // The version's number stands at the same place in every version text of OpenGL ES.
    const std::string version = engine::Window::graphicsVersion();
    // In "OpenGL ES 3.2" index 10 is the "3". The size test keeps `substr` from throwing on a
    // shorter or empty text.
    Log::info("opengl{}", version.size() > 10 ? version.substr(10, 1) : "");
}

}  // namespace services
