#include "backend/users/provider_login.h"

#include "backend/users/user_errors.h"
#include "engine/core/text.h"

namespace velmora::backend {
namespace {

const std::string Letters = "abcdefghijklmnopqrstuvwxyz";
const std::string LettersAndDigits = Letters + "0123456789";

/// At least two characters, of which the first and the last come from the narrower set.
bool IsWord(std::string_view word, const std::string& atTheEnds, std::string_view alsoInside) {
    return word.size() >= 2 && word.find_first_of(atTheEnds) == 0 && word.find_last_of(atTheEnds) == word.size() - 1 &&
           word.find_first_not_of(atTheEnds + std::string(alsoInside)) == word.npos;
}

bool IsQuotedName(std::string_view name) {
    if (name.size() < 2 || name.front() != '"' || name.back() != '"') return false;

    constexpr std::string_view NeedEscape = "\"\r\\";
    auto rest = name.substr(1, name.size() - 2);
    for (std::size_t at; (at = rest.find_first_of(NeedEscape)) != rest.npos; rest.remove_prefix(at + 2)) {
        if (rest[at] != '\\' || rest.find_first_of(NeedEscape, at + 1) != at + 1) return false;
    }
    return true;
}

bool IsPlainName(std::string_view name) {
    return name.find_first_not_of(LettersAndDigits + "-!#$%&'*+/=?^_`{|}~.") == name.npos && !name.starts_with('.') &&
           !name.ends_with('.') && !text::Contains(name, "..");
}

bool IsDomain(std::string_view domain) {
    for (auto dot = domain.find('.'); dot != domain.npos; dot = domain.find('.', dot + 1)) {
        if (IsWord(domain.substr(0, dot), LettersAndDigits, "_.-") && IsWord(domain.substr(dot + 1), Letters, ".")) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool IsValidEmail(std::string_view email) {
    const auto address = text::ToLower(email);
    const auto at = address.rfind('@');
    if (at == address.npos) return false;
    const auto name = address.substr(0, at);
    return (IsQuotedName(name) || IsPlainName(name)) && IsDomain(address.substr(at + 1));
}

ProviderLogin ProviderLogin::Email(const std::string& email, const std::string& password, std::string language) {
    if (!IsValidEmail(email)) throw InvalidEmailException(email);
    return {.identity = {email, IdentityProviders::Email},
            .credentials = Json::Object{{"email", email}, {"password", password}},
            .language = std::move(language)};
}

ProviderLogin ProviderLogin::Apple(std::string providerUserId, const std::string& token, const std::string& displayName,
                                   std::string language) {
    return {.identity = {std::move(providerUserId), IdentityProviders::Apple},
            .credentials = Json::Object{{"token", token}},
            .metadata = Json::Object{{"displayName", displayName}},
            .language = std::move(language)};
}

ProviderLogin ProviderLogin::Facebook(const FacebookLoginInfo& info) {
    const bool isLimited = info.trackingMode == FacebookTrackingMode::LIMITED;
    ProviderLogin login{.identity = {info.providerUserId, IdentityProviders::Facebook},
                        .credentials = Json::Object{{isLimited ? "authenticationToken" : "token", info.token}},
                        .language = info.language};
    if (const auto& about = info.metadata) {
        login.metadata =
            Json::Object{{"name", about->name}, {"email", about->email}, {"pictureUrl", about->pictureUrl}};
    }
    return login;
}

ProviderLogin ProviderLogin::Google(const GoogleLoginInfo& info) {
    return {.identity = {info.providerUserId, IdentityProviders::Google},
            .credentials = Json::Object{{"idToken", info.idToken}},
            .metadata =
                Json::Object{{"displayName", info.displayName}, {"email", info.email}, {"pictureUrl", info.pictureUrl}},
            .language = info.language};
}

}  // namespace velmora::backend
