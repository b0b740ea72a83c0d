/*
 * Fills the boards that show the passengers and items judged wrongly. Each board takes its list
 * from the repository of failed passengers and fills its picture slots before the base class shows
 * it. Slots are fixed in number: spare ones are hidden, and a picture that cannot be loaded hides
 * its slot too.
 */
#include "round/screens/defeat_screens.h"

#include "engine/ui/image.h"
#include "waves/api/waves_provider.h"

namespace velmora::round {
namespace {

using waves::WavesProvider;

void ShowIn(ui::Image& slot, std::shared_ptr<Texture> picture) {
    // The null test has to come before the move, which leaves the pointer empty.
    slot.GetObject().SetActive(picture != nullptr);
    slot.texture = std::move(picture);
}

void ShowPhotos(const PictureSlots& slots, const std::vector<waves::PassengerFailedData>& passengers) {
    // The loop runs over the slots, not the passengers, so pictures from an earlier showing are
    // cleared: with 3 passengers and 5 slots, the last two are hidden.
    for (std::size_t i = 0; i < slots.size(); ++i)
        ShowIn(*slots[i], i < passengers.size() ? passengers[i].picture : nullptr);
}

// A failed load is logged and turned into null here, so one bad picture costs its own slot and not
// the rest of the board.
std::shared_ptr<Texture> PictureOf(const items::PassengerItemData& item) {
    try {
        return item.GetImage();
    } catch (const Exception& error) {
        Log::Error("Error loading item image for {}", item.GetItemName());
        Log::Exception(error);
        return nullptr;
    }
}

}  // namespace

void DudivizaBreachView::ShowFailedCriminals(const std::vector<waves::PassengerFailedData>& criminals) const {
    if (criminals.size() > passengers.size()) Log::Warning("More than {} criminals", passengers.size());
    ShowPhotos(passengers, criminals);
}

void DudivizaBreachView::ShowApprovedIllegalItems(const std::vector<items::ItemPtr>& items) const {
    if (items.size() > illegalItems.size()) Log::Warning("More than {} illegal items", illegalItems.size());
    if (illegalItemsSection) illegalItemsSection->SetActive(!items.empty());
    for (std::size_t i = 0; i < illegalItems.size(); ++i)
        ShowIn(*illegalItems[i], i < items.size() ? PictureOf(*items[i]) : nullptr);
}

void ScreenDudivizaBreach::OnShow() {
    const auto failed = WavesProvider::CriminalFailedRepository();
    dudivizaBreachView->ShowFailedCriminals(failed->GetCriminalFailedOnes());
    dudivizaBreachView->ShowApprovedIllegalItems(failed->GetApprovedIllegalItems());
    ScreenBase::OnShow();
}

void ScreenMissFlight::OnShow() {
    ShowPhotos(passengers, WavesProvider::CriminalFailedRepository()->GetMissFlightFailedOnes());
    ScreenBase::OnShow();
}

// Needs passengerData to be set. Each mark is written on every call, guilty or not, so a reused
// view keeps no red from the passenger before, and activating it undoes an earlier Hide.
void CharacterResultView::ShowWith(const waves::PassengerFailedData& failed) {
    const auto markFor = [](bool guilty) { return guilty ? Color{1, 0, 0} : Color{}; };
    GetObject().SetActive(true);
    picture->texture = failed.picture;
    scanner->color = markFor(failed.passengerData->hasIllegalItem);
    luggage->color = markFor(failed.passengerData->hasIllegalLuggage);
    face->color = markFor(failed.passengerData->hasIllegalFace);
}

}  // namespace velmora::round
