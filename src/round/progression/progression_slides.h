#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "round/progression/progression_service.h"

namespace velmora::ui {
class Image;
class Text;
}  // namespace velmora::ui

namespace velmora::round {

/// One level on the progression board: locked, filling or complete.
class WaveProgressionSlotView final : public Component {
public:
    Ref<Object> lockedContainer;
    Ref<ui::Text> waveSlotText;
    Ref<Object> fillContainer;
    Ref<ui::Image> fillImage;
    Ref<ui::Text> currentText;
    Ref<Object> completeContainer;
    Seconds timeBetweenFills = 1s;

    void ShowCompleted() { ShowOnly(completeContainer); }
    void ShowLocked(int number);
    void ShowFillValuesWith(int value, int total);
    /// Shows the first value, then adds one passenger at a time.
    Task<> ShowFill(int previousValue, int newValue, int neededAmount);

private:
    void ShowOnly(const Ref<Object>& container);
};

/// The row of levels.
class WaveProgressionSlideView final : public Component {
public:
    /// Slot i shows level i.
    std::vector<Ref<WaveProgressionSlotView>> slots;
    Seconds secondsBetweenComplete = 1s;

    Task<> Show(WaveProgressionNotification notification);
};

struct PassengerIconData {
    std::string waveName;
    /// The key of a texture.
    std::string passengerIcon;
};

/// Presents a newly unlocked group. One without an icon goes without a picture.
class WaveUnlockedSlideView final : public Component {
public:
    std::vector<PassengerIconData> icons;
    Ref<ui::Image> passengerIcon;
    Seconds duration = 3s;

    Task<> Show(std::string waveId);
};

}  // namespace velmora::round
