/*
 * Holds the keys on which the states and the boards must agree. They are compared as text with
 * each board's own name, so a changed value here must be changed on the boards too.
 */
#pragma once

namespace velmora::round {

/// The names by which the round's states turn boards on. Several boards may share one.
struct ScreenNames {
    static constexpr auto BeginShortly = "BeginShortly";
    static constexpr auto NowBoarding = "NowBoarding";
    static constexpr auto FinalCall = "FinalCall";
    static constexpr auto BoardingClose = "BoardingClose";
    static constexpr auto MissionCompleted = "MissionCompleted";
    // Serves two endings: the clock running out and a defeat by a rejected passenger.
    static constexpr auto TimesUp = "TimesUp";
    static constexpr auto PlaneExploded = "PlaneExploded";
    static constexpr auto WaveProgression = "WaveProgression";
    static constexpr auto DudivizaBreach = "DudivizaBreach";
    static constexpr auto MissFlight = "MissFlight";
    static constexpr auto Leaderboard = "Leaderboard";
    static constexpr auto NextFlight = "NextFlight";
    // For a run that ended in an explosion; the next name is for the other defeats.
    static constexpr auto ResetGame = "ResetGame";
    static constexpr auto ResetGameWithoutExplosion = "ResetGameWithoutExplosion";
    static constexpr auto BombAlert = "BombAlert";
    static constexpr auto FTUEStep1 = "FTUEStep1";
    static constexpr auto FTUEStep2 = "FTUEStep2";
    static constexpr auto FTUEStep3 = "FTUEStep3";
    static constexpr auto FTUEStep4 = "FTUEStep4";
    static constexpr auto FTUEStep5 = "FTUEStep5";
    static constexpr auto SentrovaFTUEStep1 = "SentrovaFTUEStep1";
    static constexpr auto SentrovaFTUEStep2 = "SentrovaFTUEStep2";
    static constexpr auto SentrovaFTUEStep3 = "SentrovaFTUEStep3";
};

}  // namespace velmora::round
