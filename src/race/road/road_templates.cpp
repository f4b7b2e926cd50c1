/*
 * Registers the templates for the four road themes and for rain and snow, each as a function that
 * fills a root node. A theme's root gets a LevelController with its three times of day, the road
 * material and one node per tile, all left at the origin. Placing them is the controller's work:
 * on waking it picks a time of day and lays the tiles by the follower lists written here. The two
 * sides also meet in node names and shader globals, so a change to either must be made in both.
 */
#include "race/road/road_templates.h"

#include "art/roads/road_pieces.h"
#include "art/sound/sounds.h"
#include "engine/audio/clip.h"
#include "engine/audio/source.h"
#include "engine/render/cube_map.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "race/road/level_controller.h"
#include "race/road/weather_effects.h"

namespace race {

namespace {

using app::WeatherType, art::Landscape;
using render::Blend, render::Environment, render::MeshRenderer, render::Shader, render::SkyLook;

/// What shiny things mirror on the road: the sky and its sun above a band of the fog's colour
/// where the hills stand, and the asphalt below. Painted when first used, at a size that costs
/// next to nothing to paint or to keep.
render::TexturePtr roadReflection(const Environment& air, const SkyLook& sky) {
    // The painter below runs later, when the references passed in may be gone, so it captures the
    // air and sky by value. Changes made to them after this call do not reach the reflection.
    const Vec3 toSun = engine::normalized(air.toSun);
    const Vec3 lit = rgb(0x34363b).rgb() * (air.ambientGround.rgb() + air.sunColor.rgb() * 0.5f);
    const Color asphalt{lit.x, lit.y, lit.z};
    return std::make_shared<render::CubeMap>(32, [=](Vec3 d) {
        if (d.y < -0.02f) return lerp(air.fogColor, asphalt, smoothStep(0.02f, 0.3f, -d.y));
        if (d.y < 0.06f) return lerp(air.fogColor, sky.low, 0.3f);
        // The power of 0.6 brings the zenith colour in sooner: halfway up the blend, 0.5 becomes
        // about 0.66.
        const Vec3 above =
            lerp(sky.low, sky.zenith, std::pow(smoothStep(0.06f, 1, d.y), 0.6f)).rgb();
        // Both powers below are even, so without the clamp a negative cosine would paint a second
        // sun opposite the real one.
        const float sun = std::max(glm::dot(d, toSun), 0.f);
        // The first power is the small disc, the second the wide halo. At a cosine of 0.99 the
        // disc is down to about 0.05 before doubling, while the halo still has 0.89 of its
        // strength.
        const Vec3 seen =
            above + sky.sun.rgb() * (std::pow(sun, 300.f) * 2 + std::pow(sun, 12.f) * sky.halo.a);
        return Color{seen.x, seen.y, seen.z};
    });
}

/// Light, air and sky of a landscape at a time of day.
WeatherData weatherFor(Landscape landscape, WeatherType time) {
    WeatherData weather;
    weather.weatherType = time;
    Environment& air = weather.environment;
    SkyLook& sky = weather.sky;
    air.fog = true;
    air.fogMode = render::FogMode::ExponentialSquared;
    switch (time) {
        // Exponential squared fog leaves exp(-(density * distance)²) of a colour. At 0.0032 that
        // is about 6% at 520, where the tiles stop being drawn, so thinner fog would make them pop
        // into view more plainly.
        case WeatherType::Day: air.fogDensity = 0.0032f; break;
        case WeatherType::Evening:
            air.toSun = {-0.6f, 0.18f, 0.8f};
            air.sunColor = rgb(0xf0a060);
            air.ambientSky = rgb(0x7a6a8a), air.ambientGround = rgb(0x3a3036);
            air.fogColor = rgb(0xe09a70);
            air.fogDensity = 0.0036f;
            sky.zenith = rgb(0x3a3f7a), sky.low = rgb(0xf0a070), sky.sun = rgb(0xffd0a0);
            sky.cloudLit = rgb(0xffb080), sky.cloudShade = rgb(0x6a5a7a);
            air.reflection = {rgb(0x4a4a80), rgb(0xf0a070), rgb(0x302830)};
            break;
        case WeatherType::Night:
            air.toSun = {0.3f, 0.6f, 0.6f};
            air.sunColor = rgb(0x2a3450);
            air.ambientSky = rgb(0x2c3650), air.ambientGround = rgb(0x15171e);
            air.fogColor = rgb(0x141a2c);
            air.fogDensity = 0.004f;
            sky.zenith = rgb(0x05070f), sky.low = rgb(0x18203a), sky.sun = rgb(0xe8ecf8);
            sky.halo = rgb(0xa0b0e0, 0.25f), sky.sunSize = 1.4f, sky.night = true;
            sky.cloudLit = rgb(0x2a3048), sky.cloudShade = rgb(0x10131c), sky.cloudCover = 0.25f;
            air.reflection = {rgb(0x0a0e1a), rgb(0x202840), rgb(0x08090c)};
            break;
    }
    // The landscape changes only the day; evening and night look alike in all themes. Each case
    // gives the fog and the low sky one colour, so that the far road melts into the horizon
    // without an edge.
    if (time == WeatherType::Day) {
        switch (landscape) {
            case Landscape::Desert:
                air.fogColor = rgb(0xf0d8b0), sky.low = rgb(0xf0d8b0), sky.zenith = rgb(0x3a7fd0);
                air.sunColor = rgb(0xb09070), sky.cloudCover = 0.15f;
                break;
            case Landscape::Winter:
                air.fogColor = rgb(0xdde6f0), sky.low = rgb(0xdde6f0), sky.zenith = rgb(0x7a9cc8);
                air.fogDensity = 0.0045f, sky.cloudCover = 0.7f;
                break;
            case Landscape::City:
                air.fogColor = rgb(0xc8d2dc), sky.low = rgb(0xc8d2dc), air.fogDensity = 0.0038f;
                break;
            default: air.fogColor = rgb(0xcfe3f3), sky.low = rgb(0xcfe3f3); break;
        }
    }
    // Comes after the switches, since the painter copies the air and sky as they are now. Road and
    // traffic share one cube map, and it keeps showing the clear sky under overcast.
    weather.ambientReflection = weather.trafficReflection = roadReflection(air, sky);
    Environment overcast = air;
    overcast.sunColor = air.sunColor * Color{0.45f, 0.45f, 0.5f};
    // Above the thickest clear fog, winter's 0.0045. At a distance of 200 it leaves about 14% of a
    // colour, against 66% at 0.0032.
    overcast.fogDensity = 0.007f;
    overcast.fogColor = lerp(air.fogColor, rgb(0x6a7078), 0.5f);
    weather.overcast = overcast;
    return weather;
}

/// Lays a landscape's tiles out in its loop's order. The first tile sends the road on twice, so
/// that the second pass of the layout runs the whole loop again.
void addTiles(Node& level, Landscape landscape, const render::MaterialPtr& road,
              const render::MaterialPtr& scenery, const render::MaterialPtr& lamplight) {
    const std::vector<art::TileDesign> designs = art::tileLoop(landscape);
    const int count = int(designs.size());
    for (int i = 0; i < count; ++i) {
        const art::TileDesign design = designs[std::size_t(i)];
        art::TilePieces pieces = art::roadTile(landscape, design);
        Node& node = level.addChild(fmt::format("tile{}_{}", design.kind, design.variant));
        auto& tile = node.add<LevelTile>();
        // LevelTile takes its length from this mesh, so the road alone sets the spacing, and
        // scenery may reach past the tile's ends.
        tile.tileGround = pieces.road.mesh();
        // With four tiles the lists are {1, 1}, {2}, {3} and {0}. layPass uses up one entry of
        // tile 0 in each pass; with a single entry the second pass would stop after one tile.
        tile.nextTileTypes = i == 0 ? std::vector<int>{1, 1} : std::vector<int>{(i + 1) % count};
        node.addChild("road").add<MeshRenderer>(tile.tileGround, road).drawDistance = 520;
        auto& standing = node.addChild("scenery").add<MeshRenderer>(pieces.scenery.mesh(), scenery);
        standing.farMesh = pieces.far.mesh();
        standing.farDistance = 160;
        standing.drawDistance = 520;
        if (!pieces.lamplight.empty()) {
            // The name matters: LevelController::awake hides nodes with "glow" in their names by
            // day.
            node.addChild("lampglow")
                .add<MeshRenderer>(pieces.lamplight.mesh(), lamplight)
                .drawDistance = 200;
        }
    }
}

/// The train that runs beside the village road, far along the loop and back to its start.
void addTrain(Node& level) {
    Node& start = level.addChild("trainStart", {art::railwayX, 0, -200});
    Node& end = level.addChild("trainEnd", {art::railwayX, 0, 1400});
    // Built under the level so that the template holds it; LevelController::awake then takes it
    // out of the tree, while the two end points stay.
    Node& train = level.addChild("train", start.localPosition());
    // "_Lights" is 0 by day and 1 otherwise, so the train glows only in the evening and at night.
    train.add<MeshRenderer>(art::train().mesh(), render::makeMaterial({.glowGlobal = "_Lights"}));
    auto& mover = train.add<LocomotiveController>();
    mover.startPos = &start, mover.endPos = &end;
    mover.speed = 30;
    mover.startDelay = 4;
}

void buildTheme(Node& root, Landscape landscape) {
    auto& level = root.add<LevelController>();
    // Starts and ends at height 0, so the road does not step when the bike jumps back by one loop.
    // In a loop of 1000, the 0.04 bump stands at z = 200.
    level.roadCurve = Curve{{0, 0}, {0.2f, 0.04f}, {0.45f, -0.03f}, {0.7f, 0.05f}, {1, 0}};
    level.roadMaterial = render::makeMaterial({.name = "road", .shader = Shader::Road});
    // Day goes first because getWeatherForType falls back on the first entry.
    for (WeatherType time : {WeatherType::Day, WeatherType::Evening, WeatherType::Night}) {
        level.weatherDatas.push_back(weatherFor(landscape, time));
    }
    // Hangs on the root and not on a tile, so the layout passes do not copy it.
    root.addChild("horizon").add<MeshRenderer>(
        art::horizon(landscape).mesh(),
        render::makeMaterial({.shader = Shader::Backdrop, .twoSided = true}));
    const auto scenery = render::makeMaterial({.name = "scenery"});
    const auto lamplight = render::makeMaterial({.shader = Shader::Unlit,
                                                 .texture = render::softDot(),
                                                 .blend = Blend::Additive,
                                                 .depthOffset = 1,
                                                 .renderQueue = render::queues::groundMarks});
    addTiles(root, landscape, level.roadMaterial, scenery, lamplight);
    if (landscape == Landscape::Village) addTrain(root);
}

render::MaterialPtr dropMaterial(Color color) {
    // Callers pass white and leave the tint and fading to the colours in each ParticleStyle.
    return render::makeMaterial({.shader = Shader::Unlit,
                                 .color = color,
                                 .texture = render::softDot(),
                                 .blend = Blend::Alpha,
                                 .renderQueue = render::queues::transparent});
}

void buildRain(Node& root) {
    auto& rain =
        root.add<render::ParticleSystem>(render::ParticleStyle{.lifetime = 0.9f,
                                                               .area = {26, 0.5f, 50},
                                                               .velocity = {0, -22, 0},
                                                               .startSize = 0.03f,
                                                               .endSize = 0.03f,
                                                               .stretch = 0.05f,
                                                               .startColor = rgb(0xc8d4e0, 0.5f),
                                                               .endColor = rgb(0xc8d4e0, 0.3f)},
                                         dropMaterial(colors::white));
    // A raindrop falls 22 * 0.9 = 19.8 in its life, so it passes the height of this spray about
    // halfway through. Changing the fall speed or lifetime must still let drops get this far down.
    Node& spray = root.addChild("spray", {0, -9.8f, -6});
    auto& spit =
        spray.add<render::ParticleSystem>(render::ParticleStyle{.lifetime = 0.35f,
                                                                .area = {14, 0, 30},
                                                                .scatter = {0.6f, 1.8f, 0.6f},
                                                                .gravity = {0, -6, 0},
                                                                .startSize = 0.08f,
                                                                .endSize = 0.25f,
                                                                .startColor = rgb(0xdfe6ee, 0.35f),
                                                                .endColor = rgb(0xdfe6ee, 0)},
                                          dropMaterial(colors::white));
    auto& controller = root.add<RainController>();
    controller.myParticleSystem = &rain;
    controller.spitParticleSystem = &spit;
    if (audio::Clips::isDefined(art::sounds::rain))
        root.add<audio::Source>(art::sounds::rain).loop = true;

    // A storm: the sky flashes on the lens now and then, with thunder after the first flash.
    Node& storm = root.addChild("storm");
    storm.add<audio::Source>();
    auto& lightning = storm.add<LightningController>();
    // Clips that are not defined are left out, so the list may stay empty.
    for (const char* clip : art::sounds::thunder) {
        if (audio::Clips::isDefined(clip)) lightning.lightningSounds.emplace_back(clip);
    }
}

void buildSnow(Node& root) {
    // A flake sinks 4.5 * 2.2 = 9.9 in its life, close to the depth at which the rain's spray
    // lies. A slower fall needs a longer lifetime, or flakes vanish higher up.
    auto& snow = root.add<render::ParticleSystem>(
        render::ParticleStyle{.lifetime = 2.2f,
                              .area = {30, 0.5f, 60},
                              .velocity = {0, -4.5f, 0},
                              .scatter = {0.8f, 0.4f, 0.8f},
                              .sway = 0.6f,
                              .startSize = 0.09f,
                              .endSize = 0.07f,
                              .startColor = colors::white.withAlpha(0.9f),
                              .endColor = colors::white.withAlpha(0.6f),
                              .fadeIn = 0.1f,
                              .nearFade = 1.5f},
        dropMaterial(colors::white));
    root.add<SnowController>().myParticleSystem = &snow;
}

}  // namespace

void defineRoadTemplates() {
    const std::pair<const char*, Landscape> themes[] = {{"Theme/Village", Landscape::Village},
                                                        {"Theme/Desert", Landscape::Desert},
                                                        {"Theme/Winter", Landscape::Winter},
                                                        {"Theme/City", Landscape::City}};
    for (auto [path, landscape] : themes) {
        // Captures the landscape by value, because the builder may run after this loop has ended.
        Templates::define(path, [landscape](Node& root) { buildTheme(root, landscape); });
    }
    Templates::define("Effects/Rain", buildRain);
    Templates::define("Effects/Snow", buildSnow);
}

}  // namespace race
