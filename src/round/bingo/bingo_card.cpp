#include "round/bingo/bingo_card.h"

#include <algorithm>
#include <set>

#include "app_services/api/analytics.h"
#include "app_services/api/feature_toggles.h"
#include "app_services/api/remote_config.h"
#include "commerce/api/leaderboards.h"
#include "commerce/api/user_resources.h"
#include "engine/core/text.h"
#include "engine/device/preferences.h"
#include "foundation/locator/provider.h"
#include "items/api/passenger_items.h"
#include "passengers/api/eccentric_passengers.h"
#include "passengers/api/passenger_events.h"
#include "waves/api/wave_result.h"
#include "waves/api/waves_provider.h"

namespace velmora::round {
namespace {

using app_services::EventCategories;
using FeatureToggleIds = app_services::FeatureTogglesIds;

/// Case-blind, as the stored form allows.
const Json* Member(const Json& object, std::string_view name) {
    if (!object.Is(Json::Kind::Object)) return nullptr;
    for (const auto& [key, value] : object.AsObject()) {
        if (text::ToLower(key) == text::ToLower(name)) return &value;
    }
    return nullptr;
}

std::int64_t IntegerOf(const Json& object, std::string_view name) {
    const Json* value = Member(object, name);
    return value && value->Is(Json::Kind::Integer) ? value->AsInteger() : 0;
}

bool BoolOf(const Json& object, std::string_view name) {
    const Json* value = Member(object, name);
    return value && value->Is(Json::Kind::Bool) && value->AsBool();
}

const char* KindOf(BingoSquareType type) { return type == BingoSquareType::PassengerItem ? "item" : "passenger"; }

struct Stored {
    static inline BingoWaveConfiguration configuration;
    static inline std::vector<std::string> whiteList;
};

class BingoRepository final : public IBingoRepository {
public:
    std::optional<Bingo> GetCurrentBingo() const override {
        if (!Preferences::HasKey(CurrentBingoKey)) return std::nullopt;
        const std::string stored = Preferences::GetString(CurrentBingoKey);
        Log::Info("Loading bingo: {}", stored);
        try {
            auto bingo = Bingo::FromJson(stored);
            if (bingo && bingo->IsValid()) return bingo;
        } catch (const FormatException& error) {
            Log::Warning("{}", error.what());
        }
        return std::nullopt;
    }

