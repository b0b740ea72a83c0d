#include "waves/builder/wearable_choice.h"

#include "waves/chance.h"

namespace velmora::waves {
namespace {

// In percent.
constexpr int HelmetChance = 10;
constexpr int WigChance = 70;
constexpr int HeadItemChance = 40;
constexpr int MaskChance = 10;
constexpr int FakeBeardChance = 60;
constexpr int ChinChance = 30;
constexpr int GlassesChance = 50;
constexpr int FaceChance = 40;

}  // namespace

Task<std::vector<items::ItemPtr>> WearableChoice::GetRandomWearableItems() {
    using enum items::WearableType;

    // A helmet leaves room for nothing else, and a mask for nothing else on the face.
    if (co_await PutOn(HelmetChance, {Helmet})) co_return worn_;
    if (!look_.HasHair()) co_await PutOn(WigChance, {Hair});
    co_await PutOn(HeadItemChance, {Hat, HeadPhones});
    if (co_await PutOn(MaskChance, {Mask})) co_return worn_;
    if (look_.IsMale() && !look_.HasBeard()) co_await PutOn(FakeBeardChance, {Beard});
    co_await PutOn(ChinChance, {Chin});
    co_await PutOn(GlassesChance, {DarkGlasses, Glasses});
    co_await PutOn(FaceChance, {Face});
    co_return worn_;
}

Task<bool> WearableChoice::PutOn(int percent, std::vector<items::WearableType> types) {
    if (!RandomWithChance(percent)) co_return false;
    const auto item =
        co_await passengerItems_.GetRandomWearablePassengerItem(std::move(types), look_.theme->wearableItems);
    if (item) worn_.push_back(item);
    co_return item != nullptr;
}

}  // namespace velmora::waves
