#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares, at namespace scope, an `enum class` numbered from 0 that knows its members' names.
#define NAMED_ENUM(Name, ...)                                          \
    enum class Name { __VA_ARGS__ };                                   \
    [[maybe_unused]] constexpr std::string_view enumMemberList(Name) { \
        return #__VA_ARGS__;                                           \
    }

namespace engine {
namespace detail {

std::vector<std::string> splitMemberList(std::string_view list);
std::optional<int> indexIgnoringCase(const std::vector<std::string>& names, std::string_view name);

}  // namespace detail

template <class E>
concept NamedEnum = requires(E member) {
    enumMemberList(member);
};

template <NamedEnum E>
const std::vector<std::string>& enumNames() {
    static const auto names = detail::splitMemberList(enumMemberList(E{}));
    return names;
}

/// The number as text when it is no member's.
template <NamedEnum E>
std::string enumName(E member) {
    const auto& names = enumNames<E>();
    return std::size_t(member) < names.size() ? names[std::size_t(member)]
                                              : std::to_string(int(member));
}

/// Letter case is ignored.
template <NamedEnum E>
std::optional<E> parseEnum(std::string_view name) {
    const auto index = detail::indexIgnoringCase(enumNames<E>(), name);
    return index ? std::optional{E(*index)} : std::nullopt;
}

template <NamedEnum E>
std::optional<E> enumFromInt(long long number) {
    if (number < 0 || std::size_t(number) >= enumNames<E>().size()) return std::nullopt;
    return E(number);
}

template <NamedEnum E>
std::vector<E> enumMembers() {
    std::vector<E> members;
    for (std::size_t i = 0; i < enumNames<E>().size(); ++i) members.push_back(E(i));
    return members;
}

}  // namespace engine
