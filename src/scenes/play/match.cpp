#include "app_services/api/remote_config.h"
#include "commerce/avatars/avatar_replicas.h"
#include "commerce/wardrobes/replica_wearables.h"
#include "engine/audio/sound_library.h"
#include "engine/net/network_transform.h"
#include "engine/net/voice_chat.h"
#include "engine/physics/collider.h"
#include "engine/render/model.h"
#include "foundation/audio/sounds.h"
#include "foundation/layers.h"
#include "foundation/scene_service/scene_service.h"
#include "foundation/settings/application_settings.h"
#include "mobile/hands/body_pose.h"
#include "mobile/settings/confirmation_popup.h"
#include "mobile/widgets/scene_widgets.h"
#include "multiplayer/api/player_voice.h"
#include "multiplayer/api/replicas.h"
#include "multiplayer/boards/result_feedback.h"
#include "multiplayer/lobby/lobby_buttons.h"
#include "multiplayer/lobby/match_widgets.h"
#include "multiplayer/match/match_controller.h"
#include "multiplayer/match/match_sounds.h"
#include "multiplayer/match/seating.h"
#include "multiplayer/players/hands_replica.h"
#include "multiplayer/players/player_replica.h"
#include "multiplayer/players/replica_body.h"
#include "multiplayer/sabotage/highlightable.h"
#include "multiplayer/sabotage/sabotage_gun.h"
#include "multiplayer/session/matchmaking.h"
#include "multiplayer/voice/mute_console.h"
#include "multiplayer/voice/speaker_view.h"
#include "passengers/line/disconnect_view.h"
#include "scenes/booth/layout.h"
#include "scenes/hud/hud.h"
#include "scenes/hud/settings.h"
#include "scenes/items/effects.h"
#include "scenes/items/inspection.h"
#include "scenes/kit/kit.h"
#include "scenes/lobby/avatars.h"
#include "scenes/passengers/passengers.h"
#include "scenes/people/figure.h"
#include "scenes/places/match_hall.h"
#include "scenes/play/match_wardrobe.h"
#include "scenes/play/play.h"
#include "scenes/play/seat_replicas.h"
#include "scenes/player/player_rig.h"
#include "scenes/round/boards.h"
#include "scenes/round/round.h"
#include "scenes/shop/play_shop.h"
#include "waves/state/set_game_mode_on_awake.h"

