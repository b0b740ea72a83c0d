/*
 * Puts the machinery of single play under one "Round" object: the screen switcher, the boards, the
 * music, the announcer and the state controller. The switcher comes first because the flight and
 * result boards both take it as they are built, and the controller is added last and pointed at
 * it. MakePlaneFly and MakeDetentionDoorSwing stand apart: they add views and sounds to scenery
 * the caller already has.
 */
#include "scenes/round/round.h"

#include "engine/animation/animator.h"
#include "foundation/audio/sounds.h"
#include "round/environment/scenery_views.h"
#include "round/music/music_view.h"
#include "round/progression/progression_board.h"
#include "round/states/game_state_controller.h"
#include "scenes/round/page.h"

namespace velmora::scenes {
namespace {

using namespace round;
using foundation::AddSound;

}  // namespace

GameStateController& AddRound(Object& booth, Bombs bombs) {
    auto& root = booth.AddChild("Round");
    auto& screens = root.Add<ScreenView>();
    AddFlightBoard(root, screens);
    AddResultBoard(root, screens, bombs);

    // A second set of progression pages with a view of its own, not entered in the switcher. Its
    // canvas is as many units tall as the result board's, so the same layout fits both in height.
    auto& sideBoard = kit::WorldCanvas(root, "ProgressionBoard", layout::ProgressionBoard.spot.position,
                                       layout::ProgressionBoard.size, ResultBoardUnits.y);
    sideBoard.GetObject().Add<WavesProgressionSinglePlayerView>().board = AddProgressionPages(sideBoard);

    AddRoundMusic(root);
    AddAnnouncer(root);

    auto& controller = root.Add<GameStateController>();
    controller.screenView = screens;
    return controller;
}

void AddRoundMusic(Object& scene) {
    auto& music = scene.AddChild("Music");
    auto& view = music.Add<MusicView>();
    view.gameMusicAudioResource = AddSound(music, "music/game", {.playOnAwake = true});
    view.victoryMusicAudioResource = AddSound(music, "music/victory");
    view.defeatMusicAudioResource = AddSound(music, "music/defeat");
    view.defeatExplosionMusicAudioResource = AddSound(music, "music/defeat_explosion");
    view.bombMiniGameMusic = AddSound(music, "music/bomb");
    view.audioAmbientMusic = AddSound(music, "music/ambient", {.playOnAwake = true});
}

void AddAnnouncer(Object& scene) {
    auto& speakers = scene.AddChild("Announcer");
    auto& view = speakers.Add<AnnouncerView>();
    // One source serves all messages. It is created with the first line, and the table below gives
    // the clip for each message, so a new message needs an entry there.
    view.audioSource = foundation::AddSoundSource(speakers, "announcer/boarding_open");
    view.lines = {
        {AnnouncerMessage::BoardingOpen, SoundLibrary::Get("announcer/boarding_open")},
        {AnnouncerMessage::DudivizaAnnouncement, SoundLibrary::Get("announcer/security")},
        {AnnouncerMessage::FinalCall, SoundLibrary::Get("announcer/final_call")},
        {AnnouncerMessage::TimesUp, SoundLibrary::Get("announcer/times_up")},
        {AnnouncerMessage::GameOver, SoundLibrary::Get("announcer/game_over")},
        {AnnouncerMessage::MissionComplete, SoundLibrary::Get("announcer/victory")},
    };
}

void MakePlaneFly(Animator& plane) {
    auto& view = plane.GetObject().Add<PlaneView>();
    view.animator = plane;
    view.successfulAudioResource = AddSound(plane.GetObject(), "fx/plane_takeoff", {.positional = false});
    view.explosionAudioResource = AddSound(plane.GetObject(), "fx/plane_doomed", {.positional = false});
}

void MakeDetentionDoorSwing(Object& hinge, float openYaw) {
    auto& view = hinge.Add<DetentionRoomDoorView>();
    // The pose at the time of the call counts as closed, so the hinge must be in place and shut
    // beforehand. The angles are simply added: closed at a yaw of 90, an openYaw of -80 opens to
    // 10.
    view.closeRotation = EulerAngles(hinge.LocalRotation());
    view.openRotation = view.closeRotation + Vec3(0, openYaw, 0);
    view.openAudioResource = AddSound(hinge, "fx/door_open");
    view.closeAudioResource = AddSound(hinge, "fx/door_close");
}

}  // namespace velmora::scenes
