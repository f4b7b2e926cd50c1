/*
 * Shows one value of the bike as a needle, a bar or digits. Each frame update picks the value by
 * the reading's type, converts speed to the chosen unit and passes it to GaugeReading, which only
 * does arithmetic and keeps no state.
 */
#include "race/bike/dashboard.h"

#include <cmath>

#include "app/data_controller.h"
#include "engine/render/text_mesh.h"
#include "race/bike/car_controller.h"

namespace race {

float GaugeReading::needleAngle(float value) const {
    if (dashboardType == DashboardType::Gear || dashboardType == DashboardType::Distance) {
        value = 0;
    }
    // With the default 0 to 180 degrees and a maxValue of 100, 50 gives 90 and 120 gives 216.
    // maxValue must not be 0.
    return minAngle + value / maxValue * (maxAngle - minAngle);
}

float GaugeReading::barScale(float value) const {
    return lerp(minAngle, maxAngle, value / maxValue);
}

std::string GaugeReading::digits(float speed, float rpm, int gear, float distanceKm) const {
    switch (dashboardType) {
        // Rounding up means that any speed above 0 reads at least 1, and 87.2 reads 88.
        case DashboardType::Speed: return std::to_string(ceilToInt(speed));
        case DashboardType::Rpm: return std::to_string(ceilToInt(rpm));
        case DashboardType::Gear: return std::to_string(gear);
        case DashboardType::Distance: return formatFixed(distanceKm, 2);
    }
    return {};
}

void Dashboard::onEnable() {
    // The listener hears only of later changes; start reads the unit in force.
    listen(app::DataController::speedUnitChanged, [this](bool kmh) { speedUnitKMH = kmh; });
}

void Dashboard::start() {
    carController = node().getInParent<CarController>();
    speedUnitKMH = app::DataController::speedUnitKMH();
}

void Dashboard::update() {
    if (!carController) return;
    const CarController& bike = *carController;
    // The conversion comes first, so maxValue is in the unit shown: 100 km/h reaches the gauge as
    // about 62.1.
    const float speed = bike.currentSpeed * (speedUnitKMH ? 1 : mph);
    const auto value = [&]() -> float {
        switch (reading.dashboardType) {
            case DashboardType::Speed: return speed;
            case DashboardType::Rpm: return bike.currentRPM;
            case DashboardType::Gear: return float(bike.currentGear);
            case DashboardType::Distance: return bike.getDistance();
        }
        return 0;
    };
    if (indicatorType == IndicatorType::Bar && bar) {
        const Vec3 scale = bar->localScale();
        bar->localScale({reading.barScale(value()), scale.y, scale.z});
    } else if (indicatorType == IndicatorType::Analog && analog) {
        const Vec3 angles = analog->localEulerAngles();
        analog->localEulerAngles({angles.x, angles.y, reading.needleAngle(value())});
    } else if (indicatorType == IndicatorType::Digital && digital && Time::time() >= nextUIUpdate) {
        // Digits change at most ten times a second, to stay readable; needles and bars move every
        // frame.
        nextUIUpdate = Time::time() + 0.1f;
        digital->text =
            reading.digits(speed, bike.currentRPM, bike.currentGear, bike.getDistance());
    }
}

}  // namespace race
