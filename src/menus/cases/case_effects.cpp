#include "menus/cases/case_effects.h"

#include <cmath>

#include "engine/ui/ui.h"

namespace menus {
namespace {

/// One of a pool of pictures that come and go; it never stops the pointer.
ui::Image& hiddenImage(Node& parent, std::string name, Vec2 size) {
    auto& image = ui::add<ui::Image>(parent, std::move(name), ui::Sprite{}, colors::white);
    image.type = ui::ImageType::Simple;
    image.preserveAspect = true;
    image.blocksPointer = false;
    image.rect().size(size);
    image.node().setActive(false);
    return image;
}

}  // namespace

// The pin

void CasePin::update() {
    const float dt = Time::deltaTime();
    if (dt <= 0) return;
    float forced = 1;  // none
    if (strip) {
        // The peg nearest the tip, from -pitch/2 to +pitch/2 of it.
        const float x = strip->localPosition().x + pegOffset;
        const float peg = x - pitch * std::round(x / pitch);
        // A peg that has passed the tip to the left carries it along until it slips by.
        if (peg <= 0 && peg > -reach) forced = -maxAngle * (-peg / reach);
    }
    if (forced < 1 && forced < angle) {
        angle = forced;
        speed = 0;
    } else {
        // A stiff spring that overshoots a little, as a flexible pin does.
        speed += (-420 * angle - 16 * speed) * dt;
        angle += speed * dt;
    }
    node().localEulerAngles({0, 0, angle});
}

// The rain

void CaseRain::awake() {
    for (int i = 0; i < pieces; ++i) drops.push_back({.image = hiddenImage(node(), "drop", size)});
}

void CaseRain::onEnable() {
    startedAt = Time::time();
    nextLaunch = startedAt;
    for (Drop& drop : drops) {
        drop.born = -1;
        if (drop.image) drop.image->node().setActive(false);
    }
}

void CaseRain::launch(Drop& drop, float height) {
    const float width = ui::rectOf(node()).width();
    drop.position = {random.range(-0.5f, 0.5f) * width, height / 2 + size.y};
    drop.velocity = {random.range(-60.f, 60.f), random.range(-260.f, -120.f)};
    drop.turn = random.range(0.f, 360.f);
    drop.spin = random.range(-240.f, 240.f);
    drop.flip = random.range(0.f, 6.3f);
    drop.born = Time::time();
    if (!sprites.empty()) {
        drop.image->sprite(sprites[std::size_t(random.range(0, int(sprites.size())))]);
    } else if (!tints.empty()) {
        drop.image->color(tints[std::size_t(random.range(0, int(tints.size())))]);
        drop.image->rect().size(Vec2{size.x, size.y * random.range(0.35f, 0.6f)});
    }
    drop.image->node().setActive(true);
}

void CaseRain::update() {
    const float dt = Time::deltaTime();
    const float height = ui::rectOf(node()).height();
    const float now = Time::time();
    const float interval = duration / float(pieces) * 0.9f;
    for (Drop& drop : drops) {
        if (!drop.image) continue;
        if (drop.born < 0) {
            if (now - startedAt < duration && now >= nextLaunch) {
                launch(drop, height);
                nextLaunch = now + interval;
            }
            continue;
        }
        drop.velocity.y -= 520 * dt;
        drop.velocity.x *= 1 - 0.6f * dt;
        drop.position += drop.velocity * dt;
        drop.turn += drop.spin * dt;
        drop.flip += 7 * dt;
        Node& shown = drop.image->node();
        shown.localPosition({drop.position, 0});
        shown.localEulerAngles({0, 0, drop.turn});
        // Coins turn over as they fall; confetti flutters.
        shown.localScale({std::abs(std::cos(drop.flip)) * 0.8f + 0.2f, 1, 1});
        if (drop.position.y < -height / 2 - size.y) {
            shown.setActive(false);
            drop.born = now - startedAt < duration ? -1 : -2;  // -2: done until switched on
        }
    }
}

// The flight to the top bar

void PrizeFlight::awake() {
    for (int i = 0; i < pieces; ++i) icons.push_back(hiddenImage(node(), "flyer", size));
}

void PrizeFlight::fly(const ui::Sprite& sprite, Vec3 fromWorld, Vec3 toWorld) {
    for (std::size_t i = 0; i < icons.size(); ++i) {
        if (!icons[i]) continue;
        ui::Image& icon = *icons[i];
        icon.sprite(sprite);
        Node& flyer = icon.node();
        const Vec3 start =
            fromWorld + Vec3{random.range(-60.f, 60.f), random.range(-40.f, 40.f), 0};
        // Out to the side first, then up into the counter: a bend that differs for each.
        const Vec3 bend = Vec3{random.range(-260.f, 260.f), random.range(-120.f, 80.f), 0};
        const float delay = 0.06f * float(i);
        flyer.position(start);
        flyer.localScale(Vec3{0});
        flyer.setActive(true);
        tween(0.9f,
              [&flyer, start, bend, toWorld](float t) {
                  const Vec3 middle = (start + toWorld) * 0.5f + bend;
                  const Vec3 a = glm::mix(start, middle, t), b = glm::mix(middle, toWorld, t);
                  flyer.position(glm::mix(a, b, t));
                  const float grow = t < 0.15f ? t / 0.15f : 1 - 0.5f * (t - 0.15f) / 0.85f;
                  flyer.localScale(Vec3{grow});
              })
            .ease(Ease::InOutSine)
            .delay(delay)
            .then([&flyer] { flyer.setActive(false); });
    }
}

}  // namespace menus
