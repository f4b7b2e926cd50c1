/*
 * Pins down the bytes in which a ride is recorded and how they are read back for the opponent's
 * replay. Events and positions are packed into strings and compared with hand-written bytes, then
 * MultiplayerData steps through such strings record by record. Neither string has a header or a
 * count, so the fixed record sizes, 11 bytes for an event and 20 for a position, are all that
 * separates one record from the next. Changing a field's width or order therefore makes rides
 * already stored unreadable.
 */
#include "modes/multiplayer/ride_records.h"

#include <gmock/gmock.h>

#include <cmath>

namespace {

using namespace modes;
using app::CollisionType;

// Takes ints so that values above 127 can be listed without a narrowing error. Each is cut to one
// byte, and zero bytes are kept, as the string grows char by char.
std::string bytes(std::initializer_list<int> values) {
    std::string result;
    for (const int value : values) result += char(value);
    return result;
}

// A record is a type byte, a little-endian float time, a four-byte value, then two more bytes that
// only a crash fills here. 12.5f is 0x41480000 and so appears as 00 00 48 41; the multiplier 258
// is 0x102 and appears as 02 01 00 00.
TEST(RideEvents, EachKindWritesItsRecordByteForByte) {
    const struct {
        std::unique_ptr<IngameData> event;
        std::string expected;
    } cases[] = {
        {std::make_unique<IngameDataCrash>(12.5f, 3, CollisionType::FRONT, true),
         bytes({0x01, 0x00, 0x00, 0x48, 0x41, 0x03, 0x00, 0x00, 0x00, 0x02, 0x01})},
        {std::make_unique<IngameDataCrash>(-2.f, -1, CollisionType::NONE, false),
         bytes({0x01, 0x00, 0x00, 0x00, 0xC0, 0xFF, 0xFF, 0xFF, 0xFF, 0x04, 0x00})},
        {std::make_unique<IngameDataMultiplierChanged>(1.f, 258),
         bytes({0x02, 0x00, 0x00, 0x80, 0x3F, 0x02, 0x01, 0x00, 0x00, 0x00, 0x00})},
        {std::make_unique<IngameDataFinished>(0.5f),
         bytes({0x03, 0x00, 0x00, 0x00, 0x3F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00})},
        {std::make_unique<IngameDataNitroChanged>(2.f, true),
         bytes({0x04, 0x00, 0x00, 0x00, 0x40, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00})},
        {std::make_unique<IngameDataLiftChanged>(2.f, false),
         bytes({0x05, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00})},
    };
    for (const auto& [event, expected] : cases) {
        EXPECT_EQ(event->Serialize(), expected) << int(event->DataType);
        const auto back = IngameData::Deserialize(expected);
        ASSERT_TRUE(back);
        // Writing the event again compares all its fields at once, without a cast to each kind.
        EXPECT_EQ(back->Serialize(), expected);
    }
}

TEST(RideEvents, ReadingFollowsTheFlagRulesAndDropsUnknownTypes) {
    const auto crash = IngameData::Deserialize(
        bytes({0x01, 0x00, 0x00, 0x48, 0x41, 0x07, 0x00, 0x00, 0x00, 0x01, 0x02}));
    ASSERT_TRUE(crash);
    // Casting to a reference throws when the kind is wrong, so the test fails here instead of
    // reading through a null pointer.
    const auto& hit = dynamic_cast<const IngameDataCrash&>(*crash);
    EXPECT_EQ(hit.Time, 12.5f);
    EXPECT_EQ(hit.AIIndex, 7);
    EXPECT_EQ(hit.CollisionType, CollisionType::RIGHT);
    EXPECT_FALSE(hit.CarCrashed);  // only a 1 means crashed

    const auto nitro = IngameData::Deserialize(bytes({4, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(dynamic_cast<const IngameDataNitroChanged&>(*nitro).isOn);  // anything but 0

    // 0 and 6 lie just outside the known kinds 1 to 5. 255 turns negative where char is signed and
    // must still be refused.
    for (const int type : {0, 6, 255}) {
        EXPECT_EQ(IngameData::Deserialize(bytes({type, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0})), nullptr)
            << type;
    }
}

TEST(RidePacking, PositionsAreTheFloatsInOrderAndNoEventsAreNoBytes) {
    const float samples[] = {0.1f, -1.75f, 2.f, 0.f, 100.f};
    EXPECT_EQ(packPositions(samples),
              bytes({0xCD, 0xCC, 0xCC, 0x3D, 0x00, 0x00, 0xE0, 0xBF, 0x00, 0x00,
                     0x00, 0x40, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC8, 0x42}));
    EXPECT_EQ(packEvents({}), "");

    std::vector<std::unique_ptr<IngameData>> events;
    events.push_back(std::make_unique<IngameDataNitroChanged>(2.f, true));
    events.push_back(std::make_unique<IngameDataFinished>(0.5f));
    EXPECT_EQ(packEvents(events), events[0]->Serialize() + events[1]->Serialize());
}

TEST(OpponentRide, ReadsWholeRecordsInOrderAndIgnoresACutTail) {
    const float samples[] = {0.f, 1.f, 2.f, 3.f, 4.f, 0.1f, 5.f, 6.f, 7.f, 8.f};
    MultiplayerData ride(packPositions(samples) + "\x01\x02\x03\x04\x05",
                         bytes({9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}) +
                             IngameDataLiftChanged(3.f, true).Serialize() + "\x03\x00");
    // The string is kept whole: two records of 20 bytes and the tail of 5. The tail is left out
    // only when asking whether a record remains.
    ASSERT_EQ(ride.OpponentPositions.size(), 45u);

    ASSERT_TRUE(ride.HasPositionDataLeft());
    EXPECT_EQ(ride.GetNextOppponentPosition().Score, 4.f);
    ASSERT_TRUE(ride.HasPositionDataLeft());
    const CarPositionData second = ride.GetNextOppponentPosition();
    EXPECT_EQ(second.Time, 0.1f);
    EXPECT_EQ(second.PosX, 5.f);
    EXPECT_EQ(second.PosZ, 6.f);
    EXPECT_EQ(second.RotationX, 7.f);
    EXPECT_EQ(second.Score, 8.f);
    EXPECT_FALSE(ride.HasPositionDataLeft());

    ASSERT_TRUE(ride.HasIngameDataLeft());
    // The null record still moves the reader on by 11 bytes, or the lift event after it would
    // never be reached. Null thus doesn't mean the end; HasIngameDataLeft tells that.
    EXPECT_EQ(ride.GetNextIngameData(), nullptr);  // an unknown kind is passed over
    ASSERT_TRUE(ride.HasIngameDataLeft());
    EXPECT_EQ(ride.GetNextIngameData()->DataType, IngameData::LIFT);
    EXPECT_FALSE(ride.HasIngameDataLeft());

    ride.ResetIndexes();
    EXPECT_EQ(ride.GetNextOppponentPosition().Score, 4.f);
    EXPECT_FALSE(MultiplayerData().HasPositionDataLeft());
    EXPECT_FALSE(MultiplayerData().HasIngameDataLeft());
}

TEST(OpponentRide, NonFiniteValuesAreMarkedForTheReplayToSkip) {
    const float nan = std::nanf(""), inf = INFINITY;
    // The extra parentheses keep the macro from splitting its argument at the commas inside the
    // braces.
    EXPECT_TRUE((CarPositionData{1, 2, 3, 4, 5}.isFinite()));
    EXPECT_FALSE((CarPositionData{1, nan, 3, 4, 5}.isFinite()));
    EXPECT_FALSE((CarPositionData{1, 2, 3, 4, -inf}.isFinite()));
    EXPECT_FALSE(IngameDataFinished(nan).isFinite());
    EXPECT_TRUE(IngameDataFinished(3).isFinite());
}

// The fraction is the time past the first sample over the gap between the two, (1.25 - 1) / (2 -
// 1) = 0.25, held to 0 and 1 outside them. A gap of zero or less gives 1, which is the later
// sample.
TEST(OpponentRide, TheFractionBetweenSamplesNeverDividesByNothing) {
    const CarPositionData at1{1, 0, 0, 0, 0}, at2{2, 0, 0, 0, 0};
    EXPECT_FLOAT_EQ(sampleFraction(at1, at2, 1.25f), 0.25f);
    EXPECT_EQ(sampleFraction(at1, at2, 0), 0);
    EXPECT_EQ(sampleFraction(at1, at2, 9), 1);
    EXPECT_EQ(sampleFraction(at1, at1, 1), 1);
    EXPECT_EQ(sampleFraction(at2, at1, 1.5f), 1);  // out of order counts as the same time
}

}  // namespace
