#pragma once

#include "engine/scene/object.h"

namespace velmora {
class Interactable;
}

namespace velmora::passengers {
class DogView;
class PassengersLineView;
class PassportSpawner;
class PhotoStudio;
}  // namespace velmora::passengers

namespace velmora::scenes {

/// The bodies, their parts and the voices that character themes name.
void RegisterPassengerTemplates();

struct PassengerOptions {
    /// The seat whose booth it is.
    int slot = 0;
    /// A match has a shorter line.
    bool isMatch = false;
};

struct PassengerFittings {
    Ref<passengers::PassengersLineView> line;
    Ref<passengers::PassportSpawner> passports;
    Ref<passengers::DogView> dog;
    Ref<Interactable> wantedPictures;
};

/// The queue, the passports, the wanted board and the dog of a booth.
PassengerFittings AddPassengers(Object& booth, PassengerOptions options = {});

/// Takes portraits that are `height` pixels high, and by default square.
passengers::PhotoStudio& AddPhotoStudio(Object& parent, int height, float aspect = 1);

}  // namespace velmora::scenes
