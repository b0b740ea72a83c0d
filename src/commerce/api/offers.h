#pragma once

#include <memory>
#include <string>

namespace velmora::commerce {

/// The ids of the offers that are made only once. Each is also the preference key of its flag.
struct OfferConstants {
    static constexpr auto SentrovaSpecialOfferOffered = "Velmora.Vantrel.SentrovaSpecialOfferOffered";
    static constexpr auto PremiumToolsSpecialOfferOffered = "Velmora.Vantrel.PremiumToolsSpecialOfferOffered";
    static constexpr auto ComboPackSpecialOfferOffered = "Velmora.Vantrel.ComboPackSpecialOfferOffered";
};

class IGetSpecialOfferOffered {
public:
    virtual ~IGetSpecialOfferOffered() = default;

    virtual bool Execute(const std::string& offerId) const = 0;
};

class ISetSpecialOfferAsOffered {
public:
    virtual ~ISetSpecialOfferAsOffered() = default;

    virtual void Execute(const std::string& offerId) = 0;
};

struct LtoProvider {
    static std::shared_ptr<IGetSpecialOfferOffered> GetSpecialOfferOffered();
    static std::shared_ptr<ISetSpecialOfferAsOffered> SetSpecialOfferAsOffered();
};

}  // namespace velmora::commerce
