/*
 * Replaces secret values in JSON and in addresses with "***", finding them by key or field name.
 */
#include "services/secrets.h"

#include <array>

#include "engine/core/json.h"

namespace services {
namespace {

constexpr std::array secretKeys{"purchaseToken", "signature", "originalJson"};

void blank(engine::Json& json) {
    if (json.is_object()) {
        for (auto& [key, value] : json.items()) {
            // A match blanks the whole value, even an object or an array, so nothing beneath it
            // needs a visit.
            if (std::find(secretKeys.begin(), secretKeys.end(), key) != secretKeys.end()) {
                value = "***";
            } else {
                blank(value);
            }
        }
    } else if (json.is_array()) {
        for (auto& item : json) blank(item);
    }
}

}  // namespace

std::string blankSecrets(std::string_view jsonText) {
    auto json = engine::parseJson(jsonText);
    if (!json) return "(not JSON, " + std::to_string(jsonText.size()) + " bytes)";
    blank(*json);
    return engine::dumpJson(*json);
}

std::string blankQueryField(std::string url, std::string_view name) {
    for (const char separator : {'?', '&'}) {
        // The separator and the "=" keep "code" from matching inside "barcode=".
        const std::string start = separator + std::string{name} + "=";
        const auto from = url.find(start);
        if (from == std::string::npos) continue;
        const auto valueFrom = from + start.size();
        // The last field has no "&" after it; the minimum turns `npos` into the address's end.
        // "/in?code=ab&uid=7" becomes "/in?code=***&uid=7".
        const auto valueTo = std::min(url.find('&', valueFrom), url.size());
        url.replace(valueFrom, valueTo - valueFrom, "***");
    }
    return url;
}

}  // namespace services
