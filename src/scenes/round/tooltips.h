#pragma once

#include "engine/scene/object.h"

namespace velmora {
class Interactable;
}

namespace velmora::scenes {

enum class Pointing { Down, Up };

/// A yellow label whose arrow points at `tip`. Returns what a tooltip view shows and hides.
/// `height` is the label's own, in metres.
Object& AddTooltipLabel(Object& parent, std::string_view key, Vec3 tip, float height = 0.07f,
                        Pointing pointing = Pointing::Down);

/// A label with the view that decides when it shows: `AddTooltip<round::BombFTUETooltipView>(bomb, key, tip)`.
template <class View>
View& AddTooltip(Object& parent, std::string_view key, Vec3 tip, float height = 0.07f,
                 Pointing pointing = Pointing::Down) {
    auto& view = parent.Add<View>();
    view.tooltip = AddTooltipLabel(parent, key, tip, height, pointing);
    return view;
}

/// The tools whose grab dismisses their label. A label goes by itself with its passenger when its tool is left out.
struct TutorialTools {
    Ref<Interactable> wand;
    Ref<Interactable> approveStamp;
    Ref<Interactable> denyStamp;
    Ref<Interactable> wantedPictures;
    Ref<Interactable> intimidationTool;
};

/// The labels of the basic tutorial, over the places where the tools lie.
void AddTutorialTooltips(Object& booth, const TutorialTools& tools);

}  // namespace velmora::scenes
