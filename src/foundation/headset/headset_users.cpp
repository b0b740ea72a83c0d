/*
 * Gives the logged-in player's credential, either from the headset platform once it has
 * initialized or from a made-up number. That number is read from the preferences when the fake
 * service is built, and drawn and saved if there is none.
 */
#include "foundation/headset/headset_users.h"

#include <bit>

#include "engine/core/random.h"
#include "engine/device/preferences.h"

namespace velmora::foundation {

using backend::UserCredential;

Observable<UserCredential> OculusLoggedInUserService::GetUserCredential() {
    // Take(1) ends the stream after one credential, however often the platform signals. The user's
    // fields are read when the signal comes, not when this is called.
    return platform_->OculusInitialized().Take(1).Select([user = UserWrapper()] {
        return UserCredential{
            .userId = user.GetUserId(), .appUserId = user.GetAppUserId(), .imageUrl = user.GetImageUrl()};
    });
}

namespace {

constexpr std::string_view UserNumberKey = "EditorUser.SubGuid";

/// From 1 to the largest unsigned 32-bit number, from the game's generator so that a seeded run repeats.
std::uint32_t DrawUserNumber() {
    constexpr int HalfRange = 1 << 16;
    for (;;) {
        // Drawn in halves because the full range does not fit the generator's int bounds: a high
        // of 1 and a low of 2 give 65538. Zero is drawn again, since KeptUserNumber takes it to
        // mean that nothing is stored.
        const auto high = std::uint32_t(Random::Range(0, HalfRange));
        const auto low = std::uint32_t(Random::Range(0, HalfRange));
        if (const std::uint32_t number = high << 16 | low; number != 0) return number;
    }
}

/// The store keeps signed 32-bit integers, so the number is kept as its bits.
std::uint32_t KeptUserNumber() {
    // 4294967295 is stored as -1 and comes back whole.
    if (const auto kept = std::bit_cast<std::uint32_t>(Preferences::GetInt(UserNumberKey)); kept != 0) return kept;
    const std::uint32_t drawn = DrawUserNumber();
    Preferences::SetInt(UserNumberKey, std::bit_cast<int>(drawn));
    Preferences::Save();
    return drawn;
}

}  // namespace

FakeLoggedInUserService::FakeLoggedInUserService() : id_(KeptUserNumber()) {}

Observable<UserCredential> FakeLoggedInUserService::GetUserCredential() {
    return rx::Return(UserCredential{fmt::format("EditorUserId{0}", id_), fmt::format("EditorDisplayName {0}", id_),
                                     std::uint64_t(id_), "Fake User Url"});
}

Observable<std::string> FakeLoggedInUserService::GetOtherUserImageUrl(std::uint64_t) {
    return rx::Return<std::string>("Not available in Editor");
}

}  // namespace velmora::foundation
