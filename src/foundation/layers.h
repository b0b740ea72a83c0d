#pragma once

#include <string_view>

namespace velmora::foundation {

/// The layers objects stand on, which decide what meets what and what a ray can hit.
struct LayerConstants {
    static constexpr int Default = 0;
    static constexpr int Item = 6;
    static constexpr int ItemXRay = 7;
    static constexpr int Scanner = 8;
    /// Pockets and other hiding places.
    static constexpr int PassengerItemScanArea = 9;
    static constexpr int Passport = 10;
    static constexpr int Floor = 12;
    /// The safe area, which fingers and sprays pass through.
    static constexpr int RespawnLayer = 13;
    static constexpr int PostProcessing = 15;
    /// A passenger's body and stamp area.
    static constexpr int Passenger = PostProcessing;
    static constexpr int WearableItem = 17;
    /// The seats a sabotage can be aimed at.
    static constexpr int SabotageArea = 18;
    /// Bodies posed for a photo, which only the photo cameras see.
    static constexpr int Photo = 19;
    /// The player's own body, which only mirrors show.
    static constexpr int VisibleInMirror = 20;
};

/// Tells the physics which layers pass through each other. The player rig calls it.
void ConfigurePhysicsLayers();

namespace tags {

// Taken by the primary hand: held for as long as the finger stays down.
constexpr std::string_view Stamp = "Stamp";
constexpr std::string_view Scanner = "Scanner";

// Taken or pressed by the secondary hand, with a tap.
constexpr std::string_view Item = "Item";
constexpr std::string_view Button = "Button";
/// Also on an item that points where the camera looks: a drag turns the view to aim it, and it stays in the hand as
/// the camera travels.
constexpr std::string_view AimedWithTheView = "AimedWithTheView";

/// Pressed for as long as the finger is down, at any pace and whatever the hands hold: the keys of a held device.
constexpr std::string_view Key = "Key";

constexpr std::string_view Hand = "Hand";
constexpr std::string_view Player = "Player";
constexpr std::string_view CableCutter = "CableCutter";
constexpr std::string_view RespawnableSafeArea = "RespawnableSafeArea";
constexpr std::string_view ShrinkArea = "ShrinkArea";
constexpr std::string_view TuskarooGauntlet = "TuskarooGauntlet";

}  // namespace tags

/// The name of the player rig's root object.
constexpr std::string_view PlayerRigName = "XR Origin";

}  // namespace velmora::foundation
