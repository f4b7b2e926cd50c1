#include "app/application_controller.h"

#include "app/data_controller.h"
#include "app/game_snapshot.h"
#include "app/utilities.h"
#include "modes/achievements/achievements.h"
