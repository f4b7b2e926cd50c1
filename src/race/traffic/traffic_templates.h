#pragma once

namespace race {

/// Registers "General/TrafficController" and a "Traffic/" template for each vehicle body.
void defineTrafficTemplates();
/// Registers "General/MultiPlayerTrafficController".
void defineDuelTrafficTemplate();

}  // namespace race
