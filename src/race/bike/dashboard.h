#pragma once

#include <string>

#include "engine/prelude.h"

namespace engine::render {
class TextMesh;
}

namespace race {

class CarController;

enum class DashboardType { Speed, Rpm, Gear, Distance };
enum class IndicatorType { Analog, Digital, Bar };

/// The reading that a gauge shows, worked out apart from any scene.
struct GaugeReading {
    DashboardType dashboardType = DashboardType::Speed;
    float minAngle = 0, maxAngle = 180, maxValue = 100;

    /// Degrees about z; it may pass `maxAngle`.
    float needleAngle(float value) const;
    /// The bar's length, which stops at `maxAngle`.
    float barScale(float value) const;
    /// What a digital gauge reads.
    std::string digits(float speed, float rpm, int gear, float distanceKm) const;
};

/// One gauge of the instrument cluster: a needle, a bar or digits, of the bike that it sits on.
class Dashboard : public Component {
public:
    static constexpr float mph = 0.6213712f;  // for each km/h

    // Set by the template.
    GaugeReading reading;
    IndicatorType indicatorType = IndicatorType::Analog;
    Ref<Node> analog, bar;  // the needle, the bar
    Ref<render::TextMesh> digital;

    bool speedUnitKMH = true;

private:
    void onEnable() override;
    void start() override;
    void update() override;

    Ref<CarController> carController;
    float nextUIUpdate = 0;
};

}  // namespace race
