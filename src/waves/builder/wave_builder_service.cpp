#include "waves/builder/wave_builder_service.h"

#include "waves/builder/wave_configuration.h"
#include "waves/chance.h"

namespace velmora::waves {
namespace {

using enum WaveType;

constexpr int TotalIllegalItems = 12;
/// How many items of the board nobody carries.
constexpr int MinDecoyItems = 2;
constexpr int MaxDecoyItems = 5;
/// Percent, for the wanted faces after the first man and the first woman.
constexpr int WantedMaleChance = 30;
/// A match played with this skin has terrorists.
constexpr std::string_view GuardSkinName = "SentrovaGuard";

/// A stable sort on a key drawn for each passenger.
void ShuffleByKey(std::vector<PassengerPtr>& passengers) {
    constexpr int KeyCount = 100;
    std::multimap<int, PassengerPtr> sorted;
    for (auto& passenger : passengers) sorted.emplace(WaveDraws::Range(0, KeyCount), std::move(passenger));
    passengers.clear();
    for (auto& [key, passenger] : sorted) passengers.push_back(std::move(passenger));
}

std::vector<items::ItemPtr> WithoutDecoys(std::vector<items::ItemPtr> drawn) {
    const auto decoys = std::min<std::ptrdiff_t>(WaveDraws::Range(MinDecoyItems, MaxDecoyItems + 1), std::ssize(drawn));
    drawn.erase(drawn.begin(), drawn.begin() + decoys);
    return drawn;
}

std::vector<PassengerPtr> WantedRecords(const std::vector<PassengerLook>& looks) {
    std::vector<PassengerPtr> records;
    for (const auto& look : looks) {
        PassengerData record{look};
        record.id = static_cast<int>(records.size());
        records.push_back(std::make_shared<const PassengerData>(std::move(record)));
    }
    return records;
}

}  // namespace

Observable<WaveData> WaveBuilderService::BuildWave(WaveType waveType) {
    const AsyncSubject<WaveData> result;
    // Callers finish entering their own state before they hear of the wave, however quickly it was built.
    Build(waveType).ToObservable().DelayFrames().Subscribe(
        builds_, [result](const WaveData& wave) { result.Finish(wave); },
        [result](const Error& error) { result.OnError(error); });
    return result;
}

Task<WaveData> WaveBuilderService::Build(WaveType waveType) const {
    WaveData wave{.waveType = waveType};
    const PassengerItemsService& passengerItems = *sources_.passengerItems;
    const bool isMultiplayer = waveType == Multiplayer;

    // The bomb waves count their passengers before they draw the wanted faces, the others after.
    WaveCounts counts;
    if (waveType == SentrovaGameplay) counts = DrawWaveCounts(*sources_.configuration);
    WaveStock stock{.isTraining = wave.IsFTUE(), .wanted = GenerateCriminals()};
    if (waveType == BaseGameplay) counts = DrawWaveCounts(*sources_.configuration);

    stock.bingoItems = GetAllBingoItemPointers(isMultiplayer);
    const BingoTargets bingo = wave.IsFTUE() ? BingoTargets()
                                             : BingoTargets(sources_.bingo()->GetBingoTargets(isMultiplayer),
                                                            passengerItems, sources_.eccentrics().get());

    wave.waveIllegalItems = co_await passengerItems.GetRandomIllegalItems(TotalIllegalItems, bingo.GetIllegalItems());
    // In the bomb training nobody carries anything of the board.
    if (waveType != SentrovaFTUE) stock.illegalItems = WithoutDecoys(wave.waveIllegalItems);
    for (const auto& entry : bingo.GetIllegalItems()) {
        wave.waveIllegalItems.push_back(co_await passengerItems.GetItemFor(entry->id));
    }
    // A board crowded with bingo items must still leave criminals something to carry.
    if (stock.illegalItems.empty() && waveType != SentrovaFTUE) stock.illegalItems = wave.waveIllegalItems;
    if (waveType == SentrovaGameplay || waveType == SentrovaFTUE || isMultiplayer) {
        stock.bomb = co_await passengerItems.GetBombItem();
    }

    Cast cast = CastFor(waveType, counts);
    if (!wave.IsFTUE()) {
        const auto targets = bingo.Distribute(static_cast<int>(cast.size()));
        for (std::size_t id = 0; id < cast.size(); ++id) cast[id].bingoTarget = targets[id];
        // Asking uses up a pending special wave, which is why training does not ask.
        const auto progression = sources_.progression->Execute().value_or(round::CharacterThemes());
        DressForProgression(cast, progression, isMultiplayer);
    }

    PassengerGenerator generator(*sources_.looks, passengerItems, *sources_.luggage, stock);
    for (int id = 0; id < std::ssize(cast); ++id)
        wave.passengersData.push_back(co_await generator.Generate(id, cast[id]));
    wave.criminalsData = WantedRecords(stock.wanted);

    if (!wave.IsFTUE()) ShuffleByKey(wave.passengersData);
    wave.waveNumber = sources_.configuration->GetWaveNumber() + 1;
    if (waveType != SentrovaGameplay) ShuffleByKey(wave.criminalsData);
    co_return wave;
}

Cast WaveBuilderService::CastFor(WaveType waveType, const WaveCounts& counts) const {
    if (waveType == BaseMechanicsFTUE) return CastBasicTraining();
    if (waveType == SentrovaFTUE) return CastBombTraining();
    if (waveType != Multiplayer) return CastSinglePlay(counts, waveType == SentrovaGameplay);

    Cast cast = CastMultiplayer(sources_.skins->GetCurrentSkin()->skinName == GuardSkinName);
    if (sources_.passengerItems->AreSabotagesEnabled()) HandOutSabotages(cast);
    return cast;
}

std::vector<PassengerLook> WaveBuilderService::GenerateCriminals() const {
    std::vector<PassengerLook> wanted;
    for (int id = 0; id < TotalFaceCriminals; ++id) {
        const bool isMale = id == 0 || (id > 1 && RandomWithChance(WantedMaleChance));
        wanted.push_back(sources_.looks->GeneratePassengerTemplate(isMale ? Body::Male : Body::Female));
    }
    return wanted;
}

items::ItemEntries WaveBuilderService::GetAllBingoItemPointers(bool isMultiplayer) const {
    items::ItemEntries pointers;
    for (const auto& name : sources_.bingo()->GetAllBingoItemsId(isMultiplayer)) {
        if (auto pointer = sources_.passengerItems->GetPointerForId(name)) pointers.push_back(std::move(pointer));
    }
    return pointers;
}

}  // namespace velmora::waves
