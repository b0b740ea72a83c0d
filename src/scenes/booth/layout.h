#pragma once

#include <array>

#include "engine/core/math.h"

/// The floor plan of one booth, in the booth's own space: the officer stands on the origin and looks along +Z, and the
/// floor is at y = 0. Booths are never turned, only moved along x.
///
///   z 10  ====== glass wall ====[results]===========[gate]======
///      7      4 . . 3                        .  '
///      6   +--------+                     .       |hood|
///      5   | deten- |  2                  .       |belt|
///      4   |  tion  |                     .      [tunnel]
///          +-[door]-+  1                  .       |belt|
///      3       .  guard                  .        |    |
///      2       ' . . . . . .  0  . . '   dog    +--------+
///      1         [rack]  [    desk    ]         | table  |
///      0                   officer              +--------+
///       x -3.5                0                   2.15       3.5
namespace velmora::scenes::layout {

/// Where something stands and which way it is turned.
struct Spot {
    Vec3 position;
    float yaw = 0;
    float pitch = 0;

    Quat Rotation() const { return Euler(pitch, yaw, 0); }
    Pose ToPose() const { return {position, Rotation()}; }
};

/// The room a fitting takes up.
struct Block {
    Vec3 center;
    Vec3 size;

    constexpr float Top() const { return center.y + size.y / 2; }
};

/// A flat board, placed by its centre. Unturned, it is read by someone who looks along +Z.
struct Board {
    Spot spot;
    Vec2 size;
};

/// The yaw that makes a figure face the officer.
constexpr float FacingOfficer = 180;

// The hall.

constexpr float BoothWidth = 7;
/// Where each seat's booth stands in the hall. Single play uses the first.
constexpr std::array<Vec3, 3> SeatOrigins{{{0, 0, 0}, {-BoothWidth, 0, 0}, {BoothWidth, 0, 0}}};
constexpr float HallHalfWidth = 12;
constexpr float HallHeight = 6;
constexpr float BackWallZ = -4;
constexpr float GlassWallZ = 10;
/// Things that leave this volume are sent back to where they belong.
constexpr Block SafeArea{{0.7f, 1.75f, 1.1f}, {5, 2.5f, 3.2f}};

// The camera.

struct CameraNode {
    Spot spot;
    /// Vertical, in degrees, on a 16:9 screen.
    float fieldOfView = 60;
    /// How far the player may turn away from the node's own direction.
    float clampAngle = 18;
    int leftNeighbour = -1;
    int rightNeighbour = -1;
};

constexpr Vec3 Eye{0, 1.62f, 0};
/// Held things are shown a hand's breadth from the lens.
constexpr float NearPlane = 0.02f;
constexpr float FarPlane = 300;

constexpr std::array<CameraNode, 7> CameraNodes{{
    {.spot = {Eye, 0, 12}, .fieldOfView = 56, .clampAngle = 26, .rightNeighbour = 1},  // passenger
    {.spot = {{2.15f, 1.85f, 0.5f}, 0, 46}, .fieldOfView = 50, .leftNeighbour = 0},    // luggage
    // Face, left of centre. It looks a little up, so that on the widest screens the flight board is whole above.
    {.spot = {{-0.05f, 1.5f, 0.75f}, 11, -2}, .fieldOfView = 36, .clampAngle = 10},
    {.spot = {{0, 1.64f, 0.66f}, 0, 58}, .fieldOfView = 50, .rightNeighbour = 1},                       // stamps
    {.spot = {{1.1f, 1.4f, 0.5f}, 8, 21}, .fieldOfView = 46, .leftNeighbour = 0, .rightNeighbour = 1},  // dog, bingo
    {.spot = {{-0.5f, 2, 6.7f}, 0, -2}, .fieldOfView = 56},                                             // take-off
    // Back and to the right of the result board, so that the offers between flights stand beside it with room between,
    // from 4:3 to 21:9.
    {.spot = {{-1.13f, 2, 6.9f}, 0, 0}, .fieldOfView = 46, .clampAngle = 10},  // results
}};

// The desk. What lies on it has its origin on its underside.

constexpr float DeskTop = 0.9f;
constexpr Block Desk{{-0.1f, DeskTop / 2, 0.95f}, {2.0f, DeskTop, 0.66f}};
constexpr Spot Passport{{0, DeskTop, 1.09f}};
/// Lying open, across and along the desk.
constexpr Vec2 PassportSize{0.36f, 0.25f};
constexpr Spot DenyStamp{{-0.33f, DeskTop, 1.09f}};
constexpr Spot ApproveStamp{{0.33f, DeskTop, 1.09f}};
constexpr Vec3 StampSize{0.12f, 0.16f, 0.1f};
/// A held stamp's underside glides at this height, so its trigger must reach as far down as the passport.
constexpr float StampPlaneHeight = DeskTop + 0.03f;
/// The wand's origin is the middle of its sensor, and its handle points along -Z.
constexpr Spot Wand{{0.6f, DeskTop + 0.025f, 1.17f}, -15};
constexpr float WandLength = 0.36f;
/// The depth at which a held wand sweeps, just touching the passenger's front, and how it is turned there.
constexpr Spot WandSweep{{0, 1.1f, 1.82f}, -20, -65};
constexpr Spot Taser{{-0.58f, DeskTop, 1.11f}, 25};
constexpr Spot WireCutter{{0.78f, DeskTop, 1.02f}, -20};
constexpr Spot TutorialRadio{{-0.98f, DeskTop, 1.19f}, -25};
/// Where things taken from a passenger come back when they are dropped: the desk's left end, far enough from the
/// taser that a hat or a beard, up to 0.6 m across, does not land on it or hide it from the passenger view.
constexpr std::array<Vec3, 3> PassengerItemRespawns{
    {{-0.92f, DeskTop + 0.1f, 1.2f}, {-0.95f, DeskTop + 0.1f, 1.02f}, {-1.0f, DeskTop + 0.1f, 1.12f}}};

// Passengers: about 1.7 m tall, of which the head is a quarter. The desk hides what is below 0.5 m.

constexpr Vec3 InspectionSpot{0, 0, 2};
/// Swung items pass in front of this point.
constexpr Vec3 PassengerChest{0, 1.1f, 2};
/// From the inspection spot backwards. The next in line waits well to the side, so that from the desk he is not seen
/// over the shoulder of the one being inspected. The detention room hides the last.
constexpr std::array<Vec3, 5> QueueSpots{
    {InspectionSpot, {-1.25f, 0, 4.05f}, {-0.7f, 0, 5.15f}, {-0.95f, 0, 6.4f}, {-2.6f, 0, 6.9f}}};
constexpr Spot Gate{{2.6f, 0, GlassWallZ}};
/// Ends inside the boarding bridge, round a corner.
constexpr std::array<Vec3, 6> ApprovePath{
    {{0.55f, 0, 3}, {0.85f, 0, 6.6f}, {2.6f, 0, 8.6f}, {2.6f, 0, 10.4f}, {2.6f, 0, 11.4f}, {4.2f, 0, 11.4f}}};
constexpr Block DetentionRoom{{-2.6f, 1.4f, 4.8f}, {1.8f, 2.8f, 2.4f}};
constexpr Spot DetentionDoor{{-2.65f, 0, 3.6f}};
constexpr Vec2 DoorSize{1.1f, 2.05f};
constexpr float DoorOpenYaw = -95;
/// The door opens at the last point but two, and closes at the last but one.
constexpr std::array<Vec3, 4> DenyPath{{{-1, 0, 2.35f}, {-2.65f, 0, 2.55f}, {-2.65f, 0, 4.6f}, {-2.65f, 0, 5.3f}}};
constexpr Spot Guard{{-1.72f, 0, 3.2f}, FacingOfficer - 25};

// Luggage travels towards the officer. A suitcase has its origin on its underside, and its lid is hinged at +Z.

constexpr float BeltX = 2.15f;
constexpr float BeltTop = 0.8f;
constexpr Block Belt{{BeltX, BeltTop / 2, 4.1f}, {0.95f, BeltTop, 4.2f}};
/// Covers the start of the belt, where suitcases appear.
constexpr Block BeltHood{{BeltX, 0.7f, 5.8f}, {1.15f, 1.4f, 0.9f}};
constexpr Block Tunnel{{BeltX, 0.9f, 3.8f}, {1.3f, 1.8f, 1.2f}};
constexpr float TunnelMouthHeight = 0.42f;
constexpr Block LuggageTable{{BeltX, BeltTop / 2, 1.35f}, {1.55f, BeltTop, 1.3f}};
/// Carries inspected luggage away behind the officer.
constexpr Block OutboundBelt{{BeltX, BeltTop / 2, -1.65f}, {0.95f, BeltTop, 4.7f}};
constexpr Vec3 LuggageStart{BeltX, BeltTop, 5.8f};
constexpr Vec3 LuggageInTunnel{BeltX, BeltTop, 3.6f};
constexpr Vec3 LuggageOnTable{BeltX, BeltTop, 1.35f};
constexpr Vec3 LuggageLeaving{BeltX, BeltTop, -3.5f};
constexpr Vec3 SuitcaseSize{0.74f, 0.24f, 0.58f};
constexpr int GridColumns = 4;
constexpr int GridRows = 3;
constexpr float GridCell = 0.16f;
/// Row 0, column 0, from the suitcase's origin. Columns step along +X, rows along -Z.
constexpr Vec3 GridOrigin{-GridCell * (GridColumns - 1) / 2, 0.04f, GridCell*(GridRows - 1) / 2};
/// Long things lie along Z, so the last, left of the suitcase, stays in front of the bingo board.
constexpr std::array<Vec3, 4> LuggageItemRespawns{{{2.72f, BeltTop + 0.1f, 1.65f},
                                                   {2.72f, BeltTop + 0.1f, 1.42f},
                                                   {2.7f, BeltTop + 0.1f, 1.19f},
                                                   {1.6f, BeltTop + 0.1f, 0.95f}}};

// Beside the desk.

constexpr Block DogPodium{{1, 0.25f, 1.9f}, {0.6f, 0.5f, 0.6f}};
/// Sitting, the dog is about 0.65 m tall.
constexpr Spot Dog{{1, DogPodium.Top(), 1.9f}, FacingOfficer + 30};
/// Leans on an easel at the table's corner, within reach of the luggage and the dog cameras. Near enough to the
/// officer, and leant back far enough, that from the luggage camera its heading stands below the forbidden items.
/// From the desk it lies just past the edge of a 16:9 view, and a wider one shows it right of the verdict buttons.
constexpr Board BingoBoard{{{1.6f, BeltTop + 0.21f, 1.3f}, 20, 30}, {0.32f, 0.4f}};
/// Facing the officer, left of the desk. Its sign stands just past the passenger camera's left edge on the widest
/// screens, rather than cut by it, and a look to the left shows the sign whole on any screen.
constexpr Board ToolRack{{{-1.66f, 1.2f, 1.05f}, -57.75f}, {1.0f, 0.8f}};

// Boards.

/// The flight, the clock and the passenger count. Seen from the desk, 0.09 m of text is 16 pixels.
constexpr Board FlightBoard{{{1.85f, 2.21f, 3.7f}}, {1.7f, 0.76f}};
/// Six photos in a row, over the detention door.
constexpr Board WantedBoard{{{-2.39f, 2.31f, 3.56f}}, {1.32f, 0.42f}};
/// Twelve pictures in two rows, over the tunnel's mouth.
constexpr Board ForbiddenItemsBoard{{{BeltX, 1.52f, 3.17f}}, {1.2f, 0.5f}};
/// Everything shown between two flights. Seen from the take-off camera, 0.07 m of text is 16 pixels.
constexpr Board ResultBoard{{{-2, 2, 9.7f}}, {2.1f, 1.4f}};
/// Further along the glass wall, for those who are still at the desk when a wave is settled.
constexpr Board ProgressionBoard{{{-5.2f, 2, 9.7f}}, ResultBoard.size};

/// Outside, where the plane waits. Its clips take off from here, to the right of the result board.
constexpr Vec3 PlaneStand{2.5f, 0, 29};

}  // namespace velmora::scenes::layout
