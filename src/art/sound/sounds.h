#pragma once

namespace art {

/// Registers every clip of the game with `audio::Clips`; none is synthesised until it is needed.
void defineSounds();

/// Paths of the clips that scenes play on sources of their own. An engine's two loops are
/// "Sounds/Car/" + "scooter", "single", "twin" or "four" + "_off" (coasting) or "_on" (under load).
namespace sounds {

// Loops.
inline constexpr auto nitroLoop = "Sounds/nitro_loop";
inline constexpr auto brake = "Sounds/brake";
inline constexpr auto wind = "Sounds/wind";
inline constexpr auto rain = "Sounds/rain";
inline constexpr auto siren = "Sounds/siren";
inline constexpr auto carEngine = "Sounds/car_engine";
inline constexpr auto lorryEngine = "Sounds/lorry_engine";
inline constexpr auto menuMusic = "Music/menu";
inline constexpr auto caseMusic = "Music/cases";
inline constexpr const char* raceMusic[] = {"Music/redline", "Music/night_run"};

// Played once.
inline constexpr auto nitroStart = "Sounds/nitro_start";
inline constexpr auto nitroEnd = "Sounds/nitro_end";
inline constexpr const char* thunder[] = {"Sounds/thunder_1", "Sounds/thunder_2",
                                          "Sounds/thunder_3"};
inline constexpr auto printedLetter = "Sounds/printed_letter";
/// 14 s: a bike pulls away through its gears, and a siren gives chase.
inline constexpr auto introRide = "Sounds/intro_ride";

}  // namespace sounds
}  // namespace art
