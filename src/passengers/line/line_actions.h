#pragma once

#include "engine/core/error.h"
#include "waves/api/wave_data.h"

// The bookkeeping of the line.
namespace velmora::passengers {

/// Resets the wave's counters and the waiting queue, and reports the round.
void BeginWave(const waves::WaveData& wave);
/// Calls the first who waits to the desk. False when nobody does.
bool TryAssignNewPassenger();
/// Enters the verdict on the inspected passenger into the wave's score, and announces it.
void RecordDecision(bool isAccepted);
/// Reports that a passenger could not be seen off, and ends the wave so that the game goes on.
void RestoreGameOnLeaveActionError(const Error& error);

}  // namespace velmora::passengers
