#pragma once

namespace race {

/// Registers "General/TrafficController" and a "Traffic/" template for each vehicle body.
void defineTrafficTemplates();

}  // namespace race
