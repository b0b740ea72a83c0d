/*
 * Turns game events into cues that show and hide the tutorial labels. Small helpers in the unnamed
 * namespace reduce the providers' events to bare signals, count them and restart the count from a
 * starting signal, and a view's Present joins the results into ShowOn and HideOn. Subscriptions
 * belong to the view that makes them. Progress lives in the counting inside the cues, so a label's
 * timing depends on when its cue was subscribed. The bingo label is the exception: it also keeps a
 * flag and writes the completed tutorial to the stored flags.
 */
#include "round/tutorial/tooltips.h"

#include "engine/interaction/interactable.h"
#include "engine/render/camera.h"
#include "items/api/luggage.h"
#include "items/api/passenger_items.h"
#include "passengers/api/passenger_events.h"
#include "passengers/api/stamp.h"
#include "round/api/bomb.h"
#include "round/api/tutorial.h"
#include "waves/api/waves_provider.h"

namespace velmora::round {
namespace {

using Cue = Observable<Unit>;
using waves::WaveType;

constexpr auto Basics = WaveType::BaseMechanicsFTUE;
constexpr auto Bombs = WaveType::SentrovaFTUE;

/// An item is given what it hides just after it is created.
constexpr auto HiddenItemCheckDelay = 100ms;
constexpr auto BingoLessonTime = 30s;

Cue Spawns(WaveType type) {
    return waves::WavesProvider::OnSpawnNewWaveEvent()
        .Where([type](const waves::OnSpawnNewWaveEvent& spawn) { return spawn.waveData.IsType(type); })
        .AsUnit();
}
Cue Arrivals() { return passengers::PassengerProvider::OnPassengerReachInspectionEvent().AsUnit(); }
Cue Stamps() { return passengers::StampEventsProvider::OnStampEvent().AsUnit(); }
Cue Evaluations() { return passengers::PassengersLineEventsProvider::OnFinishPassengerEvaluationEvent().AsUnit(); }
Cue ScanPresses() { return items::LuggageInspectionProvider::OnPressLuggageScanButtonEvent().AsUnit(); }
Cue LuggageOpenings() { return items::LuggageInspectionEventsProvider::OnLuggageOpenedEvent().AsUnit(); }
Cue IllegalGrabs() { return items::PassengerItemsProvider::OnIllegalItemGrabbed().AsUnit(); }
Cue BombEndings() {
    return rx::AnyOf(SentrovaEventsProvider::OnBombDefusedEvent(), SentrovaEventsProvider::OnBombExplodedEvent());
}

// n counts from one, starting when the cue is subscribed to: Nth(3, cue) skips two signals, passes
// the third and ends.
Cue Nth(int n, const Cue& cue) { return cue.Skip(n - 1).Take(1); }
/// Listens to `then` anew from each `start`.
Cue After(const Cue& start, const Cue& then) {
    // A new start drops the listening already under way, so a count inside `then` begins at zero
    // again. After(Spawns(Basics), Nth(2, Evaluations())) thus means the second verdict of that
    // wave, not of the session.
    return start.SelectSwitch([then] { return then; });
}

/// The training passengers whose luggage is the lesson, given how their waves are picked.
Cue SuspectLuggageArrivals(const Cue& basics, const Cue& bombs) {
    // Picks the second passenger of the basic wave, and the first and third of the bomb wave. Nth
    // ends after one signal, so two arrivals of the same wave need two cues.
    return rx::AnyOf(After(basics, Nth(2, Arrivals())), After(bombs, Nth(1, Arrivals())),
                     After(bombs, Nth(3, Arrivals())));
}

}  // namespace

void BaseFTUETooltipView::OnCreated() {
    // Hiding has to come before Present, because a view may show its label right there, as the
    // bingo one does.
    tooltip->SetActive(false);
    Present();
}

void BaseFTUETooltipView::Update() {
    if (fixRotation || !tooltip->IsActive()) return;
    if (const auto camera = Camera::Main()) {
        // Points from the camera to the label, so the label faces the same way the viewer looks
        // and its text is not mirrored. Dropping y keeps it upright: an offset of (1, -0.5, 2)
        // becomes (1, 0, 2).
        const Vec3 away = tooltip->Position() - camera->GetObject().Position();
        tooltip->SetRotation(LookRotation({away.x, 0, away.z}));
    }
}

void BaseFTUETooltipView::ShowOn(const Cue& cue) {
    cue.Subscribe(*this, [this] { tooltip->SetActive(true); });
}

void BaseFTUETooltipView::HideOn(const Cue& cue) {
    cue.Subscribe(*this, [this] { tooltip->SetActive(false); });
}

Cue BaseFTUETooltipView::OnGrabbed() const {
    // A view without a tool gets a signal that never comes, so it can still merge this into its
    // cues.
    return grabInteractable ? grabInteractable->OnSelectEntered().AsUnit() : rx::Never();
}

void ScannerFtueTooltipView::Present() {
    ShowOn(Spawns(Basics));
    HideOn(OnGrabbed().Merge(Nth(1, Evaluations())));
}

void XRayMachineFTUETooltipView::Present() {
    ShowOn(SuspectLuggageArrivals(Spawns(Basics), Spawns(Bombs)));
    // The verdict hides it too, for a player who judges the passenger without using the belt.
    HideOn(ScanPresses().Merge(Evaluations()));
}

void LuggageFTUETooltipView::Present() {
    const Cue arrivals = SuspectLuggageArrivals(Nth(1, Spawns(Basics)), Nth(1, Spawns(Bombs)));
    // The wait for the button ends with the verdict, so a scan of a later passenger's suitcase
    // does not bring up the label for this one. The next chosen arrival starts a fresh wait.
    ShowOn(After(arrivals, Nth(1, ScanPresses()).TakeUntil(Evaluations())));
    HideOn(LuggageOpenings().Merge(Evaluations()));
}

void WantedPicturesFTUETooltipView::Present() {
    // Two finished evaluations after the wave starts mean that the third passenger is next.
    const Cue lesson = After(Spawns(Basics), Nth(2, Evaluations()));
    ShowOn(lesson);
    // Listening starts with the lesson, so grabs made before it play no part.
    HideOn(After(lesson, OnGrabbed().Merge(Evaluations())));
}

void ApproveStampFTUETooltipView::Present() {
    // The same pattern one passenger later: three evaluations are done, and the fourth passenger
    // is up.
    const Cue lesson = After(Spawns(Basics), Nth(3, Evaluations()));
    ShowOn(lesson);
    HideOn(After(lesson, OnGrabbed().Merge(Evaluations())));
}

void DenyStampFTUETooltipView::Present() {
    // Only a recipe: each cue built on it below counts its own first find.
    const Cue firstFind = Nth(1, IllegalGrabs());
    // For the first passenger. The outer TakeUntil counts from the creation of the view, not from
    // the wave, so this cue is over for good after that evaluation.
    ShowOn(After(Spawns(Basics), firstFind).TakeUntil(Nth(1, Evaluations())));
    // For the second passenger: the find must come after the first evaluation and before the
    // second.
    ShowOn(After(After(Spawns(Basics), Nth(1, Evaluations())), firstFind).TakeUntil(Nth(2, Evaluations())));
    // In the bomb wave the label needs no find; it appears as soon as the first passenger is done.
    ShowOn(After(Nth(1, Spawns(Bombs)), Nth(1, Evaluations())));
    // The on-screen button gives a verdict without the stamp ever being picked up.
    HideOn(OnGrabbed().Merge(Stamps()));
}

void IntimidationToolFtueTooltipView::Present() {
    // The third passenger of the first basic wave has been stamped but his evaluation has not
    // finished, which is when he needs a push.
    const Cue refusal = After(After(Nth(1, Spawns(Basics)), Nth(2, Evaluations())), Nth(1, Stamps()));
    // The second bomb to start in the first bomb wave.
    const Cue threat = After(Nth(1, Spawns(Bombs)), Nth(2, SentrovaEventsProvider::OnBombStartedEvent().AsUnit()));
    const Cue lesson = refusal.Merge(threat);
    ShowOn(lesson);
    HideOn(After(lesson, OnGrabbed().Merge(Evaluations())));
    HideOn(Nth(1, BombEndings()));
}

void BombFTUETooltipView::Present() {
    // The wave is checked once, as the bomb is created. Only the first grab shows the label, so
    // picking the bomb up again later does not bring it back.
    if (waves::WavesProvider::IsBombTraining()) ShowOn(Nth(1, OnGrabbed()));
    HideOn(BombEndings());
}

void CableCutterFTUETooltipView::Present() {
    // Here the wave is checked at each decoded sequence, not once at creation.
    ShowOn(SentrovaEventsProvider::OnBombSequenceDecodedEvent().Where(waves::WavesProvider::IsBombTraining).AsUnit());
    HideOn(OnGrabbed().Merge(BombEndings()));
}

void BombHiddenContainerFTUETooltipView::Present() {
    // The area is filled after it is created.
    ShowOn(rx::NextFrame().Where([this] { return hasBomb() && waves::WavesProvider::IsBombTraining(); }));
    HideOn(onActivate);
}

void BombHiddenItemFTUETooltipView::Present() {
    // The check runs once, after the delay; an item that gets its bomb later than that stays
    // without a label.
    const Cue isTheLesson =
        rx::Timer(HiddenItemCheckDelay).Where([this] { return hasBomb() && waves::WavesProvider::IsBombTraining(); });
    ShowOn(After(isTheLesson, Nth(1, LuggageOpenings())));
    HideOn(OnGrabbed().Merge(Evaluations()));
}

void BingoFTUETooltipView::Present() {
    // Leaves the label hidden and subscribes to nothing once the tutorial has been completed.
    if (FTUEProvider::GetCheckFTUECompleted()->Execute(FtueType::Bingo)) return;

    tooltip->SetActive(true);
    // The flag is set at the grab itself, ahead of the delay, so a scan during the wait already
    // counts. Taking just the first grab keeps later ones from starting more timers.
    Nth(1, OnGrabbed()).Do([this] { bingoGrabbed_ = true; }).Delay(BingoLessonTime).Subscribe(*this, [this] {
        Complete();
    });
    onScan.Subscribe(
        *this, [this] { bingoGrabbed_ ? Complete() : Log::Warning("Scan being executed with bingo not grabbed"); });
}

// Can run twice: a scan 10 s after the grab completes the lesson, and the timer does so again at
// 30 s. That is harmless, as it hides the same label and stores the same flag.
void BingoFTUETooltipView::Complete() {
    tooltip->SetActive(false);
    FTUEProvider::GetCompleteFTUE()->Execute(FtueType::Bingo);
}

}  // namespace velmora::round
