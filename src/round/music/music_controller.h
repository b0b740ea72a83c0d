#pragma once

#include "engine/reactive/subject.h"

namespace velmora::round {

enum class MusicCommand { Game, Victory, Defeat, DefeatExplosion, BombMiniGame, Silence };

/// Relays the round's wishes to the scene's music. A command that nobody hears is lost.
class MusicController {
public:
    void StartGameMusic() const { commands_.OnNext(MusicCommand::Game); }
    void PlayVictoryMusic() const { commands_.OnNext(MusicCommand::Victory); }
    void PlayDefeatMusic() const { commands_.OnNext(MusicCommand::Defeat); }
    void PlayDefeatExplosionMusic() const { commands_.OnNext(MusicCommand::DefeatExplosion); }
    void StartBombMiniGameMusic() const { commands_.OnNext(MusicCommand::BombMiniGame); }
    void StopAllAudio() const { commands_.OnNext(MusicCommand::Silence); }

    Observable<MusicCommand> OnCommand() const { return commands_; }

private:
    Subject<MusicCommand> commands_;
};

}  // namespace velmora::round
