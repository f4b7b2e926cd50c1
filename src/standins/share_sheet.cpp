#include "engine/core/json.h"
#include "engine/platform/native.h"
#include "standins/cards.h"
#include "standins/standins.h"

namespace standins {

// The phone's share sheet: it takes the picture's address and says where the picture lies.
void installShareSheet() {
    engine::Native::defineClass(
        "android.content.Intent", [](std::string_view method, const engine::Json& args) {
            if (method == "startActivity") {
                const engine::Json& intent = args.is_array() && !args.empty() ? args[0] : args;
                const std::string path = intent.value("path", std::string{});
                TextCard::open("Share", "The picture is saved as " + path);
            }
            return engine::Json{};
        });
}

}  // namespace standins
