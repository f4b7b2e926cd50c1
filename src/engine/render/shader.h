#pragma once

#include <string>
#include <string_view>

namespace engine::render {

/// Compiles one stage of a GL program. A failure throws, with `name` and the compiler's message.
unsigned compileShader(unsigned stage, const std::string& source, std::string_view name);
/// Links a vertex and a fragment stage, and deletes both. A failure throws, with `name` and the
/// linker's message.
unsigned linkProgram(unsigned vertex, unsigned fragment, std::string_view name);

}  // namespace engine::render
