/*
 * Puts a rider on a bike whose data names suit 2 and checks that the body and helmet materials
 * carry the textures of that number.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/render/named_textures.h"
#include "race/bike/rider_controller.h"
#include "race/bike_fixture.h"

namespace {

class RiderSuit : public BikeRide {
protected:
    RiderSuit() : BikeRide("vesper_800n") {}  // its rider wears suit 2
};

TEST_F(RiderSuit, TheRiderWearsTheSuitAndHelmetOfTheBikesSuitIndex) {
    // The texture names below end in 2, so the test stops here if the bike's data names another
    // suit.
    ASSERT_EQ(bike->carData().suitIndex, 2);
    frames(1);
    const race::RiderController& rider = *bike->riderController;
    const auto textureOf = [](const Ref<Node>& part) {
        return part->get<render::MeshRenderer>()->material->texture;
    };
    EXPECT_EQ(textureOf(rider.bodyMaterial),
              render::NamedTextures::find("Driver/Textures/body_v2"));
    EXPECT_EQ(textureOf(rider.helmetMaterial),
              render::NamedTextures::find("Driver/Textures/helmet_v2"));
    // Two missing textures would compare equal above, so one is checked to exist.
    EXPECT_NE(textureOf(rider.bodyMaterial), nullptr);
}

}  // namespace
