/*
 * Makes the colour puzzle and runs a bomb from its first sign to defusal or explosion.
 * BombPresenter listens to the view, the wires and the round's events, and answers through the
 * view. Opening the luggage, grabbing the bomb or a terrorist showing it can start the countdown,
 * which ends by a cut or by running out. Solving the pattern only reveals the right wire; the cut
 * is what decides.
 */
#include "round/bomb/defuse.h"

#include <algorithm>

#include "foundation/headset/vignette_controller.h"
#include "foundation/random/random_service.h"
#include "items/api/item_types.h"
#include "items/api/luggage.h"
#include "passengers/api/stamp.h"
#include "round/api/bomb.h"
#include "waves/api/waves_provider.h"

namespace velmora::round {

using foundation::VignetteProvider;
using foundation::VignetteState;

// The index is a position in the pattern. With {2, 0, 1}, position 1 accepts colour 0 only, and
// position 3 accepts nothing.
bool BombDefuseMinigame::IsValid(int index, int color) const {
    return index >= 0 && index < int(pattern.size()) && pattern[std::size_t(index)] == std::int16_t(color);
}

std::string BombDefuseMinigame::ToString() const { return fmt::format("{{{}}}", fmt::join(pattern, ", ")); }

BombDefuseMinigame BombDefusePatternGeneratorService::GenerateRandomPattern(int patternLength, int colorVariety,
                                                                            foundation::IRandomValuesService* random) {
    BombDefuseMinigame puzzle;
    std::optional<foundation::RandomService> own;
    if (!random) random = &own.emplace();
    // Three entries can never hold four different colours, so without this cut the loop below
    // would not end.
    if (patternLength < colorVariety) {
        Log::Warning("Pattern length is less than colorVariety. Reducing color variaty from {} to {}", colorVariety,
                     patternLength);
        colorVariety = patternLength;
    }
    // The wire to cut is drawn apart from the pattern and cannot be worked out from it. The upper
    // bound stays at least 1 even when the variety is 0.
    puzzle.defuseColor = random->GetValueBetween(0, std::max(colorVariety, 1));
    // Draws the whole pattern again until each colour is in it. For three colours, {0, 1, 1, 0} is
    // thrown away because 2 is absent, and {0, 2, 1, 1} is kept.
    do {
        puzzle.pattern.clear();
        for (int i = 0; i < patternLength; ++i) {
            puzzle.pattern.push_back(std::int16_t(random->GetValueBetween(0, colorVariety)));
        }
    } while (!HasAllRequiredColors(puzzle.pattern, colorVariety));
    return puzzle;
}

bool BombDefusePatternGeneratorService::HasAllRequiredColors(const std::vector<std::int16_t>& pattern,
                                                             int colorVariety) {
    for (int color = 0; color < colorVariety; ++color) {
        if (std::ranges::find(pattern, std::int16_t(color)) == pattern.end()) return false;
    }
    return true;
}

std::string_view BombColorName(int index) {
    constexpr std::string_view Names[] = {"Red", "Blue", "Yellow", "Green"};
    return index >= 0 && index < int(std::size(Names)) ? Names[index] : "Unknown";
}

std::unique_ptr<BombPresenter> BombPresenter::With(IBombView& view, std::vector<ICableView*> cables,
                                                   BombDefuseMinigame puzzle) {
    using Generator = BombDefusePatternGeneratorService;
    // An empty pattern means that the caller chose none, so a random one is made.
    if (puzzle.pattern.empty())
        puzzle = Generator::GenerateRandomPattern(Generator::PatternLength, Generator::ColorVariety);
    std::unique_ptr<BombPresenter> presenter(new BombPresenter(view, std::move(puzzle)));
    presenter->Subscribe(cables);
    return presenter;
}

void BombPresenter::Subscribe(const std::vector<ICableView*>& cables) {
    std::vector<Observable<int>> cuts;
    for (int i = 0; i < int(cables.size()); ++i) {
        // Each cut is turned into the wire's place in the list, which OnCut compares with the
        // defuse colour.
        cuts.push_back(cables[std::size_t(i)]->OnCableCut().Select([i] { return i; }));
    }
    // Only the first cut of a bomb counts.
    rx::Merge(cuts).Take(1).Subscribe(disposables_, [this](int cable) { OnCut(cable); });

    view_.SetPuzzle(puzzle_.pattern, puzzle_.defuseColor);

    // Whichever comes first, the opened luggage or the grab, counts as the find, and Take(1) keeps
    // the other from counting it again.
    const auto found =
        rx::AnyOf(items::LuggageInspectionEventsProvider::OnLuggageOpenedEvent(), view_.OnBombGrabbed()).Take(1).Do([] {
            SentrovaProvider::BombFound()->Execute();
        });
    // A terrorist's bomb is put in his hand just before he shows it, so it starts at once and is not counted as found.
    rx::AnyOf(found, SentrovaEventsProvider::OnTerroristShowBombEvent()).Take(1).Subscribe(disposables_, [this] {
        const bool stamped = passengers::PassportRepositoryProvider::CurrentPassportRepository()->IsStamped();
        // Once the passport is stamped, the bomb starts only if the passenger is recorded as
        // carrying one. The single start is used up either way.
        if (!stamped || SentrovaProvider::PassengerSentrovaRepository()->HasBombCarried()) StartBomb();
    });

    // The pattern show is begun by the first grab alone, while the vignette follows every grab and
    // release.
    view_.OnBombGrabbed().Take(1).Subscribe(disposables_, [this] { view_.StartShowingPattern(); });
    view_.OnBombGrabbed().Subscribe(disposables_, [] { VignetteProvider::Request(VignetteState::TURN_ON); });
    view_.OnBombReleased().Subscribe(disposables_, [] { VignetteProvider::Request(VignetteState::TURN_OFF); });
}

void BombPresenter::StartBomb() {
    SentrovaEventsProvider::OnBombStartedEvent().OnNext();
    const auto total =
        waves::WavesProvider::IsBombTraining() ? items::BombConstants::FTUEBombTime : items::BombConstants::BombTime;
    const int seconds = int(total.count());
    view_.StartTimer(float(seconds));
    // For a 60 s bomb, tick 1 shows 59 and tick 60 calls Fail. The countdown has its own
    // disposable, so it can be stopped while the other subscriptions live on.
    rx::Interval(1s).Subscribe(timerDisposable_, [this, seconds](int tick) {
        if (tick > seconds) return timerDisposable_.Clear();
        if (tick == seconds) return Fail();
        view_.SetTimer(float(std::clamp(seconds - tick, 0, seconds)));
    });
}

// Each correct press moves one place on, and a wrong one goes back to the start while the
// countdown runs on. With {2, 0, 1}, pressing 2 and then 1 fails, and the next press must be 2
// again.
void BombPresenter::PressButton(int buttonIndex) {
    if (patternSolved_ || failing_) return;
    Log::Info("Button attempt number {}:{}. Given pattern: {}", currentInputIndex_ + 1, BombColorName(buttonIndex),
              puzzle_.ToString());
    if (!puzzle_.IsValid(currentInputIndex_, buttonIndex)) {
        currentInputIndex_ = 0;
        view_.ShowFail();
        SentrovaEventsProvider::OnBombFailedDefuse().OnNext();
        return;
    }
    if (puzzle_.IsCompleted(++currentInputIndex_)) {
        patternSolved_ = true;
        SentrovaEventsProvider::OnBombSequenceDecodedEvent().OnNext();
        view_.ShowPatternSolved();
    }
}

// The pattern need not be solved: cutting the right wire defuses the bomb at any time before it
// fails. If the defuse colour is 2, wire 2 defuses it and any other sets it off.
void BombPresenter::OnCut(int cable) {
    // A bomb whose countdown has run out is going off whatever is cut during its last warning.
    if (failing_) return;
    timerDisposable_.Clear();
    if (cable != puzzle_.defuseColor) return Fail();
    SentrovaProvider::DefuseBomb()->Execute();
    view_.Defused();
}

// Both a wrong cut and the end of the countdown lead here, and failing_ lets only the first
// through. It also makes PressButton and OnCut ignore whatever happens during the last warning.
void BombPresenter::Fail() {
    if (failing_) return;
    failing_ = true;
    timerDisposable_.Clear();
    // Read once, so that the choice made after the warning matches the one made before it.
    const bool training = waves::WavesProvider::IsBombTraining();
    if (training) VignetteProvider::Request(VignetteState::TURN_OFF);
    view_.PreExplode().Take(1).Subscribe(disposables_, [this, training] {
        SentrovaEventsProvider::OnBombExplodedEvent().OnNext();
        // A training bomb stays where it is.
        if (!training) view_.Explode();
    });
}

// Called when the view is destroyed, so that neither the countdown nor a round event reaches a
// view that is gone.
void BombPresenter::Dispose() {
    timerDisposable_.Dispose();
    disposables_.Dispose();
}

}  // namespace velmora::round