namespace velmora::scenes {
namespace {

using namespace multiplayer;

constexpr auto PlayerReplica = "replicas/player";
constexpr Vec3 NameAboveHead{0, 2.05f, 0};
constexpr Vec3 HeadBeforeItsBody{0, 1.6f, 0};
/// Wide and tall enough for the longest nickname over two lines.
constexpr Vec2 NameBoard{1.6f, 0.32f};
constexpr float NameBoardUnits = 64;
constexpr Vec3 ResultAboveHead{0, 2.4f, 0};
constexpr Vec3 InFrontOfTheEyes{0, 0, 0.1f};
constexpr auto BlindTime = 5s;
constexpr Vec3 SabotageAreaCenter{0, 2, 4.5f};
constexpr Vec3 SabotageAreaSize{6.5f, 4, 11};
/// Beside the result board and over the way to the plane: in sight of the officer as his flight leaves, and of the
/// officers at the desks beside, past the booth's walls.
constexpr Vec3 OverTheGate{0.4f, 3, 9.5f};
/// Over the gate's plane, where the officers at every gate see it as the flights leave.
constexpr Vec3 OverThePlane{0, 5, 0};
constexpr int ConfettiBurst = 160;
constexpr float ConfettiRain = 60;
constexpr float RainPerSecond = 90;
constexpr float FireworkStarsPerSecond = 35;
/// Where an officer's hands rest, low before him over his desk.
constexpr Vec3 LeftHandRest{-0.24f, 0.98f, 0.3f}, RightHandRest{0.24f, 0.98f, 0.3f};
/// Where an officer holds up what he looks at, for the others, and where it then sits from his wrist.
constexpr Vec3 HeldUp{-0.12f, 1.22f, 0.36f}, InThePalm{0.02f, 0.02f, 0.1f};

/// The relay listens beside the REST service, on the port of the same number.
std::string RelayUrl() { return foundation::NimbelApplicationSettings::GetString("PLATFORM_SERVICES_API_URL"); }

/// Finds a session and keeps it; losing the relay leads back to the lobby.
net::NetworkRunner& AddSession(Object& scene) {
    auto& session = scene.AddChild("Session");
    auto& runner = session.Add<net::NetworkRunner>(RelayUrl());
    auto& joiner = session.Add<NetworkAutoJoiner>();
    joiner.networkRunner = runner;
    joiner.sceneName = foundation::scene_names::Multiplayer;
    session.Add<ServerDisconnection>();
    session.Add<ReportPlayerLeft>();
    auto& arrivals = session.Add<PlayerArrivalSounds>();
    arrivals.joinedAudio = foundation::AddSound(session, "fx/player_joined", {.positional = false});
    arrivals.leftAudio = foundation::AddSound(session, "fx/player_left", {.positional = false});
    auto& voice = session.Add<net::VoiceRecorder>();
    session.Add<RecorderEnablerComponent>().recorder = voice;
    return runner;
}

/// The match's one networked object: seats, phases, timers and tallies.
void AddMatch(Object& scene, const std::array<MatchSeat, SeatCount>& seats) {
    auto& match = scene.AddChild("Match");
    match.Add<net::NetworkObject>("Match");
    auto& round = match.Add<RoundState>();
    auto& controller = match.Add<MultiplayerMatchController>();
    controller.networkStates = {round};
    for (int slot = 0; slot < SeatCount; ++slot) controller.spawnPositions[slot] = seats[slot].booth;
}

/// Covers the hall until the player has a seat, with the way back to the lobby.
BackToLobbyButton& AddLoadingScreen(Object& scene) {
    auto& screen = kit::Screen(scene, "MatchLoading", kit::order::Popup);
    kit::Backdrop(screen);
    auto& column = kit::Column(kit::Panel(screen).At(ui::Center));
    kit::Spinner(column);
    kit::Label(column, "common.loading", kit::Title);
    auto& back = kit::Button(column, "common.back", "arrow_back").Named("Back to lobby");
    auto& leave = AddConfirmation(scene, "Leave match", "hud.leave", "hud.leave_text");
    auto& toLobby = back.GetObject().Add<BackToLobbyButton>();
    toLobby.button = back;
    toLobby.confirmationPopup = leave.GetObject();
    toLobby.confirm = *leave.acceptButton;
    toLobby.cancel = *leave.cancelButton;
    back.GetObject().Add<passengers::DisconnectFromServerView>().confirmButton = *leave.acceptButton;
    scene.Add<MultiplayerLoadingScreen>().loadingScreen = screen.GetObject();
    return toLobby;
}

/// One other player on the voice panel: his name, and the switches for his voice and for a report.
ObjectTemplate MuteConsoleRow() {
    return {"Voice row", [](Object& object) {
                auto& background = object.Add<ui::Image>(palette::NavyLight, 10);
                object.Add<ui::Layout>(ui::Layout::Kind::Row, 8).Padded(12, 4).Tall(56);
                auto& row = object.Add<MuteConsoleRowView>();
                row.background = background;
                row.nameText = kit::Name(object).Aligned(ui::Left).Growing();
                auto& voice = kit::Row(object, 8);
                row.muteAndUnmuteButtonContainer = voice.GetObject();
                row.muteButton = kit::Button(voice, "match.mute", "volume_off").Named("Mute");
                row.unmuteButton = kit::Button(voice, "match.unmute", "volume_up").Named("Unmute");
                row.reportButton = kit::Button(object, "match.report", "flag", kit::Dark).Named("Report");
                row.unReportButton = kit::Button(object, "match.unreport", "undo", kit::Dark).Named("Unreport");
            }};
}

/// The panel of voices behind a button in the corner: the others, to mute or report, and the player's own microphone.
MuteButtonView& AddMuteConsole(Object& scene, ui::Layout& corner) {
    auto& opener = kit::IconButton(corner, "record_voice_over").Named("Voices");
    const auto popup = kit::Popup(scene, "Voices panel", "match.voices", 640);
    auto& console = popup.root.SetActive(false).Add<MuteConsoleView>();
    console.muteConsoleRowViewPrefab = MuteConsoleRow();
    console.container = kit::Column(popup.panel, 6).GetObject();
    console.nobodyNote = kit::Label(popup.panel, "match.nobody", kit::Caption).GetObject();
    console.firstNormalColor = palette::NavyLight;
    console.secondNormalColor = palette::Slate;
    console.blockedColor = palette::NavyDark;
    console.initialInstances = SeatCount - 1;
    auto& everybody = kit::Row(popup.panel);
    console.muteMyself = kit::Button(everybody, "match.mute_me", "mic_off").Growing().Named("Mute me");
    console.unmuteMyself = kit::Button(everybody, "match.unmute_me", "mic").Growing().Named("Unmute me");
    console.muteAllButton = kit::Button(everybody, "match.mute_all", "volume_off").Growing().Named("Mute all");
    console.unmuteAllButton = kit::Button(everybody, "match.unmute_all", "volume_up").Growing().Named("Unmute all");
    console.unmuteMyself->GetObject().SetActive(false);
    console.unmuteAllButton->GetObject().SetActive(false);
    auto& close = kit::CloseButton(popup.panel).Named("Close voices");
    auto& toggle = opener.GetObject().Add<MuteButtonView>();
    toggle.button = opener;
    toggle.popUp = popup.root;
    toggle.meshRenderer = opener.GetObject().Get<ui::Image>();
    toggle.offButton = toggle.meshRenderer->color;
    toggle.openButton = palette::Sky;
    close.OnClick().Subscribe(console, [&toggle] { toggle.ForceHide(); });
    return toggle;
}

/// What each sabotage does to its victim: the blinding one covers his eyes with ink.
std::shared_ptr<const SabotageDefinitions> Sabotages() {
    static const auto definitions = std::make_shared<const SabotageDefinitions>(SabotageDefinitions{{{
        .type = SabotageType::Blind,
        .prefab = {"Ink",
                   [](Object& ink) {
                       ink.With(Model("things/ink_splat"));
                       foundation::AddSound(ink, "fx/sabotage_splat", {.playOnAwake = true});
                   }},
        .target = SabotageTarget::Head,
        .offset = InFrontOfTheEyes,
        .duration = BlindTime,
    }}});
    return definitions;
}

/// Where each seat can be shot at: its whole booth, which the others see from their desks past the side walls.
void AddSabotageArea(Object& booth, int slot) {
    auto& area = booth.AddChild("Sabotage area", SabotageAreaCenter).SetLayer(foundation::LayerConstants::SabotageArea);
    area.Add<BoxCollider>(SabotageAreaSize);
    area.Add<SabotageArea>().slot = slot;
}

/// His head and hands, which his own client moves after his rig, and the targets that his body follows on the
/// others' screens. They rest where a man at his desk has them until then.
void AddReplicaParts(Object& replica, NetworkPlayerReplica& player, commerce::PlayerAvatarView& body) {
    const auto part = [&](std::string name, ReplicaPart which, Vec3 rest) -> Object& {
        auto& piece = replica.AddChild(std::move(name), rest);
        piece.Add<net::NetworkTransform>();
        auto& follow = piece.Add<PlayerReplicaPart>(which);
        follow.SetEnabled(false);
        player.parts.emplace_back(follow);
        return piece.AddChild("Target");
    };
    body.headTarget = part("Replica head", ReplicaPart::Head, layout::Eye);
    body.leftArmTarget = part("Replica left hand", ReplicaPart::LeftHand, LeftHandRest);
    body.rightArmTarget = part("Replica right hand", ReplicaPart::RightHand, RightHandRest);
}

/// Where the others see the officer's head and hands: he looks where his camera looks, and his hands reach for what
/// they take. His fingers close as his own hand states say.
void AddReplicaReferences(const PlayerRig& rig) {
    auto& head = rig.root.AddChild("Head pose", layout::Eye);
    head.Add<mobile::HeadPose>().playerCamera = rig.camera.GetObject();
    head.Add<PlayerReplicaReference>(ReplicaPart::Head);
    const auto hand = [&](std::string name, ReplicaPart which, Vec3 rest, Hand& holder) -> mobile::HandPose& {
        auto& pose = rig.root.AddChild(std::move(name), rest);
        pose.Add<PlayerReplicaReference>(which);
        auto& follow = pose.Add<mobile::HandPose>();
        follow.hand = holder;
        return follow;
    };
    hand("Right hand pose", ReplicaPart::RightHand, RightHandRest, *rig.primaryHand.handInteractor);
    // The stamps and the wand are held where they work; what he takes to look at hangs before his lens, and the others
    // see it in his hand before his chest.
    auto& left = hand("Left hand pose", ReplicaPart::LeftHand, LeftHandRest, *rig.secondaryHand.handInteractor);
    left.holdPlace = rig.root.AddChild("Held up", HeldUp);
    rig.secondaryHand.handInteractor->shownAttachPoint = left.GetObject().AddChild("Held item", InThePalm);
}

/// A player as the others see him: his body at his seat, turning and reaching as he does, his name over it and his
/// voice from it.
void BuildPlayerReplica(Object& replica) {
    replica.Add<net::NetworkObject>();
    replica.Add<net::NetworkTransform>();
    replica.Add<NetworkHandsReplica>();
    auto& view = replica.AddChild("Avatar");
    replica.Add<HideSelfViewReplica>().view = view;
    // The body that he chose, dressed in what he wears.
    auto& body = view.Add<commerce::PlayerAvatarView>();
    body.avatars = AvatarCatalogue();
    view.Add<commerce::PlayerReplicaWearablesView>().playerAvatarView = body;
    replica.Add<commerce::WerewolfHowlMultiplayer>().audioResource = foundation::AddSound(replica, "fx/werewolf_howl");

    replica.Add<PlayerSabotageLauncher>();
    auto& sabotages = view.Add<PlayerAppliedSabotagesView>();
    sabotages.isReplica = true;
    sabotages.sabotages = Sabotages();
    sabotages.targets = {{SabotageTarget::Head, view.AddChild("Head", HeadBeforeItsBody)}};
    auto& outline = view.Add<Highlightable>();
    for (const Color color : SeatColors) outline.outlines.push_back({color, 5});
    auto& aim = view.Add<ReplicaBodyTargets>();
    aim.avatarView = body;
    aim.sabotages = sabotages;
    aim.outline = outline;

    // Read from the other desks, which see him from the side: it is turned as each reader's view is.
    auto& tag = kit::WorldCanvas(replica, "Name", NameAboveHead, NameBoard, NameBoardUnits);
    tag.GetObject().Add<mobile::BillboardElement>();
    auto& pill = kit::Pill(tag).At(ui::Center);
    auto& name = kit::Name(pill);
    auto& mutedIcon = kit::Icon(pill, "mic_off", 28).Named("Muted");
    mutedIcon.GetObject().SetActive(false);
    auto& level = kit::Icon(pill, "graphic_eq", 28).Named("Speaking");

    auto& speaker = replica.Add<NetworkPlayerSpeaker>();
    auto& mouth = replica.AddChild("Voice");
    auto& voice = mouth.Add<net::VoiceSpeaker>();
    voice.source = mouth.Add<AudioSource>();
    replica.Add<RestartVoiceNetworkObjectOnce>().voiceNetworkObject = voice;
    auto& speakerView = replica.Add<PlayerSpeakerView>();
    speakerView.mutedIcon = mutedIcon.GetObject();
    speakerView.speakerAnimator = level.GetObject().Add<Animator>("people/speaker");
    speakerView.background = pill.GetObject().Get<ui::Image>();
    speakerView.normalColor = palette::Navy;
    speakerView.blockedColor = palette::NavyDark;
    auto& player = replica.Add<NetworkPlayerReplica>();
    player.speaker = speaker;
    player.speakerView = speakerView;
    player.displayNameText = name;
    body.networkPlayerSpeaker = speaker;
    AddReplicaParts(replica, player, body);

    // The verdict on his flight, over his head once the flights have left, for the others: he has his own boards.
    auto& verdict = kit::WorldCanvas(replica, "Result", ResultAboveHead, NameBoard, NameBoardUnits);
    verdict.GetObject().Add<mobile::BillboardElement>();
    replica.Add<DestroyIfHasStateAuthority>().target = verdict.GetObject();
    auto& result = verdict.GetObject().Add<MultiplayerResultText>();
    result.resultText = kit::Text(verdict, {}, kit::Title).At(ui::Center).OneLine();
    result.successColor = palette::Green;
    result.failColor = palette::Red;
    result.replica = player;
}

/// Fireworks over the plane of a gate that won the round, for all to see, and confetti at the gate; a rain cloud over
/// the one that came last.
void AddResultEffects(Object& booth, const Object& plane, int slot) {
    auto& effects = booth.AddChild("Result effects", OverTheGate);
    auto& vfx = effects.Add<MultiplayerResultVFX>();
    vfx.gate = slot;

    auto& victory = effects.AddChild("Victory").SetActive(false);
    ParticleSettings confetti = Confetti(ConfettiBurst);
    confetti.rate = ConfettiRain;
    confetti.loops = true;
    confetti.radius = 1.2f;
    victory.Add<ParticleSystem>(confetti);
    foundation::AddSound(victory, "fx/confetti", {.playOnAwake = true});
    auto& fireworks = victory.AddChild("Fireworks");
    fireworks.SetPose({plane.Position() + OverThePlane, Euler({-90, 0, 0})});
    fireworks.Add<ParticleSystem>(
        ParticleSettings{.rate = FireworkStarsPerSecond,
                         .loops = true,
                         .radius = 0.5f,
                         .spread = 22,
                         .speed = {8, 11},
                         .lifetime = {1.8f, 2.4f},
                         .gravity = 5,
                         .drag = 0.6f,
                         .spin = {-300, 300},
                         .shape = SpriteShape::Star,
                         .size = {0.6f, 0.9f},
                         .endSize = 0.5f,
                         .colors = {palette::Yellow, palette::Sky, palette::Red, palette::Green},
                         .fade = 0.3f});
    vfx.victoryFeedback = victory;

    auto& negative = effects.AddChild("Rain cloud").SetActive(false);
    negative.AddChild("Cloud").With(Model("things/rain_cloud"));
    auto& rain = negative.AddChild("Rain", {0, -0.1f, 0}, Euler({90, 0, 0}));
    rain.Add<ParticleSystem>(ParticleSettings{.rate = RainPerSecond,
                                              .loops = true,
                                              .radius = 0.55f,
                                              .spread = 4,
                                              .speed = {2.5f, 3.2f},
                                              .lifetime = {0.75f, 0.95f},
                                              .gravity = 3,
                                              .size = {0.018f, 0.026f},
                                              .streak = 0.05f,
                                              .colors = {palette::Sky},
                                              .fade = 0.2f});
    vfx.negativeFeedback = negative;
}

/// What each gate shows of its round beyond its boards: the plane that leaves or blows up, the effect over the booth,
/// and the progression board.
void AddGateFeedback(Object& scene, const MatchSeat& seat, int slot) {
    auto& plane = scene.AddChild(fmt::format("Plane result {}", slot));
    auto& result = plane.Add<MultiplayerPlaneResult>();
    result.animator = seat.plane;
    result.gate = slot;
    result.successAudioSource = foundation::AddSound(plane, "fx/plane_takeoff");
    result.failureAudioSource = foundation::AddSound(plane, "fx/plane_explosion");
    AddResultEffects(*seat.booth, seat.plane->GetObject(), slot);

    auto& board = kit::WorldCanvas(*seat.booth, "ProgressionBoard", layout::ProgressionBoard.spot.position,
                                   layout::ProgressionBoard.size, ResultBoardUnits.y);
    auto& progression = board.GetObject().Add<WavesProgressionMultiplayerView>();
    progression.slot = slot;
    progression.board = AddProgressionPages(board);
}

/// The clock's warnings near a round's end, and the voice that explains the match.
void AddMatchSounds(Object& scene) {
    auto& sounds = scene.AddChild("Match sounds");
    auto& music = sounds.Add<MultiplayerMusicView>();
    music.countdownAudioResource = foundation::AddSound(sounds, "fx/match_countdown");
    music.aboutToFinishAudioResource = foundation::AddSound(sounds, "fx/match_about_to_finish");
    auto& tutorial = sounds.Add<MultiplayerAudioTutorialView>();
    tutorial.audioSource = foundation::AddSoundSource(sounds, {.positional = false});
    tutorial.welcomeTutorialClip = SoundLibrary::Clip("tutorial/match_welcome");
    tutorial.endRoundTutorialClip = SoundLibrary::Clip("tutorial/match_round_over");
    AddRoundMusic(scene);
}

}  // namespace

void RegisterMatchReplicas() {
    Assets::RegisterTemplate(PlayerReplica, BuildPlayerReplica);
    RegisterSeatReplicas();
}

void BuildMultiplayer(Object& scene) {
    scene.AddChild("GameMode").Add<waves::SetGameModeOnAwake>().gameMode = waves::GameMode::Multiplayer;
    const auto seats = AddMatchHall(scene);
    AddSession(scene);
    AddMatch(scene, seats);

    const auto rig = AddPlayerRig(scene, seats[0].booth->Position());
    // Every gate is fitted alike; only the seated player's comes to life.
    for (int slot = 0; slot < SeatCount; ++slot) {
        Object& booth = *seats[slot].booth;
        AddPassengers(booth, {.slot = slot, .isMatch = true});
        AddInspection(booth, rig.root, slot);
        AddGateBoards(booth, slot);
        AddSabotageArea(booth, slot);
        AddGateFeedback(scene, seats[slot], slot);
    }

    for (int slot = 0; slot < SeatCount; ++slot) AddSeatReplicas(scene, *seats[slot].booth, slot, rig);
    auto& seat = rig.root.Add<RepositionOnConfirmPosition>();
    seat.prefab = PlayerReplica;
    auto& blinded = rig.root.Add<PlayerAppliedSabotagesView>();
    blinded.sabotages = Sabotages();
    blinded.targets = {{SabotageTarget::Head, rig.camera.GetObject()}};
    AddAvatarHands(rig);
    AddReplicaReferences(rig);
    auto& corner = AddHud(scene, rig, SettingsPlace::Match).corner;
    auto& voices = AddMuteConsole(scene, corner);
    AddMatchWardrobe(scene, rig, corner, seat);
    AddMatchSounds(scene);
    // It opens on a round's results and closes as the next round starts.
    AddInGameShop(scene);
    auto& popups = scene.Add<BackAndMuteButtonSwitch>();
    popups.backToLobbyButton = AddLoadingScreen(scene);
    popups.muteButton = voices;
}

}  // namespace velmora::scenes
