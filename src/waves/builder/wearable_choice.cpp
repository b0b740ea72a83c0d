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

    // A helmet leaves room for nothing else, and a mask for nothing else on the face. The other odds of a row are
    // all drawn before its first pick.
    if (RandomWithChance(HelmetChance) && co_await PutOn({Helmet})) co_return worn_;
    const bool wig = !look_.HasHair() && RandomWithChance(WigChance);
    const bool headItem = RandomWithChance(HeadItemChance);
    if (wig) co_await PutOn({Hair});
    if (headItem) co_await PutOn({Hat, HeadPhones});

    if (RandomWithChance(MaskChance) && co_await PutOn({Mask})) co_return worn_;
    const bool fakeBeard = look_.IsMale() && !look_.HasBeard() && RandomWithChance(FakeBeardChance);
    const bool chin = RandomWithChance(ChinChance);
    const bool glasses = RandomWithChance(GlassesChance);
    const bool face = RandomWithChance(FaceChance);
    if (fakeBeard) co_await PutOn({Beard});
    if (chin) co_await PutOn({Chin});
    if (glasses) co_await PutOn({DarkGlasses, Glasses});
    if (face) co_await PutOn({Face});
    co_return worn_;
}

Task<bool> WearableChoice::PutOn(std::vector<items::WearableType> types) {
    const auto item =
        co_await passengerItems_.GetRandomWearablePassengerItem(std::move(types), look_.theme->wearableItems);
    if (item) worn_.push_back(item);
    co_return item != nullptr;
}

}  // namespace velmora::waves
