#pragma once

namespace art {

/// Registers every clip of the game with `audio::Clips`; none is synthesised until it is needed.
void defineSounds();

/// Paths of the clips. An engine's two loops are "Sounds/Car/" + "scooter", "single", "twin" or
/// "four" + "_off" (coasting) or "_on" (under load); they share a pitch, so that a crossfade
/// between them is heard as one engine.
namespace sounds {

inline constexpr const char* engineVoices[] = {"scooter", "single", "twin", "four"};

// Loops.
inline constexpr auto nitroLoop = "Sounds/nitro_loop";
inline constexpr auto brake = "Sounds/brake";  // tyres sliding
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

// Short sounds of the race. Where there are several, they take turns.
inline constexpr auto smallHorn = "Sounds/horn_small";
inline constexpr auto mediumHorn = "Sounds/horn_medium";
inline constexpr auto bigHorn = "Sounds/horn_big";
inline constexpr const char* hit[] = {"Sounds/hit_1", "Sounds/hit_2", "Sounds/hit_3"};
inline constexpr const char* crash[] = {"Sounds/crash_1", "Sounds/crash_2"};
inline constexpr const char* nearPass[] = {"Sounds/near_pass_1", "Sounds/near_pass_2",
                                           "Sounds/near_pass_3"};

// Short sounds of the interface.
inline constexpr auto coinCounting = "Sounds/UI/coins";
inline constexpr auto coinCountingLong = "Sounds/UI/coins_long";
inline constexpr auto highScore = "Sounds/UI/high_score";
inline constexpr auto popup = "Sounds/UI/popup";
inline constexpr auto purchase = "Sounds/UI/purchase";
inline constexpr auto spray = "Sounds/UI/spray";
inline constexpr auto wrench = "Sounds/UI/wrench";
inline constexpr auto sticker = "Sounds/UI/sticker";
inline constexpr auto smallWin = "Sounds/UI/win_small";
inline constexpr auto mediumWin = "Sounds/UI/win_medium";
inline constexpr auto bigWin = "Sounds/UI/win_big";
inline constexpr auto bikeWin = "Sounds/UI/win_bike";
inline constexpr auto tireWin = "Sounds/UI/win_tire";
inline constexpr auto ticketSmall = "Sounds/UI/ticket_small";
inline constexpr auto ticketBig = "Sounds/UI/ticket_big";
inline constexpr auto caseTick = "Sounds/UI/case_tick";
inline constexpr auto clock = "Sounds/UI/clock";
inline constexpr const char* click[] = {"Sounds/UI/click_1", "Sounds/UI/click_2"};
inline constexpr auto back = "Sounds/UI/back";
inline constexpr auto crowdCheer = "Sounds/UI/crowd_cheer";
inline constexpr auto crowdGroan = "Sounds/UI/crowd_groan";
inline constexpr auto passBy = "Sounds/UI/pass_by";

}  // namespace sounds
}  // namespace art
