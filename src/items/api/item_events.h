#pragma once

#include <string>

// Items never change a passenger directly: they publish these requests, and the passenger at the desk answers.

namespace velmora::items {

/// The behaviour states that the game's own code asks for. Other items take the name from their data.
struct PassengerStateNames {
    static constexpr auto Eat = "PassengerEatState";
    static constexpr auto Taser = "PassengerTaserState";
    static constexpr auto Pepper = "PassengerPepperState";
    static constexpr auto Burnt = "PassengerBurntState";
    static constexpr auto Woodoo = "PassengerWoodooState";
    static constexpr auto Fireworks = "PassengerFireworksState";
    static constexpr auto Pain = "PassengerPainState";
    static constexpr auto Sticky = "PassengerStickyState";
    static constexpr auto Boomerang = "PassengerBoomerangState";
    static constexpr auto Maraka = "PassengerMarakaState";
};

/// Asks the passenger to enter the behaviour state of that name.
struct ItemPassengerStateRequestEvent {
    std::string type;
};

/// Tells the passenger that the item he was reacting to has been let go.
struct ItemPassengerInteractionRequestEvent {
    static constexpr auto FireworkReleased = "FireworkReleased";
    static constexpr auto RadioReleased = "RadioReleased";
    static constexpr auto PhoneReleased = "PhoneReleased";
    static constexpr auto CrucifixReleased = "CrucifixReleased";

    std::string type;
};

/// Makes the passenger refuse an offer with a voice line.
struct ItemPassengerRequestRejectEvent {
    std::string audioMoment;
};

struct OnIllegalItemGrabbedEvent {};

}  // namespace velmora::items
