/*
 * Demangles a type's name, or keeps the raw one if that fails, and cuts off what qualifies it.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string typeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> full{
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free};
    const std::string name = full ? full.get() : type.name();
    // Searching back from the first `<` spares template arguments: `engine::Ref<game::Car>` gives
    // `Ref<game::Car>`.
    const auto colons = name.rfind("::", name.find('<'));
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

}  // namespace engine
