#pragma once

#include <map>

#include "engine/animation/animator.h"
#include "engine/render/model.h"
#include "engine/render/picture.h"
#include "waves/api/passenger_data.h"

namespace velmora::scenes {

/// The controllers of content/animation/ that a figure can follow. In each, layer 1 is the mouth's "NormalLipsync",
/// and the eight "expression..." triggers set the face.
namespace figure_controllers {
constexpr std::string_view Passenger = "people/passenger";
constexpr std::string_view Zombie = "people/zombie";
constexpr std::string_view Guard = "people/guard";
constexpr std::string_view Civilian = "people/civilian";
constexpr std::string_view SeatedCivilian = "people/seated_civilian";
constexpr std::string_view SpecialForces = "people/special_forces";
constexpr std::string_view Dancer = "people/dancer";
constexpr std::string_view NewsReader = "people/news_reader";
constexpr std::string_view Avatar = "people/avatar";
}  // namespace figure_controllers

/// A person on the humanoid skeleton, with his feet on his object's origin and facing its +Z.
struct Figure {
    /// Carries the animator. The bones are below it, by name.
    Ref<Object> root;
    /// Empty for one who stands still.
    Ref<Animator> animator;
    /// Each on an object of its own. A character is one piece, and has only the head's.
    std::map<waves::BodyPart, Ref<SkinnedMeshRenderer>> parts;

    /// The head's bone. Clips only turn it, so it is free to be moved and scaled.
    Ref<Object> head;
    /// The middle of the skull, around which worn things are modelled.
    Ref<Object> wearables;
    /// The palm of the right hand.
    Ref<Object> carry;
    /// On the front of the chest, the belly and the hips.
    std::vector<Ref<Object>> pockets;
};

/// A skeleton with nine empty part renderers. With no controller it stands at rest, as for a photo.
Figure AddBareFigure(Object& parent, std::string_view controller = "");
/// Gives a bare figure all the parts and the skin of a look at once.
void Dress(const Figure& figure, const waves::PassengerLook& look);
/// Somebody whose whole look is one model, such as "characters/guard".
Figure AddCharacter(Object& parent, std::string_view model, std::string_view controller = "");
/// A player's body, such as "avatars/vampire". Its torso and pants are parts of their own, and the rest is the head's.
Figure AddAvatar(Object& parent, std::string_view model);
/// A stranger of a theme, for the background. The same number always gives the same person.
Figure AddStranger(Object& parent, const std::string& theme, int number, std::string_view controller = "");

/// The head and shoulders of a figure at rest, as passports and boards show them.
PictureOptions PortraitOptions(int width = 256, int height = 256);
/// Makes the portrait of each "characters/NAME" an asset: the texture "photos/NAME".
void RegisterCharacterPhotos();

}  // namespace velmora::scenes
