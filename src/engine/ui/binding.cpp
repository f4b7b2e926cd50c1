#include "engine/ui/binding.h"

#include "engine/core/log.h"

namespace engine::ui {

void Handlers::add(Binding binding) {
    if (binding) bindings.push_back(std::move(binding));
}

void Handlers::raise(const ControlValue& value) const {
    // A handler may change this list, for instance by clearing it, so go over a copy.
    const std::vector<Binding> called = bindings;
    for (const Binding& binding : called) {
        try {
            binding(value);
        } catch (const std::exception& failure) {
            Log::error("{}: {}", binding.name(), failure.what());
        }
    }
}

std::vector<std::string> Handlers::names() const {
    std::vector<std::string> all;
    for (const Binding& binding : bindings) all.push_back(binding.name());
    return all;
}

}  // namespace engine::ui
