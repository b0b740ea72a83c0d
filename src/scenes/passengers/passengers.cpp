/*
 * Puts together all that a booth needs to receive passengers and hands back references to it.
 * AddPassengers passes the seat's slot to the line, passports, wanted board and the dog's
 * multiplayer view, so that they all belong to one seat. AddLine turns the layout's tables into
 * objects that the line walks its passengers along. AddPhotoStudio stands apart, and the passport
 * spawner uses it too.
 */
#include "scenes/passengers/passengers.h"

#include "engine/interaction/interactable.h"
#include "foundation/audio/sounds.h"
#include "foundation/layers.h"
#include "foundation/palette.h"
#include "passengers/body/small_components.h"
#include "passengers/dog/dog_view.h"
#include "passengers/line/line_view.h"
#include "passengers/passport/passport_spawner.h"
#include "scenes/booth/layout.h"
#include "scenes/passengers/pieces.h"
#include "scenes/people/figure.h"

namespace velmora::scenes {
namespace {

using namespace passengers;

// Keeps the order of the positions and names each spot by its index: three positions give "0", "1"
// and "2". No positions give an empty list, though the group is still added.
Spots AddSpots(Object& parent, const std::string& name, std::span<const Vec3> positions) {
    auto& group = parent.AddChild(name);
    Spots spots;
    for (const Vec3& position : positions) spots.emplace_back(group.AddChild(std::to_string(spots.size()), position));
    return spots;
}

PassengersLineView& AddLine(Object& booth, PassengerOptions options) {
    constexpr Color Soot = Color::Hex(0x4A4442);

    auto& root = booth.AddChild("Line");
    // Both kinds are filled in below through the base type, so a setting added there reaches
    // matches as well.
    auto& line = options.isMatch ? root.Add<MultiplayerPassengersLineView>() : root.Add<PassengersLineView>();
    line.slot = options.slot;
    line.lineContainer = root.AddChild("Passengers");
    line.passengerTemplate = {"Passenger",
                              [Soot](Object& passenger) { passenger.Add<PassengerView>().burntColor = Soot; }};
    line.routes = {.walkSpots = AddSpots(root, "Queue", layout::QueueSpots),
                   .walkToPlaneSpots = AddSpots(root, "To the plane", layout::ApprovePath),
                   .walkToDetentionRoomSpots = AddSpots(root, "To detention", layout::DenyPath),
                   .itemsRespawnPositions = AddSpots(root, "Dropped things", layout::PassengerItemRespawns),
                   .playerPosition = root.AddChild("Officer", layout::Eye)};

    // An officer in the werewolf's skin frightens whoever stands at the desk by raising both paws.
    auto& scare = root.AddChild("Werewolf scare", layout::InspectionSpot).Add<WerewolfScarePassengerView>();
    scare.audioResource = foundation::AddSound(scare.GetObject(), "fx/werewolf_howl");
    scare.slot = options.slot;
    return line;
}

}  // namespace

PassengerFittings AddPassengers(Object& booth, PassengerOptions options) {
    // Lives until the returned fittings have been made, so all the building below happens within
    // it.
    const BuildScope scope;
    auto& line = AddLine(booth, options);
    auto& passports = AddPassports(booth, options.slot);
    auto& dog = AddDog(booth);
    AddDogMultiplayerView(dog, options.slot);
    return {line, passports, dog, AddWantedBoard(booth, options.slot)};
}

PhotoStudio& AddPhotoStudio(Object& parent, int height, float aspect) {
    constexpr Vec3 UnderTheFloor{0, -50, 0};

    auto& studio = parent.AddChild("Photo studio").SetLayer(foundation::LayerConstants::Photo).Add<PhotoStudio>();
    studio.GetObject().SetPose({UnderTheFloor});
    // The width is cut down to a whole pixel: the passport's 256 high at 0.12 / 0.14 gives 219.4,
    // hence 219.
    studio.portrait = PortraitOptions(int(float(height) * aspect), height);
    return studio;
}

}  // namespace velmora::scenes
