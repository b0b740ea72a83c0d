/*
 * Remembers on the device which special offers were already made, as one preference per offer
 * whose key is the offer's id. The write stores 1 and the read compares with 1, so a different
 * stored number counts as not offered.
 */
#include "commerce/api/offers.h"
#include "engine/device/preferences.h"
#include "foundation/locator/provider.h"

namespace velmora::commerce {
namespace {

constexpr int Offered = 1;

struct GetSpecialOfferOffered final : IGetSpecialOfferOffered {
    bool Execute(const std::string& offerId) const override { return Preferences::GetInt(offerId) == Offered; }
};

struct SetSpecialOfferAsOffered final : ISetSpecialOfferAsOffered {
    void Execute(const std::string& offerId) override { Preferences::SetInt(offerId, Offered); }
};

}  // namespace

std::shared_ptr<IGetSpecialOfferOffered> LtoProvider::GetSpecialOfferOffered() {
    // Despite its name, this service answers for whatever offer id it is given.
    return Provider::Service<IGetSpecialOfferOffered, commerce::GetSpecialOfferOffered>(
        "SentrovaProvider.IGetSentrovaSpecialOfferOffered");
}

std::shared_ptr<ISetSpecialOfferAsOffered> LtoProvider::SetSpecialOfferAsOffered() {
    return Provider::Service<ISetSpecialOfferAsOffered, commerce::SetSpecialOfferAsOffered>(
        "SentrovaProvider.ISetSentrovaSpecialOfferAsOffered");
}

}  // namespace velmora::commerce
