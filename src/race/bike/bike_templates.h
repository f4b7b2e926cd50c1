#pragma once

namespace race {

/// Registers "Cars/" + model for every bike of the catalogue, "Driver/" + each kind of rider, and
/// the exhaust's "Effects/muzzle" and "Effects/exhaust".
void defineBikeTemplates();

}  // namespace race
