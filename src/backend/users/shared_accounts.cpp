/*
 * Keeps a device-wide list of the accounts that games logged in with, as one JSON text in
 * protected storage. The address of the back-end picks the storage key, so staging and production
 * lists stay apart. Reading folds the stored entries through the same AddOrReplace that adding
 * uses, which keeps game ids in lower case and unique. Adding reads the whole list, changes it and
 * writes it all back.
 */
#include "backend/users/shared_accounts.h"

#include "backend/json/json_object.h"
#include "backend/users/user_errors.h"
#include "engine/core/text.h"
#include "engine/device/protected_storage.h"

namespace velmora::backend {
namespace {

// Matched against text whose host part is in lower case, so a marker with a capital would not
// match a host.
constexpr std::string_view StagingMarkers[] = {"-staging", "-stg", "proxy", "dev"};

// The id is lowered before the search, so "Chess" replaces a stored "chess" and keeps its place in
// the list; an unknown id goes to the end.
void AddOrReplace(SharedAccounts& accounts, SharedAccount account) {
    if (account.gameId.empty()) throw InvalidGameIdException("GameId cannot be null or empty");
    account.gameId = text::ToLower(account.gameId);
    const auto known = std::ranges::find(accounts, account.gameId, &SharedAccount::gameId);
    (known == accounts.end() ? accounts.emplace_back() : *known) = std::move(account);
}

SharedAccount ReadAccount(const JsonObject& account) {
    const auto user = account.GetJsonObject("user");
    const auto tokens = user.GetJsonObject("tokens");
    // Credentials::Of throws on an empty token, and that ends the whole read, not just this entry.
    return {account.GetText("gameId"), user.GetText("id"),
            Credentials::Of(tokens.GetText("accessToken"), tokens.GetText("refreshToken")),
            user.GetJsonObject("profile").GetString("name"), user.GetJsonArray<SharedIdentity>("identities").ToList()};
}

// The layout must match what ReadAccount looks up. The token keys come from Credentials::Members.
Json WriteAccount(const SharedAccount& account) {
    const Json::Object user{{"id", account.userId},
                            {"tokens", ToJson(account.credentials)},
                            {"profile", Json::Object{{"name", ToJson(account.userName)}}},
                            {"identities", ToJson(account.identities)}};
    return Json::Object{{"gameId", account.gameId}, {"user", user}};
}

}  // namespace

SharedAccount SharedAccount::Of(std::string gameId, const User& user, const Json& loginMetadata) {
    SharedAccount account{std::move(gameId), user.id, user.credentials, user.profile.name};
    // Identity declares id before provider and SharedIdentity the other way round. All are
    // strings, so a swap would still compile.
    for (const auto& [id, provider] : user.identities) account.identities.push_back({provider, id, loginMetadata});
    return account;
}

std::optional<SharedIdentity> SharedAccount::GetIdentityFor(std::string_view provider) const {
    const auto found = std::ranges::find(identities, provider, &SharedIdentity::provider);
    return found == identities.end() ? std::nullopt : std::optional(*found);
}

SharedAccountService::SharedAccountService(bool isProductionEnvironment)
    : storageKey_(isProductionEnvironment ? "Velmora.SharedAccount.Production" : "Velmora.SharedAccount.Staging") {}

SharedAccountService SharedAccountService::For(const std::string& apiUrl) {
    if (!text::IsWebAddress(apiUrl)) throw InvalidUrlException(apiUrl);

    // With "https" and a host of four letters, "//" is at 6, the search starts at 8 and the path
    // at 12. Without a path, find gives npos and min turns it into the length, so the second
    // substr is empty.
    const auto pathStart = std::min(apiUrl.find('/', apiUrl.find("//") + 2), apiUrl.size());
    const auto normalised = text::ToLower(apiUrl.substr(0, pathStart)) + apiUrl.substr(pathStart);
    return SharedAccountService(
        std::ranges::none_of(StagingMarkers, [&](auto marker) { return text::Contains(normalised, marker); }));
}

SharedAccounts SharedAccountService::GetAccounts() const {
    SharedAccounts accounts;
    const auto stored = ProtectedStorage::Get(storageKey_).value_or("");
    // A missing record and an empty one both mean no accounts.
    if (stored.empty()) return accounts;
    for (auto& account : JsonObject::FromJson(stored).GetJsonArray("accounts").ToList(ReadAccount)) {
        AddOrReplace(accounts, std::move(account));
    }
    return accounts;
}

void SharedAccountService::AddAccount(const SharedAccount& account) const {
    // A throw here or in AddOrReplace comes before Save, so the stored list stays as it was.
    auto accounts = GetAccounts();
    AddOrReplace(accounts, account);
    Save(accounts);
}

void SharedAccountService::Save(const SharedAccounts& accounts) const {
    Json::Array list;
    std::ranges::transform(accounts, std::back_inserter(list), WriteAccount);
    ProtectedStorage::Set(storageKey_, Json(Json::Object{{"accounts", list}}).Dump());
}

}  // namespace velmora::backend
