/*
 * Animates the player's advance over the levels as coroutines. The slide view first sets each slot
 * from the notification, then awaits the fill of a completed level before that of the current one,
 * so the two never run together. A slot shows one of its three containers at a time. The unlock
 * slide stands apart: it picks a picture by wave id and holds it for its duration.
 */
#include "round/progression/progression_slides.h"

#include "engine/assets/assets.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/audio/sounds.h"

namespace velmora::round {
namespace {

/// How long progress within a level stays up to be read.
constexpr auto ReadingTime = 3s;

}  // namespace

void WaveProgressionSlotView::ShowOnly(const Ref<Object>& container) {
    for (const auto& each : {lockedContainer, fillContainer, completeContainer}) each->SetActive(each == container);
}

void WaveProgressionSlotView::ShowLocked(int number) {
    waveSlotText->SetText(std::to_string(number));
    ShowOnly(lockedContainer);
}

void WaveProgressionSlotView::ShowFillValuesWith(int value, int total) {
    currentText->SetText(fmt::format("{}/{}", value, total));
    fillImage->fillAmount = InverseLerp(0, float(total), float(value));
    ShowOnly(fillContainer);
}

Task<> WaveProgressionSlotView::ShowFill(int previousValue, int newValue, int neededAmount) {
    ShowFillValuesWith(previousValue, neededAmount);
    // From 2 to 5 of 10 the slot reads 2/10 at once, then 3, 4 and 5, each after a pause. If the
    // new value is not higher, there is no pause and no sound.
    for (int value = previousValue + 1; value <= newValue; ++value) {
        co_await rx::Timer(timeBetweenFills);
        ShowFillValuesWith(value, neededAmount);
        foundation::PlaySound("fx/score_tick");
    }
}

Task<> WaveProgressionSlideView::Show(WaveProgressionNotification notification) {
    const int count = int(slots.size());
    for (int level = 0; level < count; ++level) {
        level < notification.previousWave ? slots[level]->ShowCompleted() : slots[level]->ShowLocked(level + 1);
    }

    const bool levelGained = notification.WaveCompleted();
    if (levelGained && notification.previousWave < count) {
        const auto slot = slots.at(notification.previousWave);
        const int needed = notification.previousPassengersNeeded;
        co_await slot->ShowFill(notification.previousPassengers, needed, needed);
        co_await rx::Timer(secondsBetweenComplete);
        slot->ShowCompleted();
    }
    // After a gain the new slot starts from 0. With 8 of 10 before and 3 of 12 now, one slot runs
    // from 8 to 10 and completes, then the next runs from 0 to 3. Past the last slot there is
    // nothing to fill.
    if (notification.currentWave < count) {
        co_await slots.at(notification.currentWave)
            ->ShowFill(levelGained ? 0 : notification.previousPassengers, notification.currentPassengers,
                       notification.currentPassengersNeeded);
    }
    if (!levelGained) co_await rx::Timer(ReadingTime);
}

Task<> WaveUnlockedSlideView::Show(std::string waveId) {
    const auto icon = std::ranges::find(icons, waveId, &PassengerIconData::waveName);
    passengerIcon->texture = icon != icons.end() ? Assets::Find<Texture>(icon->passengerIcon) : nullptr;
    co_await rx::Timer(duration);
}

}  // namespace velmora::round
