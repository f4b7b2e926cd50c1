#pragma once

#include <string_view>
#include <vector>

#include "engine/prelude.h"
#include "engine/render/bitmap.h"
#include "engine/render/material.h"

// The motorbikes and their riders, built from tables of proportions. Lengths are metres, in the
// space of the bike's body: its origin is where the rear tyre meets the road, z runs forward.

namespace art {

/// What sets one bike's outline apart from another's.
struct BikeProportions {
    float wheelRadius = 0.3f, tireWidth = 0.12f;
    float wheelbase = 1.4f;
    float seatHeight = 0.82f, seatZ = 0.45f;  // the rider's pelvis sits there
    float headHeight = 0.95f, headZ = 1.1f;   // the steering head
    float barHeight = 1.02f, barZ = 0.98f, barHalfWidth = 0.34f;
    float pegHeight = 0.34f, pegZ = 0.55f;
    float tankLength = 0.5f, tankHeight = 0.22f;
    float fairing = 0;          // 0 none, 1 a full race fairing
    float legShield = 0;        // a scooter's apron and floor
    float screenHeight = 0.2f;  // of the screen over a full fairing
    float tailRise = 0;         // how far the tail climbs behind the seat, as on a sports bike
    float forkLength = 0;       // extra travel, as on a dirt bike: a longer, thinner outline
    bool knobbly = false, twinExhaust = false, topBox = false;
    bool roundLamp = false;      // a bare round headlight on its own shell
    bool panniers = false;       // a hard case on each side of the rear wheel
    bool highFender = false;     // a front mudguard under the bars, clear of the tyre
    bool soloSeat = false;       // a sprung saddle and no tail behind it
    bool upPipe = false;         // the exhaust climbs under the tail
    bool rack = false;           // a carrier behind the seat
    bool backrest = false;       // a pillion seat with a tall bar behind it
    bool winglets = false;       // fins on the sides of the fairing's nose
    bool bellyPan = false;       // a dark pan under a full fairing, from the nose to the pegs
    float noseLength = 0.28f;    // of a full fairing, ahead of the steering head
    float fairingWidth = 0.21f;  // half the full fairing's width at the steering head
};

/// The body styles that there are, from the smallest bike to the fastest.
inline constexpr const char* bikeStyles[] = {"scooter", "commuter", "dirt",   "cafe",  "bobber",
                                             "cruiser", "naked",    "tourer", "sport", "superbike"};

/// The proportions of a body style from the catalogue ("scooter", "cafe"...).
BikeProportions proportionsFor(std::string_view style);

/// The nodes of a built bike that its behaviour needs.
struct BikeNodes {
    Node *body = nullptr, *pivotOrbit = nullptr, *steering = nullptr;
    Node *camPivot = nullptr, *headPivot = nullptr, *dashboard = nullptr, *shadow = nullptr;
    Node *headlight = nullptr, *stoplight = nullptr, *mirrors = nullptr;
    Node *speedNeedle = nullptr, *rpmNeedle = nullptr, *gearDigits = nullptr;
    std::vector<Node*> wheels, outlets;
    /// The rear-view glasses, each facing the rider, with the plane of its mirror as its up.
    std::vector<Node*> mirrorGlasses;
    render::MaterialPtr paint, rims;
};

/// The turn of a rear-view glass standing at `glassAt`, on the left (`side` -1) or the right (1),
/// that shows an eye at `eye` the road behind; both points in the space the glasses stand in.
Quat rearViewTurn(Vec3 glassAt, Vec3 eye, float side);

/// Builds the bike under `root`, which stays the bike's own root, with every target node that a
/// rider reaches for.
BikeNodes buildBike(Node& root, const BikeProportions& shape);

/// The joints of a built rider, in the order of the limbs' chains.
struct RiderNodes {
    Node *pelvis = nullptr, *spineLow = nullptr, *chest = nullptr, *head = nullptr;
    Node *leftEye = nullptr, *rightEye = nullptr;
    Node *leftUpperArm = nullptr, *leftForearm = nullptr, *leftHand = nullptr;
    Node *rightUpperArm = nullptr, *rightForearm = nullptr, *rightHand = nullptr;
    Node *leftThigh = nullptr, *leftShin = nullptr, *leftFoot = nullptr;
    Node *rightThigh = nullptr, *rightShin = nullptr, *rightFoot = nullptr;
    std::vector<Node*> parts;  // every mesh
    Node *bodyPart = nullptr, *helmetPart = nullptr;
};

/// The colours of a kind of rider: suit, trim, helmet, visor.
struct RiderLook {
    Color suit, trim, helmet, visor;
    bool openFace = false;  // an urban rider's jet helmet and bare face
};
RiderLook riderLook(int riderType);

/// A seated, jointed rider under `root`, about 1.78 m tall standing. The torso and the helmet have
/// materials of their own, for the suit's and the helmet's textures.
RiderNodes buildRider(Node& root, const RiderLook& look);

/// How many suits and helmets there are to choose from by a bike's suit index.
inline constexpr int suitCount = 4;
/// The suit's pattern, to be multiplied into its colours: across runs round the torso from its
/// front (0) to its back (1), up runs up it. 0 is plain.
render::Bitmap suitPattern(int index);
/// The helmet's pattern: across runs from its left to its right, up from its back to its front.
render::Bitmap helmetPattern(int index);

/// The decals of the garage, by folder: "stripes", "chevrons", "flames", "number", "splash".
inline constexpr const char* decalFolders[] = {"stripes", "chevrons", "flames", "number", "splash"};
/// A decal as its alpha, white, laid on the bodywork from the side: across runs from the tail to
/// the nose, up from the bottom of the shell to its top. Its border is clear.
render::Bitmap decalPicture(std::string_view folder);

}  // namespace art
