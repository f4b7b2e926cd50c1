/*
 * Wraps the compiling and linking of GL shaders so that failure arrives as an exception carrying
 * GL's own message. Whatever a failed call made is deleted before it throws; on success the caller
 * owns the returned name.
 */
#include "engine/render/shader.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <stdexcept>

namespace engine::render {
namespace {

// Takes the query as a parameter because shaders and programs have separate functions of the same
// shape. GL cuts a log that exceeds the buffer, and the length it reports leaves out the closing
// zero.
template <class GetLog>
std::string logOf(GLuint object, GetLog getLog) {
    std::string message(4096, '\0');
    GLsizei length = 0;
    getLog(object, GLsizei(message.size()), &length, message.data());
    message.resize(std::size_t(length));
    return message;
}

}  // namespace

unsigned compileShader(unsigned stage, const std::string& source, std::string_view name) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint done = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &done);
    if (done) return shader;
    // The log has to be fetched before the deletion, which takes it away.
    const std::string message = logOf(shader, glGetShaderInfoLog);
    glDeleteShader(shader);
    throw std::runtime_error(fmt::format("{} does not compile: {}", name, message));
}

unsigned linkProgram(unsigned vertex, unsigned fragment, std::string_view name) {
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Done before the status is checked, so both stages are given up on failure too. While
    // attached they are merely marked, and GL frees them along with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint done = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &done);
    if (done) return program;
    const std::string message = logOf(program, glGetProgramInfoLog);
    glDeleteProgram(program);
    throw std::runtime_error(fmt::format("{} do not link: {}", name, message));
}

}  // namespace engine::render
