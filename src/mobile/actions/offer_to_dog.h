#pragma once

#include "engine/ui/controls.h"
#include "mobile/hands/secondary_interactor.h"

namespace velmora::passengers {
class DogView;
}

namespace velmora::mobile {

/// Holds a passenger's item under the dog's nose. It shows in training too, where a hidden bomb must be sniffed out.
class OfferToDogButton final : public Component {
public:
    Ref<MobileSecondaryInteractor> interactor;
    Ref<ui::Button> button;

private:
    void Start() override;
    void Update() override;
    Ref<Object> HeldItem() const;

    Ref<passengers::DogView> dog_;
};

}  // namespace velmora::mobile
