/*
 * Plays the tutorial's lessons as streams: a lesson is shown when its stream is subscribed to and
 * taken away when that stream ends, so the steps are built by chaining, cutting short and merging
 * lessons. OnShow activates a screen and subscribes to what its step returns from PlayInstruction.
 * Beside the screens, a marker follows a projected world point, and the button for leaving the
 * tutorial is shown and hidden by wave events.
 */
#include "mobile/tutorial/mobile_tutorial_screens.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "multiplayer/lobby/load_scenes.h"
#include "round/api/tutorial.h"
#include "waves/api/waves_provider.h"

namespace velmora::mobile {
namespace {

constexpr auto LuggageOpeningTime = 1s;
constexpr auto FirstCongratulationTime = 8s;
constexpr auto SecondCongratulationTime = 5s;

}  // namespace

Observable<Unit> MobileScreenBase::Teach(Lesson lesson) {
    // The last call may come while the scene is being torn down.
    const auto setShown = [lesson](bool shown) {
        if (lesson.panel) lesson.panel->SetActive(shown);
        if (lesson.pointer) lesson.pointer->SetActive(shown);
        if (lesson.canvas) lesson.canvas->sortOrder = shown ? FrontOrder : 0;
    };
    // Finally stands before Take, so the first click both ends the stream and hides the lesson.
    // Nothing is shown at the call itself, which lets a later lesson be built ahead of its turn.
    return lesson.button->OnClick().DoOnSubscribe([=] { setShown(true); }).Finally([=] { setShown(false); }).Take(1);
}

void MobileScreenBase::OnShow() {
    SetActive(true);
    PlayInstruction().Subscribe(Showing());
}

void ScannerMarker::LateUpdate() {
    const auto camera = Camera::Main();
    if (!camera || !scanner3D) return;
    const Vec3 point = camera->WorldToScreenPoint(scanner3D->Position());
    // A point behind the camera may still project inside the screen, so its depth is tested as
    // well.
    const bool inView = point.z > 0 && glm::clamp(Vec2(point), Vec2(0), Screen::Size()) == Vec2(point);
    scannerUI->GetObject().SetActive(inView);
    if (inView) scannerUI->position = Vec2(point) / GetObject().GetInParents<ui::Canvas>()->ScaleFactor();
}

// Once the player has found the item, an instruction that is still up has nothing left to say.
Observable<Unit> MobileScreenFTUEStep1::PlayInstruction() {
    return Teach(instructions).TakeUntil(OnLessonLearned()).Merge(OnLessonLearned().SelectMany([this] {
        return Teach(itemGrabbedReaction);
    }));
}

Observable<Unit> MobileScreenFTUEStep2::PlayInstruction() {
    // Delay holds back the click but not the hiding, which is upstream of it: the first panel goes
    // at once, and the second comes a second later.
    const auto search =
        Teach(openLuggageInstructions).Delay(LuggageOpeningTime).Concat(Teach(inspectLuggageInstructions));
    return search.TakeUntil(OnLessonLearned()).Merge(OnLessonLearned().SelectMany([this] {
        return Teach(itemGrabbedReaction);
    }));
}

void MobileScreenFTUEStep5::OnHide() {
    PlayCongratulations().DoOnCompleted([this] { SetActive(false); }).Subscribe(*this);
}

Observable<Unit> MobileScreenFTUEStep5::PlayCongratulations() const {
    // Concat subscribes to the second part, and so starts its timer, only when the first is over.
    // Without a click the two last 8 + 5 = 13 seconds; a click cuts its own part short.
    return Teach(congratulationsStep1)
        .TakeUntil(rx::Timer(FirstCongratulationTime))
        .Concat(Teach(congratulationsStep2).TakeUntil(rx::Timer(SecondCongratulationTime)));
}

void SkipFTUEButton::Start() {
    using waves::WavesProvider;
    const auto showFor = [this](const waves::WaveData& wave) {
        button->GetObject().SetActive(wave.waveType == waves::WaveType::BaseMechanicsFTUE);
    };
    showFor(WavesProvider::GetWaveService()->GetCurrentWave());
    WavesProvider::OnSpawnNewWaveEvent().Subscribe(*this, [showFor](const auto& event) { showFor(event.waveData); });
    WavesProvider::OnFinishWaveEvent().Subscribe(*this, [this] { button->GetObject().SetActive(false); });

    button->OnClick().Subscribe(*this, [this] { confirmationPopup->SetActive(true); });
    confirmationButton->OnClick().Subscribe(*this, [] {
        round::FTUEProvider::GetCompleteFTUE()->Execute(round::FtueType::BasicMechanics);
        multiplayer::ReloadGameplay();
    });
}

}  // namespace velmora::mobile
