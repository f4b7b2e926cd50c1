#pragma once

// A duel ride travels as two byte streams, little-endian, with 32-bit floats: positions in
// 20-byte records, about ten a second, and the moments that positions cannot show in 11-byte
// records. Neither has a header or a count. Bytes are held in strings.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/enums.h"

namespace modes {

/// One position sample of a ride.
struct CarPositionData {
    static constexpr std::size_t LENGTH = 20;

    float Time = 0;       // the run clock, seconds
    float PosX = 0;       // sideways
    float PosZ = 0;       // along the road, the loops already passed included
    float RotationX = 0;  // the steering value
    float Score = 0;

    /// False when any value is not a finite number: such a sample is not to be replayed.
    bool isFinite() const;
};

/// How far the run clock has come from one sample to the next, from 0 to 1. Two samples of the
/// same time give 1, the later one.
float sampleFraction(const CarPositionData& previous, const CarPositionData& next, float clock);

/// One moment of a ride.
class IngameData {
public:
    static constexpr std::size_t LENGTH = 11;
    static constexpr std::uint8_t CRASH = 1, MULTIPLIER = 2, FINISH = 3, NITRO = 4, LIFT = 5;

    std::uint8_t DataType = 0;
    float Time = 0;  // the run clock, seconds

    virtual ~IngameData() = default;
    /// The record, LENGTH bytes; what its kind does not use is 0.
    virtual std::string Serialize() const = 0;
    /// None for a type it does not know. `bytes` holds at least LENGTH bytes.
    static std::unique_ptr<IngameData> Deserialize(std::string_view bytes);

    /// False when its time is not a finite number: such a moment is not to be replayed.
    bool isFinite() const;

protected:
    IngameData(std::uint8_t type, float time) : DataType(type), Time(time) {}
    explicit IngameData(std::string_view bytes);
    /// Zeroes with the type and the time in place.
    std::string header() const;
};

/// The rider touched a vehicle of the duel's traffic.
class IngameDataCrash final : public IngameData {
public:
    int AIIndex = 0;  // in the duel traffic's list of vehicles
    app::CollisionType CollisionType = app::CollisionType::NONE;
    bool CarCrashed = false;

    IngameDataCrash(float time, int aiIndex, app::CollisionType side, bool carCrashed);
    explicit IngameDataCrash(std::string_view bytes);
    std::string Serialize() const override;
};

class IngameDataMultiplierChanged final : public IngameData {
public:
    int Multiplier = 0;  // the new one

    IngameDataMultiplierChanged(float time, int multiplier);
    explicit IngameDataMultiplierChanged(std::string_view bytes);
    std::string Serialize() const override;
};

/// The rider passed the room's distance.
class IngameDataFinished final : public IngameData {
public:
    explicit IngameDataFinished(float time);
    explicit IngameDataFinished(std::string_view bytes);
    std::string Serialize() const override;
};

class IngameDataNitroChanged final : public IngameData {
public:
    bool isOn = false;

    IngameDataNitroChanged(float time, bool on);
    explicit IngameDataNitroChanged(std::string_view bytes);
    std::string Serialize() const override;
};

/// The front wheel went up or came down.
class IngameDataLiftChanged final : public IngameData {
public:
    bool isOn = false;

    IngameDataLiftChanged(float time, bool on);
    explicit IngameDataLiftChanged(std::string_view bytes);
    std::string Serialize() const override;
};

/// The position stream of a recorded ride: its floats, five a sample, in order.
std::string packPositions(std::span<const float> samples);
/// The event stream of a recorded ride, in the order in which the moments came.
std::string packEvents(const std::vector<std::unique_ptr<IngameData>>& events);

/// An opponent's ride, read from the start once, record by record. A stream that ends inside a
/// record is read up to its last whole one.
class MultiplayerData {
public:
    std::string OpponentPositions, IngameData;

    MultiplayerData() = default;
    MultiplayerData(std::string opponentPositions, std::string ingameData)
        : OpponentPositions(std::move(opponentPositions)), IngameData(std::move(ingameData)) {}

    bool HasPositionDataLeft() const;
    /// The caller asks `HasPositionDataLeft` first.
    CarPositionData GetNextOppponentPosition();
    bool HasIngameDataLeft() const;
    /// None for a record of a type it does not know, which is passed over all the same. The
    /// caller asks `HasIngameDataLeft` first.
    std::unique_ptr<modes::IngameData> GetNextIngameData();
    void ResetIndexes();

private:
    std::size_t OpponentPositionsIndex = 0, IngameDataIndex = 0;  // bytes
};

}  // namespace modes
