/*
 * Draws particles with no update per frame: each keeps its birth time and first motion, and its
 * place is worked out from its age when it is drawn. `catchUp` bears those that have fallen due
 * and removes the dead; playing, stopping, counting and collecting all run it first. `collect`
 * then builds one quad for each visible particle in the node's space and hands the list a single
 * mesh, whose storage is used again when nothing else holds it.
 */
#include "engine/render/particles.h"

#include "engine/core/static.h"
#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/scene/node.h"

namespace engine::render {
namespace {

/// Past this many, the oldest give way: a long gap between drawn frames stays cheap.
constexpr std::size_t mostParticles = 4000;

/// Each system scatters its own way, the same in every run.
Static<std::uint64_t> systemsMade;

Vec3 withinBall(RandomGenerator& random) {
    for (;;) {
        // Points of the cube outside the ball are thrown away, which spreads the rest evenly. The
        // ball fills about 52% of the cube, so two tries are usual.
        const Vec3 point{random.range(-1.f, 1.f), random.range(-1.f, 1.f), random.range(-1.f, 1.f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

}  // namespace

void ParticleSystem::awake() {
    // Counted up before it is used: the first system to awake gets 7919, the second 15838. The
    // order of awaking therefore decides the scatter.
    random = RandomGenerator{++systemsMade * 7919};
    if (playOnAwake) play();
}

void ParticleSystem::play() {
    // Has to come before the clock is moved to now, or births still due from an earlier play would
    // be lost.
    catchUp();
    playing = true;
    emittedUntil = Time::preciseTime();
    for (int i = 0; i < burst; ++i) bear(emittedUntil);
}

void ParticleSystem::stop() {
    // Births up to this moment are made while `playing` still holds. Those already born live out
    // their lives.
    catchUp();
    playing = false;
}

void ParticleSystem::clear() {
    particles.clear();
}

int ParticleSystem::particleCount() {
    catchUp();
    return int(particles.size());
}

void ParticleSystem::catchUp() {
    const double now = Time::preciseTime();
    if (playing && emissionRate > 0) {
        const double interval = 1.0 / emissionRate;
        // Those that would have died by now are never born.
        const double earliest = now - lifetime;
        // Skips whole intervals, which keeps the rhythm. At 2 a second with a lifetime of 2, a
        // clock left at 0 when it is now 10.3 jumps 16 intervals to 8, and births follow from
        // there.
        if (emittedUntil < earliest)
            emittedUntil += std::floor((earliest - emittedUntil) / interval) * interval;
        // Ends on the first birth still to come, so a second call at the same moment, as for
        // another camera, adds none.
        for (; emittedUntil <= now; emittedUntil += interval) bear(emittedUntil);
    }
    // Lives differ in length, so the dead can stand anywhere in the queue, not just at its front.
    std::erase_if(particles, [&](const Particle& p) { return p.birth + p.life <= now; });
    while (particles.size() > mostParticles) particles.pop_front();
}

void ParticleSystem::bear(double time) {
    Particle born;
    born.birth = time;
    // `variety` takes a share away: at 0.25, a random value of 0.4 cuts a lifetime of 2 to 1.8.
    // The draws come in a fixed order, and moving one changes the look of all that follow.
    born.life = lifetime * (1 - variety * random.value());
    born.scale = 1 - variety * random.value();
    born.phase = random.range(0.f, 2 * pi);
    born.origin = (Vec3{random.value(), random.value(), random.value()} - 0.5f) * area;
    born.velocity = Vec3{0, 0, startSpeed} + velocity + withinBall(random) * scatter;
    particles.push_back(born);
}

void ParticleSystem::addQuad(MeshData& quads, const Particle& particle, Vec3 eye, Vec3 up,
                             Vec3 ahead) const {
    // Subtracted as doubles and only then narrowed, so that a long running time does not make the
    // motion coarse.
    const float age = float(Time::preciseTime() - particle.birth);
    // With no life to divide by, it counts as at its end.
    const float share = particle.life > 0 ? age / particle.life : 1;
    const Vec3 flutter = sway * Vec3{std::sin(particle.phase + age * 2.9f),
                                     std::sin(particle.phase * 1.7f + age * 2.3f),
                                     std::cos(particle.phase + age * 3.7f)};
    const Vec3 place =
        particle.origin + particle.velocity * age + 0.5f * gravity * age * age + flutter;
    // A margin for size and stretch, so that a quad is dropped only when its place is further than
    // this behind the eye.
    const float reach = std::max(startSize, endSize) + stretch * glm::length(particle.velocity);
    if (glm::dot(place - eye, ahead) < -reach) return;
    Color color = lerp(startColor, endColor, share);
    // `fadeIn` is a share of the life: at 0.2, a particle a tenth of the way through has half its
    // alpha.
    if (fadeIn > 0) color.a *= clamp01(share / fadeIn);
    if (nearFade > 0) color.a *= smoothStep(0, 1, glm::distance(place, eye) / nearFade);
    if (color.a <= 0) return;
    const float half = lerp(startSize, endSize, share) * particle.scale * 0.5f;
    const Vec3 away = normalized(place - eye);
    Vec3 across = normalized(glm::cross(up, away)), along = glm::cross(away, across);
    Vec3 head = place, tail = place;
    if (stretch > 0) {
        // Drawn out behind it, over the ground it has just covered.
        const Vec3 moving = particle.velocity + gravity * age;
        // `stretch` is in seconds of travel: at a speed of 10, 0.05 puts the tail 0.5 behind the
        // head.
        tail = place - moving * stretch;
        // At a standstill there is no direction to lie along, so the upright axes stay.
        if (glm::length(moving) > 0) {
            along = normalized(moving);
            across = normalized(glm::cross(along, away));
        }
    }
    const auto corner = [&](Vec3 at, Vec2 uv) {
        return Vertex{.position = at, .normal = -away, .uv = uv, .color = color};
    };
    Vertex a = corner(tail - across * half - along * half, {0, 1});
    Vertex b = corner(head - across * half + along * half, {0, 0});
    Vertex c = corner(head + across * half + along * half, {1, 0});
    Vertex d = corner(tail + across * half - along * half, {1, 1});
    // Its front must face the eye.
    if (glm::dot(glm::cross(b.position - a.position, c.position - a.position), away) > 0) {
        // Reversing the four corners turns the winding round, and as each takes its uv with it,
        // the picture stays as it was.
        std::swap(a, d);
        std::swap(b, c);
    }
    quads.addQuad(a, b, c, d);
}

void ParticleSystem::collect(DrawList& list) {
    catchUp();
    if (particles.empty()) return;
    const View& view = list.view();
    const Mat4& model = node().localToWorld();
    const Mat4 toLocal = glm::inverse(model);
    // Eye and axes are brought into the node's space, where the particles live. The axes are
    // matrix columns with w = 0, so the node's position does not shift them.
    const Vec3 eye = Vec3{toLocal * Vec4{view.eye, 1}};
    const Mat4 cameraToWorld = glm::inverse(view.worldToCamera);
    const Vec3 up = normalized(Vec3{toLocal * cameraToWorld[1]});
    const Vec3 ahead = normalized(Vec3{toLocal * cameraToWorld[2]});
    // Clearing keeps the capacity, so a steady stream of particles settles into needing no new
    // memory.
    MeshData quads = std::move(spare);
    quads.vertices.clear();
    quads.indices.clear();
    quads.vertices.reserve(particles.size() * 4);
    quads.indices.reserve(particles.size() * 6);
    for (const Particle& particle : particles) addQuad(quads, particle, eye, up, ahead);
    if (quads.indices.empty()) {
        // Every quad was behind the eye or invisible; the storage is kept for the next view.
        spare = std::move(quads);
        return;
    }
    // A count of 1 means that no draw list still holds the mesh. If an earlier view's list does,
    // refilling would change what it is about to draw, so a new mesh is made.
    if (quadMesh && quadMesh.use_count() == 1) {
        spare = quadMesh->refill(std::move(quads));
    } else {
        quadMesh = std::make_shared<Mesh>(std::move(quads));
    }
    const MeshPtr mesh = quadMesh;
    const Bounds world = mesh->bounds().transformed(model);
    // The bounds are known only once the quads are built, so this test has to come last.
    if (!list.inView(world)) return;
    list.add(std::move(mesh), model, material, glm::distance(world.center(), view.eye));
}

}  // namespace engine::render
