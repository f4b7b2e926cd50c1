#pragma once

#include <deque>

#include "engine/core/random.h"
#include "engine/render/drawable.h"

namespace engine::render {

/// How particles are born, fly and look. Places and speeds are in the space of the system's node.
struct ParticleStyle {
    float emissionRate = 0;  // each second while it plays
    int burst = 0;           // at each `play`
    float lifetime = 1;      // seconds
    Vec3 area{0};            // the size of the box they are born in
    float startSpeed = 0;    // along +z
    Vec3 velocity{0};        // added to that
    Vec3 scatter{0};         // a random speed within this ellipsoid
    Vec3 gravity{0};
    float sway = 0;  // how far they flutter from their path
    float startSize = 0.1f, endSize = 0.1f;
    float variety = 0.3f;  // the share by which size and lifetime may fall short
    float stretch = 0;     // seconds of flight that each is drawn out over, as a streak
    Color startColor, endColor = colors::white.withAlpha(0);
    float fadeIn = 0;    // share of the lifetime
    float nearFade = 0;  // they thin out within this distance of the camera
};

/// Particles that move with their node, in one draw call. Each flies on a closed formula and is
/// born only when a frame is drawn, so steps that draw nothing cost nothing.
class ParticleSystem : public Drawable, public ParticleStyle {
public:
    bool playOnAwake = true;

    ParticleSystem(const ParticleStyle& style, MaterialPtr look) : ParticleStyle(style) {
        material = std::move(look);
    }

    void play();
    /// Ends the emission; those in the air fly on.
    void stop();
    void clear();
    bool isPlaying() const { return playing; }
    int particleCount();
    void collect(DrawList& list) override;

private:
    struct Particle {
        double birth;
        float life, scale, phase;
        Vec3 origin, velocity;
    };

    void awake() override;
    /// Bears those that are due since it was last asked, and drops the dead.
    void catchUp();
    void bear(double time);
    /// `ahead` is the way the eye looks: a particle behind it is left out.
    void addQuad(MeshData& quads, const Particle& particle, Vec3 eye, Vec3 up, Vec3 ahead) const;

    std::deque<Particle> particles;
    // The quads are made afresh each frame into the last frame's mesh and storage, once no draw
    // list holds them any more.
    std::shared_ptr<Mesh> quadMesh;
    MeshData spare;
    RandomGenerator random;
    double emittedUntil = 0;  // scaled time
    bool playing = false;
};

}  // namespace engine::render
