#!/usr/bin/env bash
# Draws the contact sheet of the game's looks into the folder that VELOCREST_PICTURES names: every
# bike from three sides and from the saddle, every vehicle, and each road theme at each time of
# day from the saddle and from behind, as the race shows them. Run it after a build.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${VELOCREST_PICTURES:?name a folder for the pictures}"
mkdir -p "$out"
VELOCREST_PICTURES="$out" build/bin/velocrest-tests \
    --gtest_filter='ContactSheet.*:TrafficTemplates.Pictures:RoadLook.*' >/dev/null

# camera modes: 3 from the saddle, 1 from behind
for theme in Village Desert Winter City; do
    for time in Day Evening Night; do
        for view in 3:cockpit 1:behind; do
            mode="${view%%:*}" name="${view##*:}"
            build/bin/velocrest-drive --scene game >/dev/null <<SCRIPT
set scenarioVideo int 0
set lastSelectedGameMode text FreeRide
set lastSelectedLevel text $theme
set ${theme}_lastSelectedWeather text $time
set qualityLevel int ${VELOCREST_QUALITY:-2}
set cameraMode int $mode
start
step 5
ride on
step 8
shot $out/game_${theme}_${time}_${name}.png
SCRIPT
        done
    done
done
