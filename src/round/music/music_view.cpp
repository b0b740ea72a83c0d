/*
 * Subscribes to the round's music commands at start and answers each by switching the scene's
 * pieces. A command from before Start is not replayed.
 */
#include "round/music/music_view.h"

#include "round/rules/game_rules_provider.h"

namespace velmora::round {

void MusicView::Start() {
    GameRulesProvider::MusicController()->OnCommand().Subscribe(*this, [this](MusicCommand command) { Obey(command); });
}

void MusicView::Obey(MusicCommand command) const {
    const std::pair<MusicCommand, Ref<foundation::ILocalizedAudio>> pieces[]{
        {MusicCommand::Game, gameMusicAudioResource},
        {MusicCommand::Victory, victoryMusicAudioResource},
        {MusicCommand::Defeat, defeatMusicAudioResource},
        {MusicCommand::DefeatExplosion, defeatExplosionMusicAudioResource},
        {MusicCommand::BombMiniGame, bombMiniGameMusic},
    };
    // One piece at a time: a wave may also end while the bomb's music plays.
    for (const auto& [cue, piece] : pieces) cue == command ? piece->Reproduce() : piece->Stop();
    // Silence matches no entry in the table, so the loop has already stopped all five pieces. The
    // ambient sound is not in the table and plays on under the other commands.
    if (command == MusicCommand::Silence) audioAmbientMusic->Stop();
}

}  // namespace velmora::round
