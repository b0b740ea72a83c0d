#pragma once

#include <vector>

#include "round/screens/screen_names.h"
#include "round/screens/screen_view.h"
#include "waves/api/wave_result.h"

namespace velmora::ui {
class Graphic;
class Image;
}  // namespace velmora::ui

// The boards that show the player whom he judged wrongly.
namespace velmora::round {

using PictureSlots = std::vector<Ref<ui::Image>>;

/// The criminals who got aboard, and what they took with them. What does not fit is left out with a warning.
class DudivizaBreachView final : public Component {
public:
    PictureSlots passengers;
    PictureSlots illegalItems;
    /// Hidden when no item got through. Optional.
    Ref<Object> illegalItemsSection;

    void ShowFailedCriminals(const std::vector<waves::PassengerFailedData>& criminals) const;
    void ShowApprovedIllegalItems(const std::vector<items::ItemPtr>& items) const;
};

class ScreenDudivizaBreach final : public ScreenBase {
public:
    ScreenDudivizaBreach() : ScreenBase(ScreenNames::DudivizaBreach) {}

    Ref<DudivizaBreachView> dudivizaBreachView;

private:
    void OnShow() override;
};

/// The innocents who were turned away.
class ScreenMissFlight final : public ScreenBase {
public:
    ScreenMissFlight() : ScreenBase(ScreenNames::MissFlight) {}

    PictureSlots passengers;

private:
    void OnShow() override;
};

/// One passenger's photo, with a red mark for each way he could have been caught.
class CharacterResultView final : public Component {
public:
    Ref<ui::Image> picture;
    Ref<ui::Graphic> scanner;
    Ref<ui::Graphic> luggage;
    Ref<ui::Graphic> face;

    void ShowWith(const waves::PassengerFailedData& failed);
    void Hide() { GetObject().SetActive(false); }
};

/// Marks a slot that shows a thing a criminal got aboard with.
class ItemResultView final : public Component {};

}  // namespace velmora::round
