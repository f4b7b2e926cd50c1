#include "engine/core/named_enum.h"

#include "engine/core/text.h"

namespace engine::detail {

std::vector<std::string> splitMemberList(std::string_view list) {
    std::vector<std::string> names;
    for (const std::string& piece : split(list, ',')) {
        if (const auto name = trim(piece); !name.empty()) names.emplace_back(name);
    }
    return names;
}

std::optional<int> indexIgnoringCase(const std::vector<std::string>& names, std::string_view name) {
    const std::string wanted = toLower(name);
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (toLower(names[i]) == wanted) return int(i);
    }
    return std::nullopt;
}

}  // namespace engine::detail
