/*
 * Turns a material into a linked GL program, building each variant the first time it is asked for
 * and keeping it afterwards. `programFor` picks a recipe by shader, adds switches for vertex
 * shading, night and cube reflection, and folds these into a key for the `built` map. On a miss
 * the two stages are compiled with the matching defines, linked, and searched for their uniforms.
 * The shared uniform buffer is made lazily too.
 */
#include "engine/render/programs.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/static.h"
#include "engine/platform/files.h"
#include "engine/platform/window.h"
#include "engine/render/frame.h"
#include "engine/render/shader.h"

namespace engine::render {
namespace {

/// Where a shader's source is, and what it switches on in it.
struct Recipe {
    const char* file;  // under shaders/, without the extension
    // Each define ends with its own newline, because it is pasted between the `#version` line and
    // whatever follows.
    const char* defines;
    // Whether `programFor` may add the PER_VERTEX switch. Wet roads leave it false, so they shade
    // per pixel at every quality.
    bool hasPerVertex = false;
    bool mirrorsCube = false;  // a cube map in place of the air's gradient, when there is one
};

Recipe recipeFor(Shader shader) {
    switch (shader) {
        case Shader::Lit: return {"lit", "", false, true};
        case Shader::Paint: return {"paint", "", true, true};
        case Shader::PaintWithDecal: return {"paint", "#define DECAL\n", true, true};
        case Shader::Road: return {"road", "", true};
        case Shader::WetRoad: return {"road", "#define WET\n"};
        case Shader::Unlit: return {"unlit", ""};
        case Shader::Mirror: return {"unlit", "#define MIRROR\n"};
        case Shader::Sky: return {"sky", "", true};
        case Shader::OvercastSky: return {"sky", "#define OVERCAST\n", true};
        case Shader::Backdrop: return {"backdrop", ""};
    }
    // Reached only by a value outside the cases above. `programFor` calls this outside its try
    // block, so the exception goes to its caller and is not logged there.
    throw std::logic_error("a shader with no recipe");
}

// GLSL ES wants `#version` on the very first line, so the defines come after it. The newline
// before the second `#line` keeps that directive on a line of its own even if the common part does
// not end with one.
GLuint compile(GLenum stage, const std::string& path, const std::string& defines) {
    // Source 1 is the common part and 2 the shader's own file.
    const std::string source = "#version 300 es\n" + defines + "#line 1 1\n" +
                               Assets::bytes("shaders/common.glsl") + "\n#line 1 2\n" +
                               Assets::bytes(path);
    return compileShader(stage, source, path + " (source 1 is shaders/common.glsl)");
}

GLuint link(const Recipe& recipe, const std::string& defines) {
    const std::string base = fmt::format("shaders/{}", recipe.file);
    const GLuint vertex = compile(GL_VERTEX_SHADER, base + ".vert", defines + "#define VERTEX\n");
    GLuint fragment = 0;
    try {
        fragment = compile(GL_FRAGMENT_SHADER, base + ".frag", defines + "#define FRAGMENT\n");
    } catch (...) {
        // The vertex stage belongs to this function until `linkProgram` takes over both, so a
        // fragment stage that fails must release it here.
        glDeleteShader(vertex);
        throw;
    }
    return linkProgram(vertex, fragment, base + ".vert and .frag");
}

// A uniform that the program lacks, or that the compiler dropped, gets location -1, which GL
// ignores when a value is set. One list of names can therefore serve every shader.
Program locate(GLuint name) {
    Program p{.name = name};
    const auto at = [&](const char* uniform) { return glGetUniformLocation(name, uniform); };
    p.model = at("uModel"), p.normalMatrix = at("uNormalMatrix"), p.color = at("uColor");
    p.glowOn = at("uGlowOn"), p.opacity = at("uOpacity"), p.fogged = at("uFogged");
    p.specColor = at("uSpecColor"), p.gloss = at("uGloss"), p.reflection = at("uReflection");
    p.decalColor = at("uDecalColor"), p.projMatrix = at("uProjMatrix");
    p.zenith = at("uZenith"), p.low = at("uLow"), p.sunColor = at("uSkySun");
    p.halo = at("uHalo"), p.skyToSun = at("uSkyToSun"), p.sunSize = at("uSunSize");
    p.cloudLit = at("uCloudLit"), p.cloudShade = at("uCloudShade");
    p.cloudCover = at("uCloudCover"), p.moonShadow = at("uMoonShadow");
    p.inverseViewProjection = at("uInverseViewProjection");
    // `glUniform1i` acts on the program in use, so this must come before the samplers are set. The
    // program stays in use on return.
    glUseProgram(name);
    const std::pair<const char*, int> samplers[] = {{"uTexture", units::main},
                                                    {"uDecalTex", units::decal},
                                                    {"uMirrorTex", units::mirror},
                                                    {"uClouds", units::clouds},
                                                    {"uReflectionTex", units::reflection}};
    // The units are stored in the program itself, so setting them once here is enough.
    for (const auto& [sampler, unit] : samplers) glUniform1i(at(sampler), unit);
    const GLuint block = glGetUniformBlockIndex(name, "Scene");
    // A program that does not use the block has no index for it, and there is nothing to bind.
    if (block != GL_INVALID_INDEX) glUniformBlockBinding(name, block, sceneBlockBinding);
    return p;
}

Static<std::map<int, Program>> built;
Static<unsigned> sceneBufferName;

}  // namespace

const Program& programFor(const Material& material) {
    const Recipe recipe = recipeFor(material.shader);
    const bool perVertex = recipe.hasPerVertex && shadesPerVertex();
    // Night counts for the two skies alone. Otherwise another material with the flag set would get
    // a needless second build of the same program.
    const bool night = material.sky.night &&
                       (material.shader == Shader::Sky || material.shader == Shader::OvercastSky);
    const bool cube = recipe.mirrorsCube && reflectionOf(material);
    // The shader takes the bits above the lowest three, and each switch one of those. A shader
    // numbered 2, shaded per vertex and with a cube, gives 2 * 8 + 4 + 0 + 1 = 21.
    const int key = int(material.shader) * 8 + int(perVertex) * 4 + int(night) * 2 + int(cube);
    if (const auto found = built->find(key); found != built->end()) return found->second;
    Window::ensureContext();
    // The entry goes in before the build, so a failure leaves a program with name 0 that later
    // calls find and do not try again. References into a `std::map` stay valid as it grows, so
    // callers' earlier results hold.
    Program& program = (*built)[key];
    try {
        program = locate(link(recipe, std::string{recipe.defines} +
                                          (perVertex ? "#define PER_VERTEX\n" : "") +
                                          (night ? "#define NIGHT\n" : "") +
                                          (cube ? "#define REFLECTION_CUBE\n" : "")));
        // Set after `locate`, whose result overwrites the whole entry.
        program.mirrorsCube = cube;
    } catch (const std::exception& failure) {
        Log::error("The shader {} cannot be used: {}", recipe.file, failure.what());
    }
    return program;
}

unsigned sceneBuffer() {
    if (*sceneBufferName) return sceneBufferName;
    Window::ensureContext();
    glGenBuffers(1, &*sceneBufferName);
    glBindBuffer(GL_UNIFORM_BUFFER, sceneBufferName);
    // Reserves room without filling it: the contents are undefined until a `SceneBlock` is
    // written. The buffer is left bound to the general uniform target; it is not attached to
    // `sceneBlockBinding` here.
    glBufferData(GL_UNIFORM_BUFFER, sizeof(SceneBlock), nullptr, GL_DYNAMIC_DRAW);
    return sceneBufferName;
}

}  // namespace engine::render