    void SetCurrentBingo(const std::optional<Bingo>& bingo) override {
        if (!bingo) return Preferences::DeleteKey(CurrentBingoKey);
        const std::string json = bingo->ToJson();
        Log::Info("Saving bingo: {}", json);
        Preferences::SetString(CurrentBingoKey, json);
        Preferences::Save();
    }
};

/// Coins when the soft currency is on, leaderboard points otherwise.
int Reward(const char* coinsConfig, const char* source, int points, const char* loggedAs) {
    if (app_services::IsFeatureEnabled(FeatureToggleIds::IsSoftCurrencyEnabled)) {
        const int amount = app_services::RemoteConfigProvider::GetRemoteConfigService()->GetIntConfig(coinsConfig);
        const int granted =
            commerce::UserResourcesProvider::GetUserResourceService()->TryIncrementBy("Coins", amount, source);
        app_services::TagEvent(EventCategories::Gameplay, granted > 0 ? "coins_earned" : "coins_not_earned",
                               {{"amount", granted > 0 ? granted : amount}, {"source", source}});
        return granted;
    }
    static CompositeDisposable submissions;
    commerce::LeaderboardProvider::AddSingleplayerExpiringScoresAction()->Execute(points).Subscribe(
        submissions, [loggedAs] { Log::Info("{}", loggedAs); },
        [](const Error& error) { Log::Info("{}", error.Message()); });
    return points;
}

}  // namespace

int Bingo::TotalMarks() const {
    return int(std::ranges::count_if(squares, [](const BingoSquare& square) { return square.isMarked; }));
}

std::vector<BingoSquare> Bingo::GetUnmarkedSquares() const {
    std::vector<BingoSquare> unmarked;
    std::ranges::copy_if(squares, std::back_inserter(unmarked), [](const BingoSquare& s) { return !s.isMarked; });
    return unmarked;
}

bool Bingo::IsValid() const {
    if (squares.empty() || width <= 0 || height <= 0 || TotalSquares() != int(squares.size())) return false;
    std::set<std::string> names;
    for (const auto& square : squares) {
        if (square.name.empty() || !names.insert(square.name).second) return false;
    }
    return true;
}

std::string Bingo::ToJson() const {
    Json::Array stored;
    for (const auto& square : squares) {
        stored.emplace_back(
            Json::Object{{"Type", int(square.type)}, {"Name", square.name}, {"IsMarked", square.isMarked}});
    }
    return Json(Json::Object{{"Squares", std::move(stored)},
                             {"Width", width},
                             {"Height", height},
                             {"TotalMarks", TotalMarks()},
                             {"TotalSquares", TotalSquares()},
                             {"IsCompleted", IsCompleted()}})
        .Dump();
}

std::optional<Bingo> Bingo::FromJson(std::string_view text) {
    const Json json = Json::Parse(text);
    if (!json.Is(Json::Kind::Object)) return std::nullopt;
    Bingo bingo{.width = int(IntegerOf(json, "Width")), .height = int(IntegerOf(json, "Height"))};
    const Json* squares = Member(json, "Squares");
    if (!squares || !squares->Is(Json::Kind::Array)) return std::nullopt;
    for (const Json& square : squares->AsArray()) {
        // A type that the game does not know is no card at all.
        const auto type = IntegerOf(square, "Type");
        if (type != int(BingoSquareType::EccentricPassenger) && type != int(BingoSquareType::PassengerItem)) {
            return std::nullopt;
        }
        const Json* name = Member(square, "Name");
        bingo.squares.push_back({.type = BingoSquareType(type),
                                 .name = name && name->Is(Json::Kind::String) ? name->AsString() : "",
                                 .isMarked = BoolOf(square, "IsMarked")});
    }
    return bingo;
}

std::optional<Bingo> GetBingo::Execute() const {
    if (!app_services::IsFeatureEnabled(FeatureToggleIds::IsBingoEnabled)) return std::nullopt;
    return BingoProvider::BingoRepository()->GetCurrentBingo();
}

std::optional<Bingo> CreateBingo::Execute(int width, int height, int eccentricCharactersCount) {
    std::vector<BingoSquare> squares;

    const auto eccentrics = passengers::PassengerProvider::EccentricPassengerRepository();
    std::set<std::string> used;
    for (int i = 0; i < eccentricCharactersCount && i < eccentrics->Count(); ++i) {
        std::string id;
        do {
            id = eccentrics->GetRandomEccentricPassengerId();
        } while (used.contains(id));
        used.insert(id);
        squares.push_back({BingoSquareType::EccentricPassenger, id, false});
    }

    std::vector<std::string> candidates;
    for (const auto& entry :
         items::PassengerItemsProvider::PassengerItemsRepository()->GetAllItemsExceptBombAndSabotage({}, "")) {
        if (std::ranges::find(Stored::whiteList, entry->itemName) != Stored::whiteList.end())
            candidates.push_back(entry->itemName);
    }
    const int itemSquares = width * height - int(squares.size());
    if (itemSquares > int(candidates.size())) {
        Log::Warning("The bingo white list names {} items, and a card needs {}", candidates.size(), itemSquares);
        return std::nullopt;
    }
    for (int i = 0; i < itemSquares; ++i) {
        const auto pick = candidates.begin() + random_.Range(0, int(candidates.size()));
        squares.push_back({BingoSquareType::PassengerItem, *pick, false});
        candidates.erase(pick);
    }

    Bingo bingo{random_.RandomizeList(squares), width, height};
    BingoProvider::BingoRepository()->SetCurrentBingo(bingo);
    app_services::TagEvent(EventCategories::Gameplay, "bingo_start");
    return bingo;
}

MarkResult MarkSquare::Execute(int row, int column) const {
    const auto repository = BingoProvider::BingoRepository();
    auto bingo = repository->GetCurrentBingo();
    if (!bingo) return {};
    auto& square = bingo->squares.at(std::size_t(column + row * bingo->width));
    square.isMarked = true;
    // Stored before anything is paid, so that a failing reward does not lose the mark.
    repository->SetCurrentBingo(bingo);

    const char* kind = KindOf(square.type);
    app_services::TagEvent(EventCategories::Gameplay, "bingo_scan",
                           {{"type", kind}, {"result", "correct"}, {"marked", std::to_string(bingo->TotalMarks())}});
    using waves::ScoringConstants::BingoCompleted;
    using waves::ScoringConstants::BingoMark;
    int reward =
        Reward("bingo_mark_coins_quantity", "bingo_mark", BingoMark, "Bingo square score added to leaderboard");
    passengers::PassengerProvider::BingoMarkedEvent().OnNext({{square.type, square.name, true}});

    const bool completed = bingo->IsCompleted();
    if (completed) {
        app_services::TagEvent(EventCategories::Gameplay, "bingo_complete", {{"type", kind}});
        reward += Reward("bingo_complete_coins_quantity", "bingo_complete", BingoCompleted,
                         "Bingo completed score added to leaderboard");
    }
    return {completed, reward, app_services::IsFeatureEnabled(FeatureToggleIds::IsSoftCurrencyEnabled)};
}

std::optional<Bingo> BingoWaveService::ActiveCard(bool isMultiplayer) const {
    if (isMultiplayer && !app_services::IsFeatureEnabled(FeatureToggleIds::IsBingoMultiplayerEnabled)) return {};
    auto bingo = BingoProvider::GetBingoAction()->Execute();
    if (!bingo || bingo->IsCompleted()) return std::nullopt;
    return bingo;
}

std::vector<BingoTarget> BingoWaveService::GetBingoTargets(bool isMultiplayer) {
    const auto bingo = ActiveCard(isMultiplayer);
    if (!bingo) return {};
    if (startingMarks_ < 0) startingMarks_ = bingo->TotalMarks();
    const int markedSinceStart = bingo->TotalMarks() - startingMarks_;
    const auto entry = std::ranges::find_if(
        configuration_.config, [&](const auto& each) { return each.maxSquaresCompleted >= markedSinceStart; });
    // Past the last entry, the last one goes on.
    if (configuration_.config.empty()) return {};
    const auto& chosen = entry == configuration_.config.end() ? configuration_.config.back() : *entry;

    auto candidates = bingo->GetUnmarkedSquares();
    std::vector<BingoTarget> targets;
    for (int i = 0; i < chosen.maxAppearances && !candidates.empty(); ++i) {
        auto pick = candidates.end();
        if (i < chosen.minEccentric) {
            pick = std::ranges::find(candidates, BingoSquareType::EccentricPassenger, &BingoSquare::type);
        }
        if (pick == candidates.end()) pick = candidates.begin() + random_.Range(0, int(candidates.size()));
        targets.push_back({pick->type, pick->name, false});
        candidates.erase(pick);
    }
    return targets;
}

std::vector<std::string> BingoWaveService::GetAllBingoItemsId(bool isMultiplayer) {
    const auto bingo = ActiveCard(isMultiplayer);
    std::vector<std::string> names;
    for (const auto& square : bingo ? bingo->squares : std::vector<BingoSquare>()) {
        if (square.type == BingoSquareType::PassengerItem) names.push_back(square.name);
    }
    return names;
}

std::shared_ptr<CreateBingo> BingoProvider::CreateBingoAction() {
    return Provider::Service<round::CreateBingo>("BingoProvider.CreateBingo");
}
std::shared_ptr<GetBingo> BingoProvider::GetBingoAction() {
    return Provider::Service<round::GetBingo>("BingoProvider.GetBingo");
}
std::shared_ptr<MarkSquare> BingoProvider::MarkSquareAction() {
    return Provider::Service<round::MarkSquare>("BingoProvider.MarkSquare");
}
std::shared_ptr<IBingoRepository> BingoProvider::BingoRepository() {
    return Provider::Service<IBingoRepository, round::BingoRepository>("BingoProvider.BingoRepository");
}
std::shared_ptr<IBingoWaveService> BingoProvider::BingoWaveService() {
    return Provider::GetOrInstanciate<IBingoWaveService>(
        [] { return std::make_shared<round::BingoWaveService>(Stored::configuration); },
        "BingoProvider.BingoWaveService");
}
void BingoProvider::InitBingoProvider(BingoWaveConfiguration configuration, std::vector<std::string> whiteList) {
    Stored::configuration = std::move(configuration);
    Stored::whiteList = std::move(whiteList);
}

Observable<Unit> BingoInitializerRuntimeBehavior::Initialize() {
    return rx::Call([this] {
        const auto eccentrics = passengers::PassengerProvider::EccentricPassengerRepository();
        eccentrics->LoadPointers();
        BingoProvider::InitBingoProvider(bingoWaveConfigurationData, bingoWhiteList);
        waves::WavesProvider::SetBingoWaveService(BingoProvider::BingoWaveService());
        waves::WavesProvider::SetEccentricPassengerRepository(eccentrics);
        if (!app_services::IsFeatureEnabled(FeatureToggleIds::IsBingoEnabled)) return;

        BingoConstants::BingoDefaultWidth = bingoWidth;
        BingoConstants::BingoDefaultHeight = bingoHeight;
        BingoConstants::EccentricCharactersPerBingo = eccentricCharactersPerBingo;
        const auto bingo = BingoProvider::GetBingoAction()->Execute();
        if (bingo && !bingo->IsCompleted()) return;
        BingoProvider::CreateBingoAction()->Execute(bingoWidth, bingoHeight, eccentricCharactersPerBingo);
    });
}

}  // namespace velmora::round
