/*
 * Reads and changes a user's resources on the back-end and keeps a local copy. A sync fills
 * resources_, the current amounts under lower-case names, and snapshots_, each resource as
 * reported with its time of arrival. ModifyResources changes resources_ and sends the same
 * operations, but leaves the snapshots alone. GetTimedResource works out refills from the snapshot
 * by the synced configurations, so both syncs must have finished before it is called.
 */
#include "backend/resources/user_resources.h"

#include "engine/core/text.h"

namespace velmora::backend {
namespace {

using Resources = std::vector<UserResource>;
using Configurations = std::vector<UserResourceConfiguration>;

// No count gives no time span, while a count of zero gives a span of zero. The difference matters:
// a remainingTime that is present, whatever its length, marks a resource as refilling.
std::optional<TimeSpan> ReadMilliseconds(const JsonObject& object, std::string_view key) {
    const auto count = object.GetObject<std::optional<std::int64_t>>(key);
    return count ? std::optional(TimeSpan(*count)) : std::nullopt;
}

UserResource ReadResource(const JsonObject& object) {
    return {object.GetText("name"), object.GetInt("amount"), ReadMilliseconds(object, "remainingTime")};
}

UserResourceConfiguration ReadConfiguration(const JsonObject& object) {
    return {object.GetText("name"),
            object.GetInt("initialAmount"),
            object.GetInt("minimumAmount"),
            object.GetInt("maximumAmount"),
            ReadMilliseconds(object, "autoIncrementalPeriod"),
            object.GetObject<std::optional<std::int64_t>>("autoIncrementalAmount"),
            object.GetObject<std::optional<std::int64_t>>("autoIncrementalUpTo")};
}

/// What a refilling resource has become some time after the back-end reported it.
UserResource LapseTime(const UserResource& reported, TimeSpan since, const UserResourceConfiguration& rules) {
    // A missing period becomes zero, so that one test stops missing, zero and negative periods
    // before the divisions below.
    const TimeSpan period = rules.autoIncrementalPeriod.value_or(0ms);
    if (period <= 0ms || !rules.autoIncrementalUpTo) {
        throw InvalidOperationException(rules.name + " is refilling without a period or an upper bound");
    }
    // Time since the running period began. With a period of 10 minutes, 4 of them remaining and a
    // report 25 minutes old, that is 10 - 4 + 25 = 31 minutes.
    const TimeSpan elapsed = period - *reported.remainingTime + since;
    // Only whole periods count, and each adds one unit unless the rules say otherwise: 31 / 10
    // gives 3, so a reported 2 becomes 5.
    const auto refilled = reported.amount + elapsed / period * rules.autoIncrementalAmount.value_or(1);
    const auto amount =
        refilled < rules.minimumAmount ? rules.minimumAmount : std::min(refilled, *rules.autoIncrementalUpTo);
    // At the upper bound refilling stops, so the result carries no remaining time.
    if (amount == rules.autoIncrementalUpTo) return {reported.name, amount};
    // What is left of the running period: 10 - 31 % 10 = 9 minutes. Exactly on a boundary, as with
    // 30 minutes elapsed, a full period of 10 lies ahead.
    return {reported.name, amount, period - elapsed % period};
}

}  // namespace

Observable<Resources> BackendUserResourcesService::GetResources(const std::string& userId) const {
    return ReadBody(
        root_.Request(HttpMethod::Get, "/games/:gameId/users/:userId/resources", userId).Send(),
        [](const JsonObject& answer) { return answer.GetJsonArray("user_resources").ToList(ReadResource); });
}

Observable<UserResource> BackendUserResourcesService::GetResource(const std::string& userId,
                                                                  const std::string& resourceId) const {
    // Fetches the whole list and picks from it. The name must match in case too, unlike in the
    // local lookup by Stored.
    return GetResources(userId).SelectMany(rx::From<UserResource>).First([resourceId](const UserResource& resource) {
        return resource.name == resourceId;
    });
}

Observable<Configurations> BackendUserResourcesService::GetResourcesConfigurations() const {
    return ReadBody(
        root_.Request(HttpMethod::Get, "/games/:gameId/resources-configurations").Send(),
        [](const JsonObject& answer) { return answer.GetJsonArray("resources").ToList(ReadConfiguration); });
}

Observable<Unit> BackendUserResourcesService::UpdateResource(const UserResourceOperation& operation,
                                                             const std::string& userId) const {
    const auto& [resource, action] = operation;
    // This route takes the name in the path and the amount as "value", where the route for several
    // takes "name" and "amount" in the body. Both send the action in upper case, however the
    // caller spelled it.
    return root_.Request(HttpMethod::Put, "/games/:gameId/users/:userId/resources/:resourceId/updates", userId)
        .ReplacePathParam("resourceId", resource.name)
        .Send(JsonObject::Create().Add("action", text::ToUpper(action)).Add("value", resource.amount))
        .AsUnit();
}

Observable<Unit> BackendUserResourcesService::UpdateResources(const std::vector<UserResourceOperation>& operations,
                                                              const std::string& userId) const {
    const auto body = JsonArray<JsonObject>::Create();
    for (const auto& [resource, action] : operations) {
        body.Add(JsonObject::Create()
                     .Add("name", resource.name)
                     .Add("action", text::ToUpper(action))
                     .Add("amount", resource.amount));
    }
    return root_.Request(HttpMethod::Put, "/games/:gameId/users/:userId/resources/updates", userId).Send(body).AsUnit();
}

Observable<Resources> UserResourcesServices::SyncUserResources(const std::string& userId) {
    return backend_.GetResources(userId).Do([self = shared_from_this()](const Resources& reported) {
        // Store adds or overwrites, so a resource absent from this answer keeps its earlier
        // record.
        for (const UserResource& resource : reported) self->Store(resource);
        // Announced after storing, so that a listener who reads the local copy finds the new
        // amounts.
        self->synced_.OnNext(reported);
    });
}

Observable<Unit> UserResourcesServices::SyncResourcesConfigurations() {
    const auto replaceAll = [self = shared_from_this()](const Configurations& reported) {
        // Filled aside and moved in at the end, so a name listed twice leaves the earlier
        // configurations untouched. Names that differ in case count as different here.
        std::map<std::string, UserResourceConfiguration> table;
        for (const auto& configuration : reported) {
            if (!table.emplace(configuration.name, configuration).second) {
                throw ResourceConfigurationAlreadyExists("ResourceConfiguration " + configuration.name +
                                                         " is listed twice.");
            }
        }
        self->configurations_ = std::move(table);
    };
    return backend_.GetResourcesConfigurations().Do(replaceAll).AsUnit();
}

// Gives the stored amount as it is, without what has refilled since the sync. GetTimedResource is
// the one that reckons with time.
Observable<UserResource> UserResourcesServices::GetResource(const std::string& resourceId) {
    return rx::Call([self = shared_from_this(), resourceId] { return self->Stored(resourceId); });
}

Observable<Resources> UserResourcesServices::GetResources() {
    return rx::Call([self = shared_from_this()] { return self->resources_; });
}

Observable<UserResourceConfiguration> UserResourcesServices::GetResourceConfiguration(const std::string& resourceId) {
    return rx::Call([self = shared_from_this(), resourceId] { return self->ConfigurationOf(resourceId); });
}

Observable<UserResource> UserResourcesServices::GetTimedResource(const std::string& resourceId) {
    return rx::Call([self = shared_from_this(), resourceId] { return self->Estimate(resourceId); });
}

Observable<Unit> UserResourcesServices::ModifyResources(std::vector<UserResourceOperation> operations,
                                                        const std::string& userId) {
    // Sends nothing and completes without a value, so a caller must not wait for one.
    if (operations.empty()) return rx::Empty();
    // The local amounts change on subscription, without waiting for the answer. Each subscription
    // applies the operations again, so subscribe once for each change; the next SyncUserResources
    // puts the reported amounts back in place.
    return backend_.UpdateResources(operations, userId).DoOnSubscribe([self = shared_from_this(), operations] {
        for (const auto& operation : operations) self->Apply(operation);
    });
}

// The reference points into resources_, so don't hold it across a call of Store, which may grow
// the vector.
UserResource& UserResourcesServices::Stored(const std::string& resourceId) {
    // Store saves names in lower case, so "Coins" and "COINS" both find "coins".
    const auto found = std::ranges::find(resources_, text::ToLower(resourceId), &UserResource::name);
    if (found != resources_.end()) return *found;
    throw UserResourceNotFoundException("Resource with id: " + resourceId + " was not found");
}

// Case counts here: "coins" does not find a configuration named "Coins". RulesOf is the lookup
// that allows for it.
const UserResourceConfiguration& UserResourcesServices::ConfigurationOf(const std::string& resourceId) const {
    const auto found = configurations_.find(resourceId);
    if (found != configurations_.end()) return found->second;
    throw ResourceConfigurationNotFound("ResourceConfiguration " + resourceId + " was not found.");
}

// The stored record is named in lower case, so its rules are found by the back-end's own spelling, or else by a name
// that differs only in case.
const UserResourceConfiguration& UserResourcesServices::RulesOf(const UserResource& stored,
                                                                const UserResource& reported) const {
    // The exact spelling goes first because two configurations may differ in case alone.
    if (configurations_.contains(reported.name)) return configurations_.at(reported.name);
    const auto isAlike = [&](const auto& entry) { return text::ToLower(entry.first) == stored.name; };
    if (const auto alike = std::ranges::find_if(configurations_, isAlike); alike != configurations_.end()) {
        return alike->second;
    }
    // Reached only when no name matches in any case, so this call serves to throw the not-found
    // exception.
    return ConfigurationOf(stored.name);
}

// Keeps snapshots_ and resources_ in step, with one entry in each for a lower-case name. The
// snapshot keeps the back-end's own spelling, which RulesOf needs.
void UserResourcesServices::Store(const UserResource& reported) {
    const auto name = text::ToLower(reported.name);
    // The flag is true when the name was not there before, and decides between a new record and
    // overwriting the old one.
    const bool isNew = snapshots_.insert_or_assign(name, ResourceSnapshot{reported, Calendar::UtcNow()}).second;
    (isNew ? resources_.emplace_back() : Stored(name)) = {name, reported.amount, reported.remainingTime};
}

// Changes the stored amount alone; the snapshot still says what the back-end reported. The action
// is compared without regard to case, and an unknown resource throws before the action is looked
// at.
void UserResourcesServices::Apply(const UserResourceOperation& operation) {
    UserResource& stored = Stored(operation.userResource.name);
    const auto action = text::ToLower(operation.action);
    if (action == "increment") {
        stored = stored.Increment(operation.userResource.amount);
    } else if (action == "decrement") {
        stored = stored.Decrement(operation.userResource.amount);
    } else {
        throw OperationActionNotFoundException("Action: " + operation.action + " could not be handled");
    }
}

UserResource UserResourcesServices::Estimate(const std::string& resourceId) {
    const UserResource& stored = Stored(resourceId);
    // Cannot miss for a stored resource, since Store writes the snapshot before the record.
    const auto& [reported, takenAt] = snapshots_.at(stored.name);
    // Looked up even when nothing is refilling, so a resource without a configuration throws in
    // either case.
    const auto& rules = RulesOf(stored, reported);
    // A remaining time is true only of the moment it was reported, so a refilling resource is
    // worked out from its snapshot and the snapshot's age. Any other is returned as stored, local
    // changes included.
    return reported.remainingTime ? LapseTime(reported, Calendar::UtcNow() - takenAt, rules) : stored;
}

}  // namespace velmora::backend
