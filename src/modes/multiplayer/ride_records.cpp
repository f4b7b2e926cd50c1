/*
 * Turns a ride into bytes and back. On the way out, `packPositions` and `packEvents` join
 * fixed-size records with nothing between them. On the way in, `MultiplayerData` keeps one byte
 * index per stream and steps it by a whole record at a time, handing event records to
 * `IngameData::Deserialize`, which picks the class by the first byte. An event's constructor and
 * its `Serialize` must agree on the offsets: type at 0, time at 1 to 4, the kind's own values from
 * 5. The bytes are assembled by shifting, so the layout does not depend on the machine's byte
 * order.
 */
#include "modes/multiplayer/ride_records.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>

namespace modes {
namespace {

// Goes from the last byte down, so the first one ends up lowest: 01 02 00 00 gives 0x0201, or 513.
// The cast to an unsigned byte matters where `char` is signed: 0xFF would otherwise widen to -1
// and set all the higher bits. The caller makes sure that four bytes are there.
std::uint32_t readWord(std::string_view bytes, std::size_t at) {
    std::uint32_t word = 0;
    for (int i = 3; i >= 0; --i) word = word << 8 | std::uint8_t(bytes[at + std::size_t(i)]);
    return word;
}

void writeWord(std::string& bytes, std::size_t at, std::uint32_t word) {
    for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = char(word >> (8 * i) & 0xFF);
}

// Copies the bits rather than converting the number, so any pattern comes through, infinities and
// NaN included; `isFinite` is how a caller tells them apart afterwards.
float readFloat(std::string_view bytes, std::size_t at) {
    return std::bit_cast<float>(readWord(bytes, at));
}

void writeFloat(std::string& bytes, std::size_t at, float value) {
    writeWord(bytes, at, std::bit_cast<std::uint32_t>(value));
}

int readInt(std::string_view bytes, std::size_t at) {
    return std::bit_cast<std::int32_t>(readWord(bytes, at));
}

void writeInt(std::string& bytes, std::size_t at, int value) {
    writeWord(bytes, at, std::bit_cast<std::uint32_t>(std::int32_t(value)));
}

// Checks the length and returns the view uncut, so that it can stand inside an initialiser before
// the first byte is read. Longer input passes, and what follows the record is ignored.
std::string_view whole(std::string_view bytes, std::size_t length) {
    if (bytes.size() < length) throw std::invalid_argument("a record is cut short");
    return bytes;
}

}  // namespace

bool CarPositionData::isFinite() const {
    return std::isfinite(Time) && std::isfinite(PosX) && std::isfinite(PosZ) &&
           std::isfinite(RotationX) && std::isfinite(Score);
}

// With samples at 2 s and 4 s, a clock of 3 gives 0.5; a clock before 2 is held at 0 and one after
// 4 at 1.
float sampleFraction(const CarPositionData& previous, const CarPositionData& next, float clock) {
    const float span = next.Time - previous.Time;
    // Written as a negation so that a NaN span lands here too, along with equal times and times
    // that run backwards; none of them reaches the division.
    if (!(span > 0)) return 1;
    return std::clamp((clock - previous.Time) / span, 0.f, 1.f);
}

// `DataType` is declared before `Time`, so `whole` has checked the length before `readFloat` runs.
// The derived constructors start with this one and rely on it: their own reads, up to byte 10,
// come after the check.
IngameData::IngameData(std::string_view bytes)
    : DataType(std::uint8_t(whole(bytes, LENGTH)[0])), Time(readFloat(bytes, 1)) {}

bool IngameData::isFinite() const {
    return std::isfinite(Time);
}

std::string IngameData::header() const {
    std::string bytes(LENGTH, '\0');
    bytes[0] = char(DataType);
    writeFloat(bytes, 1, Time);
    return bytes;
}

// Short input throws, while an unknown type gives null, so the two cases stay apart. The caller
// owns the result.
std::unique_ptr<IngameData> IngameData::Deserialize(std::string_view bytes) {
    switch (std::uint8_t(whole(bytes, LENGTH)[0])) {
        case CRASH: return std::make_unique<IngameDataCrash>(bytes);
        case MULTIPLIER: return std::make_unique<IngameDataMultiplierChanged>(bytes);
        case FINISH: return std::make_unique<IngameDataFinished>(bytes);
        case NITRO: return std::make_unique<IngameDataNitroChanged>(bytes);
        case LIFT: return std::make_unique<IngameDataLiftChanged>(bytes);
        default: return nullptr;
    }
}

IngameDataCrash::IngameDataCrash(float time, int aiIndex, app::CollisionType side, bool carCrashed)
    : IngameData(CRASH, time), AIIndex(aiIndex), CollisionType(side), CarCrashed(carCrashed) {}

// The values fill the record to its end: the index in bytes 5 to 8, the side in 9, the flag in 10.
// Only a flag of exactly 1 counts as crashed, whereas the nitro and lift records take anything but
// 0 as on.
IngameDataCrash::IngameDataCrash(std::string_view bytes)
    : IngameData(bytes),
      AIIndex(readInt(bytes, 5)),
      CollisionType(app::CollisionType(std::uint8_t(bytes[9]))),
      CarCrashed(bytes[10] == 1) {}

std::string IngameDataCrash::Serialize() const {
    std::string bytes = header();
    writeInt(bytes, 5, AIIndex);
    bytes[9] = char(CollisionType);
    bytes[10] = CarCrashed ? 1 : 0;
    return bytes;
}

IngameDataMultiplierChanged::IngameDataMultiplierChanged(float time, int multiplier)
    : IngameData(MULTIPLIER, time), Multiplier(multiplier) {}

IngameDataMultiplierChanged::IngameDataMultiplierChanged(std::string_view bytes)
    : IngameData(bytes), Multiplier(readInt(bytes, 5)) {}

std::string IngameDataMultiplierChanged::Serialize() const {
    std::string bytes = header();
    writeInt(bytes, 5, Multiplier);
    return bytes;
}

IngameDataFinished::IngameDataFinished(float time) : IngameData(FINISH, time) {}

IngameDataFinished::IngameDataFinished(std::string_view bytes) : IngameData(bytes) {}

std::string IngameDataFinished::Serialize() const {
    return header();
}

IngameDataNitroChanged::IngameDataNitroChanged(float time, bool on)
    : IngameData(NITRO, time), isOn(on) {}

IngameDataNitroChanged::IngameDataNitroChanged(std::string_view bytes)
    : IngameData(bytes), isOn(bytes[5] != 0) {}

std::string IngameDataNitroChanged::Serialize() const {
    std::string bytes = header();
    bytes[5] = isOn ? 1 : 0;
    return bytes;
}

IngameDataLiftChanged::IngameDataLiftChanged(float time, bool on)
    : IngameData(LIFT, time), isOn(on) {}

IngameDataLiftChanged::IngameDataLiftChanged(std::string_view bytes)
    : IngameData(bytes), isOn(bytes[5] != 0) {}

std::string IngameDataLiftChanged::Serialize() const {
    std::string bytes = header();
    bytes[5] = isOn ? 1 : 0;
    return bytes;
}

// Ten floats make 40 bytes, which the reader takes as two records. The number of floats is not
// checked here: with a count that is no multiple of five, the reader leaves the remainder unread.
std::string packPositions(std::span<const float> samples) {
    std::string bytes(samples.size() * 4, '\0');
    for (std::size_t i = 0; i < samples.size(); ++i) writeFloat(bytes, 4 * i, samples[i]);
    return bytes;
}

// Every `Serialize` returns exactly `LENGTH` bytes, which is what lets the reader find the next
// record without a separator. The pointers must not be null.
std::string packEvents(const std::vector<std::unique_ptr<IngameData>>& events) {
    std::string bytes;
    bytes.reserve(events.size() * IngameData::LENGTH);
    for (const auto& event : events) bytes += event->Serialize();
    return bytes;
}

// Adds to the index instead of subtracting from the size, since the sizes are unsigned and a
// stream shorter than a record would wrap round to a huge number. With 50 bytes, indexes 0 and 20
// pass, and 40 fails because 60 is more than 50.
bool MultiplayerData::HasPositionDataLeft() const {
    return OpponentPositionsIndex + CarPositionData::LENGTH <= OpponentPositions.size();
}

// The floats are listed in the order in which `CarPositionData` declares its fields, so reordering
// the struct would silently change what each one means.
CarPositionData MultiplayerData::GetNextOppponentPosition() {
    if (!HasPositionDataLeft()) throw std::out_of_range("no position data is left");
    const std::string_view record =
        std::string_view(OpponentPositions).substr(OpponentPositionsIndex);
    OpponentPositionsIndex += CarPositionData::LENGTH;
    return {readFloat(record, 0), readFloat(record, 4), readFloat(record, 8), readFloat(record, 12),
            readFloat(record, 16)};
}

bool MultiplayerData::HasIngameDataLeft() const {
    return IngameDataIndex + modes::IngameData::LENGTH <= IngameData.size();
}

// Null means a record of unknown type, not the end of the stream, so a loop has to go by
// `HasIngameDataLeft`. The index moves before the record is decoded, and the next call therefore
// starts at the following one. The `modes::` prefix is needed because the member string
// `IngameData` hides the class of that name.
std::unique_ptr<modes::IngameData> MultiplayerData::GetNextIngameData() {
    if (!HasIngameDataLeft()) throw std::out_of_range("no event data is left");
    const std::string record = IngameData.substr(IngameDataIndex, modes::IngameData::LENGTH);
    IngameDataIndex += modes::IngameData::LENGTH;
    return modes::IngameData::Deserialize(record);
}

void MultiplayerData::ResetIndexes() {
    OpponentPositionsIndex = IngameDataIndex = 0;
}

}  // namespace modes
