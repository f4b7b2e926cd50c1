#pragma once

// The engine's everyday words, for the floors above it. The rest (files, HTTP, input, drawing, UI,
// sound) is included where it is used and named in full: `engine::Prefs`, `ui::Text`.

#include "engine/core/calendar.h"
#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/named_enum.h"
#include "engine/core/random.h"
#include "engine/core/static.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"

namespace engine::audio {}
namespace engine::render {}
namespace engine::ui {}

namespace audio = engine::audio;
namespace colors = engine::colors;
namespace render = engine::render;
namespace ui = engine::ui;

using engine::Calendar, engine::DateTime, engine::Log, engine::Random, engine::Time;
using engine::Color, engine::Mat4, engine::Quat, engine::Vec2, engine::Vec3, engine::Vec4;
using engine::Component, engine::Node, engine::Scene, engine::SceneSingleton, engine::Templates;
using engine::Curve, engine::Ease, engine::Routine, engine::RoutineHandle;
using engine::Event, engine::Ref, engine::Static;

using engine::ceilToInt, engine::floorToInt, engine::roundToInt, engine::truncateToInt;
using engine::clamp, engine::clamp01, engine::inverseLerp, engine::lerp, engine::smoothStep;
using engine::endOfFrame, engine::nextFrame, engine::realSeconds, engine::seconds;
using engine::enumName, engine::formatFixed, engine::formatThousands, engine::parseEnum;
using engine::euler, engine::moveTowards, engine::noRotation, engine::rgb;
