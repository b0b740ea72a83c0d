/*
 * Formats wave numbers, wave names and the time left for display.
 */
#include "waves/api/wave_data.h"

#include <fmt/format.h>

namespace velmora::waves {

// Pads to two digits: 7 becomes 07, while 123 stays whole.
std::string WaveData::GetNumberWithFormat() const { return fmt::format("{:02}", waveNumber); }

std::string WaveData::GetName() const { return IsFTUE() ? "TRAINING" : "FLIGHT AB" + GetNumberWithFormat(); }

std::string WaveTimeLeft::GetTimeWithFormat() const {
    const float time = GetTimeLeft().count();
    // Both casts cut off rather than round: 75.5 seconds give 75 and 50, shown as 01:15:50.
    const int seconds = static_cast<int>(time);
    const int hundredths = static_cast<int>((time - static_cast<float>(seconds)) * 100);
    return fmt::format("{:02}:{:02}:{:02}", seconds / 60, seconds % 60, hundredths);
}

}  // namespace velmora::waves
