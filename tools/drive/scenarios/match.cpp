#include <spawn.h>
#include <sys/wait.h>
#include <fstream>
#include <regex>

#include "app_services/api/translate.h"
#include "commerce/api/skins.h"
#include "commerce/shop/in_game_shop.h"
#include "drive/lossy_link.h"
#include "drive/officer.h"
#include "drive/scenarios/match_avatars.h"
#include "drive/scenarios/match_items.h"
#include "drive/scenarios/match_netextras.h"
#include "drive/scenarios/match_passengers.h"
#include "drive/scenarios/match_sabotage.h"
#include "drive/steps.h"
#include "engine/audio/microphone.h"
#include "engine/audio/sound_library.h"
#include "engine/core/files.h"
#include "engine/net/network_runner.h"
#include "engine/net/voice_chat.h"
#include "foundation/layers.h"
#include "foundation/scene_service/scene_service.h"
#include "items/api/luggage.h"
#include "items/api/passenger_item.h"
#include "mobile/api/mobile_state.h"
#include "mobile/hands/secondary_interactor.h"
#include "multiplayer/api/match_provider.h"
#include "multiplayer/boards/result_feedback.h"
#include "multiplayer/match/match_controller.h"
#include "multiplayer/players/player_replica.h"
#include "multiplayer/sabotage/sabotage_gun.h"
#include "multiplayer/voice/mute_console.h"
#include "server/served_content.h"
#include "server/server.h"
#include "waves/api/wave_services.h"
#include "waves/api/waves_provider.h"

extern char** environ;

namespace velmora::drive {
namespace {

namespace fs = std::filesystem;
using multiplayer::MultiplayerMatchProvider;
using multiplayer::MultiplayerMatchState;

/// A match as short as it can be and still be played: a few seconds between rounds and a round of a few passengers,
/// long enough for an officer whose passenger brings a sabotage gun late to search him, aim and fire.
constexpr std::pair<const char*, int> ShortMatch[]{
    {"multiplayer_timer_to_start_round", 4},
    {"multiplayer_timer_total_round", 32},
    {"multiplayer_timer_gate_closed", 2},
};
constexpr int RoundsToMeetAPassenger = 3;
/// How long a guest who has fired holds the gun up before he goes on.
constexpr auto HoldingUpTheGun = 3s;
constexpr auto ProgressFile = "match-progress.txt";
constexpr auto StopFile = "match-stop";
constexpr auto Seated = "seated";
constexpr auto Blinded = "blinded";
constexpr auto Shot = "shot";
/// Told by a guest whom the relay lost: the game sends him back to the lobby, and he chooses the match again.
constexpr auto SentToLobby = "sent to the lobby";
constexpr auto LongestStart = 90s;
/// The seeds of the guest who comes first and so has authority, of the one who speaks, and of the one who comes late.
constexpr int Authority = 2, Talker = 3, Newcomer = 4;
/// The seed of a guest who chooses the bomb squad's match.
constexpr int BombSquad = 5;
constexpr auto PlainMatchButton = "Match", BombSquadMatchButton = "Bomb squad match";
/// The terrorists in every line of a bomb squad's match.
constexpr int BombersInAWave = 6;
constexpr auto Bombers = "bombers";
/// The phases go by the session's clock, which every peer reads to within the line's unevenness and a frame.
constexpr Seconds LongestLateness = 1500ms;
using WallClock = std::chrono::steady_clock;
/// What a player may send without his voice.
constexpr double MostBytesPerSecond = 30 << 10;

MultiplayerMatchState Phase() { return MultiplayerMatchProvider::CurrentMultiplayerState().Value().stateName; }
int LocalSeat() { return MultiplayerMatchProvider::GetMatchStateInformation().Value().localPlayerSlot; }

/// What every peer must agree on at the end of a round: who sits where, and with how many points.
std::string Result() {
    const auto match = MultiplayerMatchProvider::GetMatchStateInformation().Value();
    std::string line = "result";
    for (int seat = 0; seat < multiplayer::SeatCount; ++seat) {
        line += fmt::format(" {}={}", match.players[seat].empty() ? "-" : match.players[seat],
                            match.passengersTypeProcessed[seat].CalculateTotalPoints());
    }
    return line;
}

std::vector<std::string> ReadLines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

void Tell(const Driver& driver, std::string_view line) {
    std::ofstream(driver.Options().game.dataDirectory / ProgressFile, std::ios::app) << line << std::endl;
}

/// The relay's and the REST service's server, with the short match.
std::unique_ptr<server::Server> StartServer(const fs::path& directory) {
    auto content = std::make_shared<server::ServedContent>(server::ServedContent::Load());
    for (const auto& [key, seconds] : ShortMatch) {
        const std::regex value(fmt::format("\"{}\"\\s*:\\s*[0-9]+", key));
        content->remoteValues =
            std::regex_replace(content->remoteValues, value, fmt::format("\"{}\": {}", key, seconds));
    }
    return std::make_unique<server::Server>(server::ServerOptions{.dataDirectory = directory, .content = content});
}

/// Another game process that plays the match by itself, as the hidden scenario "match-guest".
class Guest {
public:
    Guest(const Driver& host, std::string url, int seed)
        : directory_(host.Options().game.dataDirectory / fmt::format("guest-{}", seed)) {
        fs::create_directories(directory_);
        std::vector<std::string> arguments{"vantrel-drive",      "match-guest",  "--no-render",
                                           "--server",           std::move(url), "--seed",
                                           std::to_string(seed), "--data-dir",   directory_.string()};
        // What the others see is drawn too, beside the host's shots and at his size.
        if (const auto& shots = host.Options().shots; !shots.empty()) {
            const auto own = shots / fmt::format("{}-guest-{}", host.ShotPrefix(), seed);
            fs::create_directories(own);
            const auto& window = host.Options().window;
            for (std::string argument : {std::string("--shots"), own.string(), std::string("--size"),
                                         fmt::format("{}x{}", window.width, window.height)})
                arguments.push_back(std::move(argument));
        }
        // Named after the host's nickname, if he was given one.
        if (!host.Options().nickname.empty()) arguments.insert(arguments.end(), {"--nickname", NicknameOf(host, seed)});
        std::vector<char*> argv;
        for (auto& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, "/proc/self/exe", nullptr, nullptr, argv.data(), environ) != 0)
            throw ScenarioFailure("Could not start another game");
    }
    ~Guest() {
        if (pid_ == 0) return;
        Stop();
        for (int waited = 0; waited < 200 && !HasEnded(); ++waited) std::this_thread::sleep_for(50ms);
        Kill();
    }

    int TimesSaid(std::string_view line) const {
        return int(std::ranges::count(ReadLines(directory_ / ProgressFile), line));
    }
    bool Says(std::string_view line) const { return TimesSaid(line) > 0; }
    /// The last result he told, or what became of him.
    std::string LastResult() const {
        const auto lines = ReadLines(directory_ / ProgressFile);
        const auto last = std::ranges::find_if(lines.rbegin(), lines.rend(), [](const std::string& line) {
            return line.starts_with("result") || line == SentToLobby;
        });
        return last == lines.rend() ? "nothing" : *last;
    }
    bool IsSeated() const { return Says(Seated); }
    void Stop() const { std::ofstream(directory_ / StopFile) << "stop\n"; }
    /// At once, as when the game crashes or the machine loses power.
    void Kill() {
        if (pid_ == 0) return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }

private:
    bool HasEnded() {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) != pid_) return false;
        pid_ = 0;
        return true;
    }

    fs::path directory_;
    pid_t pid_ = 0;
};

constexpr auto ShopOpen = "shop open", ShopClosed = "shop closed";
/// The in-game shop's panel has sprung up by then, and shrunk away.
constexpr auto ShopTween = 800ms;

/// Whether the in-game shop stands open, with something to get in it.
bool IsShopOpen(Driver& driver) {
    const auto shop = Scenes::FindComponent<commerce::InGameShopView>();
    if (!shop || !shop->content->IsActive() || !driver.Shows(app_services::Translate("shop.between_flights")))
        return false;
    const auto targets = driver.Targets();
    return std::ranges::any_of(targets, [&](const Target& target) {
        return target.object->Name().starts_with("Buy ") && target.object->GetInParents<commerce::InGameShopView>();
    });
}

/// The round may end while a passenger is still at the desk, and then he is gone before he has left.
void Judge(Officer& officer) {
    // Whoever was at the desk may have gone while the sabotage was shot.
    if (!officer.AtDesk()) return;
    try {
        officer.Judge(Officer::Care::Quick);
    } catch (const GameLoggedException&) {
        throw;
    } catch (const ScenarioFailure&) {
        if (Phase() == MultiplayerMatchState::Round) throw;
    }
}

/// From the open panel of modes.
void StartMatch(Driver& driver, std::string_view button) {
    driver.Tap(button);
    driver.WaitForScene(foundation::scene_names::Multiplayer);
    driver.WaitFor("a seat", [] { return multiplayer::IsSeat(LocalSeat()); }, LongestStart);
}

void EnterMatch(Driver& driver, std::string_view button = PlainMatchButton) {
    driver.Tap("Modes");
    StartMatch(driver, button);
}

bool IsInLobby() { return bool(Scenes::Find(foundation::scene_names::LobbyV2)); }

/// A player whose line to the relay fails is sent back to the lobby. As a player would, he chooses the match again.
void RejoinFromLobby(Driver& driver, std::string_view button) {
    fmt::print("{} was sent back to the lobby\n", Nickname(driver));
    driver.Shot("sent_to_lobby");
    DeclineOffer(driver);
    EnterMatch(driver, button);
}

/// Until the match reaches the phase, within the limit each time, back from the lobby whenever the game sends him
/// there.
void AwaitPhase(Driver& driver, std::string_view what, MultiplayerMatchState phase, Seconds limit,
                std::string_view button = PlainMatchButton) {
    while (true) {
        if (!driver.WaitWhile([&] { return !IsInLobby() && Phase() != phase; }, limit))
            throw ScenarioFailure(fmt::format("Waited in vain for {}: the match stood at {}", what, EnumName(Phase())));
        if (!IsInLobby()) return;
        RejoinFromLobby(driver, button);
    }
}

/// The replica of another player, by his name.
Ref<multiplayer::NetworkPlayerReplica> ReplicaOf(std::string_view name) {
    for (const auto& replica : Scenes::FindComponents<multiplayer::NetworkPlayerReplica>()) {
        if (!replica->HasStateAuthority() && replica->ShownName() == name) return replica;
    }
    return nullptr;
}

int FramesHeardFrom(std::string_view name) {
    const auto replica = ReplicaOf(name);
    const auto speaker = replica ? replica->GetObject().GetInChildren<net::VoiceSpeaker>() : nullptr;
    return speaker ? speaker->FramesHeard() : 0;
}

/// Hears the other player, then mutes him on the voice panel.
void Mute(Driver& driver, const std::string& name) {
    driver.WaitFor(fmt::format("{}'s voice", name), [&] { return FramesHeardFrom(name) > 0; }, 20s);
    driver.Tap("Voices");
    Ref<multiplayer::MuteConsoleRowView> row;
    driver.WaitFor(
        fmt::format("{} on the voice panel", name),
        [&] {
            for (const auto& each : Scenes::FindComponents<multiplayer::MuteConsoleRowView>()) {
                if (each->ShownName() == name) row = each;
            }
            return bool(row);
        },
        10s);
    driver.Wait(500ms);
    driver.Shot("voices");
    const auto targets = driver.Targets();
    const auto mute = std::ranges::find_if(
        targets, [&](const Target& target) { return target.object == Ref(row->muteButton->GetObject()); });
    driver.Expect(mute != targets.end(), fmt::format("a button to mute {}", name));
    driver.Tap(mute->position);
    driver.Wait(500ms);
    const int heard = FramesHeardFrom(name);
    driver.Wait(1s);
    driver.Expect(FramesHeardFrom(name) == heard, fmt::format("{} to be silent once muted", name));
    driver.Expect(row->unmuteButton->GetObject().IsActive(), "the row to offer to unmute him");
    driver.Tap("Close voices");
}

/// How many of the gate's wave carry a bomb.
int BombersAtThisGate() {
    const auto wave = waves::WavesProvider::GetWaveService()->GetCurrentWave();
    return int(std::ranges::count_if(wave.passengersData, [](const waves::PassengerPtr& passenger) {
        return passenger->HasItemCategory(items::PassengerItemCategory::Bomb);
    }));
}

/// Seconds left in the phase, by the match's own clock.
Seconds SecondsLeft() {
    const auto match = Scenes::FindComponent<multiplayer::MultiplayerMatchController>();
    return match->CurrentTimer.Get().RemainingTime(match->Runner()).value_or(0s);
}

int SeatOf(const std::string& name) {
    const auto players = MultiplayerMatchProvider::GetMatchStateInformation().Value().players;
    const auto found = std::ranges::find(players, name);
    return found == players.end() ? multiplayer::NoSeat : int(found - players.begin());
}

Ref<multiplayer::SabotageGun> HeldGun() { return HeldSabotageGun(); }

/// Takes the sabotage gun out of the passenger's suitcase or pockets, looks about until its line ends at another gate,
/// and fires. Returns the seat shot at.
int TryToShootSabotage(Driver& driver, Officer& officer) {
    const auto passenger = officer.AtDesk();
    if (!passenger || !passenger->HasItemCategory(items::PassengerItemCategory::Sabotage)) return multiplayer::NoSeat;
    fmt::print("Officer{} meets a passenger with a sabotage gun\n", driver.Options().seed);
    const bool inSuitcase = PacksASabotageGun(*passenger);
    if (inSuitcase) {
        // The suitcase comes out of the tunnel and opens before the gun can be seen.
        bool isOpen = false;
        CompositeDisposable watching;
        items::LuggageInspectionEventsProvider::OnLuggageOpenedEvent().Subscribe(watching, [&] { isOpen = true; });
        officer.LookAt(mobile::CameraNodes::Luggage);
        driver.WaitWhile([&] { return !isOpen; }, 12s);
        driver.Wait(1500ms);
    } else {
        officer.SweepPockets();
    }
    if (!HeldGun()) {
        const auto targets = driver.Targets();
        const auto gun = std::ranges::find_if(targets, [](const Target& target) {
            const auto item = target.object->Get<items::IPassengerItem>();
            return item && item->GetItemName() == "sabotage_gun";
        });
        if (gun == targets.end()) {
            fmt::print("Officer{} cannot reach the sabotage gun {}: {}\n", driver.Options().seed,
                       inSuitcase ? "in the suitcase" : "from the pockets", WhereSabotageGunsLie(driver));
            return multiplayer::NoSeat;
        }
        officer.PutDown();
        driver.Tap(gun->position);
    }
    if (!driver.WaitWhile([] { return !HeldGun(); }, 5s)) {
        const auto held = Scenes::FindComponent<mobile::MobileSecondaryInteractor>()->GrabbedObject();
        fmt::print("Officer{} could not pick the sabotage gun up, holding {}: {}\n", driver.Options().seed,
                   held ? held->GetObject().Name() : "nothing", WhereSabotageGunsLie(driver));
        return multiplayer::NoSeat;
    }
    officer.LookAt(mobile::CameraNodes::Passenger);
    const int seat = AimSabotageGun(driver);
    const auto held = HeldGun();
    if (seat == multiplayer::NoSeat) {
        fmt::print("Officer{} cannot aim at another gate: {}\n", driver.Options().seed,
                   held ? fmt::format("the line ends at {} {} {}", held->end->Position().x, held->end->Position().y,
                                      held->end->Position().z)
                        : "no gun");
        return seat;
    }
    driver.Shot("aim");
    driver.Tap("common.use");
    driver.Wait(500ms);
    return seat;
}

/// The gun is a chance and no duty: what goes wrong on the way is told, and the round goes on.
int ShootSabotage(Driver& driver, Officer& officer) {
    try {
        return TryToShootSabotage(driver, officer);
    } catch (const GameLoggedException&) {
        throw;
    } catch (const ScenarioFailure& failure) {
        fmt::print("Officer{} gave up on the sabotage gun: {}\n", driver.Options().seed, failure.what());
        return multiplayer::NoSeat;
    }
}

/// Judging a passenger, his pockets, his suitcase and his face, takes up to 15 s on a busy machine, and once the gate
/// has closed the round's results are up for a few seconds: one who reaches the desk with less than this left in the
/// round is left to it.
constexpr Seconds LatestToJudge = 10s;
/// Longer than a whole round with its pages between, with the timers above.
constexpr Seconds ResultsComeBack = 60s;

/// Judges everybody who reaches the desk until the round is over, minding `meanwhile` between touches. Returns how
/// many.
int PlayRound(
    Driver& driver, Officer& officer, const std::function<void()>& meanwhile = [] {},
    const std::function<void()>& beforeJudging = [] {}) {
    int judged = 0;
    while (Phase() == MultiplayerMatchState::Round) {
        driver.WaitWhile(
            [&] {
                meanwhile();
                return !officer.AtDesk() && Phase() == MultiplayerMatchState::Round;
            },
            30s);
        if (!officer.AtDesk() || Phase() != MultiplayerMatchState::Round) continue;
        // One who reaches the desk as the round ends is left to it: judging him would outlast the round's results.
        if (SecondsLeft() < LatestToJudge) {
            driver.WaitWhile(
                [&] {
                    meanwhile();
                    return Phase() == MultiplayerMatchState::Round;
                },
                LatestToJudge);
            continue;
        }
        if (judged++ == 0) driver.Shot("desk");
        beforeJudging();
        Judge(officer);
    }
    return judged;
}

std::string AwaitResult(Driver& driver, std::string_view button = PlainMatchButton) {
    // A passenger judged as the round ended may keep this officer busy past the scoring page, to the ranking page,
    // which shows the same result, or on a slow machine past both, to the next round's.
    const auto shown = [] {
        return Phase() == MultiplayerMatchState::Results || Phase() == MultiplayerMatchState::FlightResults;
    };
    while (true) {
        driver.WaitFor("the results", [&] { return IsInLobby() || shown(); }, ResultsComeBack);
        if (!IsInLobby()) break;
        RejoinFromLobby(driver, button);
    }
    driver.Wait(500ms);
    driver.Shot("results");
    const std::string result = Result();
    fmt::print("{}\n", result);
    return result;
}

/// The boards show the round's result from its scoring page until the next round begins.
bool ShowsResults() {
    if (IsInLobby()) return false;
    const auto phase = Phase();
    return phase == MultiplayerMatchState::Results || phase == MultiplayerMatchState::FlightResults ||
           phase == MultiplayerMatchState::Waiting;
}

bool ArePointsBooked() {
    const auto tallies = MultiplayerMatchProvider::GetMatchStateInformation().Value().passengersTypeProcessed;
    return std::ranges::any_of(tallies, [](const auto& tally) { return tally.CalculateTotalPoints() > 0; });
}

/// Plays the round, and returns whether its results show points booked by the time the next round begins.
bool AwaitPoints(Driver& driver, Officer& officer, std::string_view button = PlainMatchButton) {
    PlayRound(driver, officer);
    AwaitResult(driver, button);
    return driver.WaitWhile([] { return ShowsResults() && !ArePointsBooked(); }, ResultsComeBack) && ArePointsBooked();
}

using Guests = std::map<std::string, const Guest*>;

/// Until each guest sees the result that this player sees, points that came late over the line included. A guest
/// whom the relay lost has no seat in it: he was sent back to the lobby, as the game does on a lost line.
void ExpectGuestsToSeeTheResult(Driver& driver, const Guests& guests, std::string_view what) {
    std::string result;
    const bool seen = driver.WaitWhile(
        [&] {
            result = Result();
            return ShowsResults() && !std::ranges::all_of(guests, [&](const auto& guest) {
                       const auto& [name, who] = guest;
                       return SeatOf(name) == multiplayer::NoSeat ? who->Says(SentToLobby) : who->Says(result);
                   });
        },
        ResultsComeBack);
    if (!seen || !ShowsResults()) {
        std::string told;
        for (const auto& [name, who] : guests) told += fmt::format("; {} told {}", name, who->LastResult());
        throw ScenarioFailure(fmt::format("Waited in vain for {}: {}{}", what, result, told));
    }
    for (const auto& [name, who] : guests) {
        if (SeatOf(name) == multiplayer::NoSeat) fmt::print("{} was sent back to the lobby\n", name);
    }
}

/// As the flights leave, this officer turns from his desk to the winning gate, and sees its effect over it.
void ShotOfTheWinnersEffect(Driver& driver) {
    // The next round's, if a slow machine kept him past this one's.
    driver.WaitFor("the flights", [] { return Phase() == MultiplayerMatchState::FlightResults; }, ResultsComeBack);
    Ref<multiplayer::MultiplayerResultVFX> winner;
    driver.WaitFor(
        "a winner's effect over a gate",
        [&] {
            for (const auto& effect : Scenes::FindComponents<multiplayer::MultiplayerResultVFX>()) {
                // Another's gate if it won, for the view across to it.
                if (effect->victoryFeedback->IsActive() && (!winner || effect->gate != LocalSeat())) winner = effect;
            }
            return bool(winner);
        },
        5s);
    driver.Wait(800ms);
    auto& eye = Camera::Main()->GetObject();
    const Pose before = eye.GetPose();
    eye.SetRotation(LookRotation(winner->victoryFeedback->Position() - eye.Position()));
    driver.Shot(winner->gate == LocalSeat() ? "winner_effect_here" : "winner_effect_next_gate");
    eye.SetPose(before);
}

/// Judges whoever comes to the desk during rounds, and reports the result of each round, until told to stop.
const Scenario MatchGuest("match-guest", [](Driver& driver) {
    driver.KeepRealTime(true);
    // One of the guests talks all the time.
    if (driver.Options().seed == Talker)
        net::VoiceRecorder::SetInput(
            [] { return OpenMicrophone(SoundLibrary::Clip(SoundLibrary::Keys("announcer/").front())); });
    ReachLobby(driver);
    const int seed = driver.Options().seed;
    DressForMatch(driver, seed == Talker ? MatchLook::Werewolf : seed == Authority ? MatchLook::Cap : MatchLook::AsIs);
    // Before the match, so that he hears of the first passenger who reaches his desk.
    Officer officer(driver);
    // The match's authority is seated before the first round's line is drawn, and between the others: his first
    // passenger brings a sabotage gun, for a shot that the host sees land.
    CompositeDisposable sabotages;
    if (seed == Authority) PutASabotageGunFirstInLine(driver, sabotages);
    const auto button = seed == BombSquad ? BombSquadMatchButton : PlainMatchButton;
    EnterMatch(driver, button);
    Tell(driver, Seated);
    WatchOthersItems();
    const auto stop = driver.Options().game.dataDirectory / StopFile;
    // Told as the results stand, also while the officer is busy at his desk, and again as late points come in, for
    // as long as the boards show them.
    CompositeDisposable results;
    std::string toldResult;
    const auto tellResult = [&] {
        if (const std::string result = Result(); result != toldResult) Tell(driver, toldResult = result);
    };
    MultiplayerMatchProvider::CurrentMultiplayerState().Subscribe(results, [&](const auto& state) {
        if (state.stateName == MultiplayerMatchState::Results) rx::Timer(500ms).Subscribe(results, tellResult);
        // The shop between rounds, as this player sees it.
        if (state.stateName == MultiplayerMatchState::Results)
            rx::Timer(ShopTween).Subscribe(results, [&] {
                Tell(driver, IsShopOpen(driver) ? ShopOpen : ShopClosed);
                driver.Shot("in_game_shop");
            });
        if (state.stateName == MultiplayerMatchState::Round)
            rx::Timer(ShopTween).Subscribe(results, [&] { Tell(driver, IsShopOpen(driver) ? ShopOpen : ShopClosed); });
        if (state.stateName == MultiplayerMatchState::FlightResults) tellResult();
        if (state.stateName == MultiplayerMatchState::Round) toldResult.clear();
    });
    // The line of the round as it is drawn, which a slow machine may finish only after the round has begun.
    std::optional<int> toldBombers;
    const auto tellBombers = [&] {
        if (Phase() != MultiplayerMatchState::Round) return toldBombers.reset();
        if (const int bombers = BombersAtThisGate(); bombers != toldBombers)
            Tell(driver, fmt::format("{} {}", Bombers, *(toldBombers = bombers)));
    };
    MultiplayerMatchState last = Phase();
    // Once for each blot, so that the one who shot can tell his from another's.
    WatchForInk(driver, results, [&] { Tell(driver, Blinded); });
    // What he sees of the others is told as it comes, also while a sabotage gun keeps him busy at his desk.
    rx::Interval(250ms).Subscribe(results, [&] {
        TellLooks([&](std::string_view look) { Tell(driver, look); });
        for (const auto& seen : NewlySeenItems()) Tell(driver, seen);
        const auto phase = Phase();
        if (phase == MultiplayerMatchState::Results || phase == MultiplayerMatchState::FlightResults ||
            phase == MultiplayerMatchState::Waiting)
            tellResult();
        tellBombers();
    });
    while (!fs::exists(stop)) {
        driver.WaitWhile([&] { return !officer.AtDesk() && Phase() == last && !fs::exists(stop); }, 1s);
        last = Phase();
        // A guest whose line to the relay fails is sent back to the lobby; as a player would, he chooses the match
        // again.
        if (IsInLobby()) {
            Tell(driver, SentToLobby);
            RejoinFromLobby(driver, button);
            Tell(driver, Seated);
            // His eyes are new with the match.
            WatchForInk(driver, results, [&] { Tell(driver, Blinded); });
            continue;
        }
        if (!officer.AtDesk() || Phase() != MultiplayerMatchState::Round) continue;
        // The gun first: the wand's sweep would take it out of the pockets and put it down again.
        if (const int seat = ShootSabotage(driver, officer); seat != multiplayer::NoSeat) {
            Tell(driver, fmt::format("{} {}", Shot,
                                     MultiplayerMatchProvider::GetMatchStateInformation().Value().players[seat]));
            // Still turned to the gate he shot at, the gun held up, for the others to see him at work whatever else
            // his passenger brings.
            driver.Wait(HoldingUpTheGun);
        }
        ShowTheWand(driver, officer);
        Judge(officer);
    }
});

/// Three players on one relay: seated at three gates, through a round to a result that all of them see alike.
const Scenario Match("match", [](Driver& driver) {
    const auto server = StartServer(driver.Options().game.dataDirectory / "server");
    driver.KeepRealTime(true);
    driver.RelaunchAgainst(server->Url());

    // The first to arrive is the match's authority.
    Guest first(driver, server->Url(), Authority);
    driver.WaitFor("the first guest's seat", [&] { return first.IsSeated(); }, LongestStart);
    Guest second(driver, server->Url(), Talker);
    ReachLobby(driver);
    driver.Shot("lobby");
    Officer officer(driver);
    EnterMatch(driver);
    int timesBlinded = 0;
    CompositeDisposable eyes;
    WatchForInk(driver, eyes, [&] { ++timesBlinded; });
    driver.WaitFor("the second guest's seat", [&] { return second.IsSeated(); }, LongestStart);
    // The seat that the authority gave the second guest reaches this player with the match's next state.
    driver.WaitFor(
        "all three seats taken",
        [] {
            const auto seated = MultiplayerMatchProvider::GetMatchStateInformation().Value();
            return std::ranges::count(seated.players, std::string()) == 0;
        },
        LongestStart);
    driver.WaitFor(
        "the others' avatars",
        [] {
            const auto replicas = Scenes::FindComponents<multiplayer::NetworkPlayerReplica>();
            return std::ranges::count_if(replicas, [](const auto& replica) {
                       return !replica->HasStateAuthority() && !replica->ShownName().empty();
                   }) == 2;
        },
        20s);
    ExpectLooks(
        driver, Talker, [&](std::string_view line) { return second.Says(line); }, Authority,
        [&](std::string_view line) { return first.Says(line); });

    Mute(driver, NicknameOf(driver, Talker));

    // A round played to its end, on which all three agree.
    WatchOthersItems();
    AwaitPhase(driver, "a round", MultiplayerMatchState::Round, ResultsComeBack);
    driver.Shot("round");
    const Guests guests{{NicknameOf(driver, Authority), &first}, {NicknameOf(driver, Talker), &second}};
    // Shots at each player, by anybody.
    std::map<std::string, int> shotsAt;
    bool hasSeenAnOfficerAtWork = false;
    const auto sabotage = [&] {
        // What the others do at their desks, seen from this one.
        if (!hasSeenAnOfficerAtWork) hasSeenAnOfficerAtWork = ShotOfAnOfficerAtWork(driver, 8s);
        if (shotsAt.empty()) {
            std::map<std::string, int> blinded;
            for (const auto& [name, guest] : guests) blinded[name] = guest->TimesSaid(Blinded);
            if (const int seat = ShootSabotage(driver, officer); seat != multiplayer::NoSeat) {
                const auto victim = MultiplayerMatchProvider::GetMatchStateInformation().Value().players[seat];
                ++shotsAt[victim];
                driver.WaitFor(
                    fmt::format("{} to be blinded", victim),
                    [&] { return guests.contains(victim) && guests.at(victim)->TimesSaid(Blinded) > blinded[victim]; },
                    10s);
                fmt::print("Officer{}'s sabotage blinded {}\n", driver.Options().seed, victim);
                driver.Shot("blinded");
            }
        }
        // The gun first: the wand's sweep would take it out of the pockets and put it down again.
        ShowTheWand(driver, officer);
    };
    // A round that is nearly over when he is seated may end before his first passenger reaches the desk.
    OthersPassengers othersPassengers;
    othersPassengers.Follow();
    // The others' passengers come when their waves send them, not with this one's: they are watched for meanwhile too.
    const auto watchTheOthers = [&] {
        if (!hasSeenAnOfficerAtWork) hasSeenAnOfficerAtWork = ShotOfAnOfficerAtWork(driver, 0s);
    };
    int judged = PlayRound(driver, officer, watchTheOthers, sabotage);
    for (int round = 1; round < RoundsToMeetAPassenger && (judged == 0 || !hasSeenAnOfficerAtWork); ++round) {
        AwaitResult(driver);
        AwaitPhase(driver, "the next round", MultiplayerMatchState::Round, ResultsComeBack);
        judged += PlayRound(driver, officer, watchTheOthers, sabotage);
    }
    driver.Expect(judged > 0, "a passenger at the desk during the round");
    driver.Expect(hasSeenAnOfficerAtWork, "another officer seen turned, with something in his hand");
    AwaitResult(driver);
    ExpectGuestsToSeeTheResult(driver, guests, "the guests to see the same result");
    ShotOfTheWinnersEffect(driver);
    othersPassengers.Expect(driver);
    // The guests shoot when a gun comes their way, also at this player, and the match's authority has one at once.
    // Each shot lands as a blot of its own.
    const std::string host = Nickname(driver);
    const auto timesBlindedAt = [&](const std::string& victim) {
        return victim == host ? timesBlinded : guests.at(victim)->TimesSaid(Blinded);
    };
    std::vector<std::pair<std::string, std::string>> shooters;
    for (const auto& [shooter, guest] : guests) {
        for (const auto& victim : {NicknameOf(driver, Authority), NicknameOf(driver, Talker), host}) {
            if (const int shots = guest->TimesSaid(fmt::format("{} {}", Shot, victim)); shots > 0) {
                shotsAt[victim] += shots;
                shooters.emplace_back(shooter, victim);
            }
        }
    }
    driver.Expect(!shotsAt.empty(), "a sabotage shot in the round");
    for (const auto& [victim, shots] : shotsAt) {
        driver.WaitFor(
            fmt::format("{} to be blinded by each of the {} shots at him", victim, shots),
            [&] { return timesBlindedAt(victim) >= shots; }, 5s);
    }
    for (const auto& [shooter, victim] : shooters) fmt::print("{}'s sabotage blinded {}\n", shooter, victim);
    // The next round loses the match's authority, and ends on time all the same.
    AwaitPhase(driver, "another round", MultiplayerMatchState::Round, ResultsComeBack);
    driver.Wait(1s);
    const auto end = WallClock::now() + SecondsLeft();
    std::optional<WallClock::time_point> ended;
    CompositeDisposable watch;
    MultiplayerMatchProvider::CurrentMultiplayerState().Subscribe(watch, [&](const auto& state) {
        if (state.stateName != MultiplayerMatchState::Round && !ended) ended = WallClock::now();
    });
    first.Kill();
    // He comes once the relay has given up on the one who is gone, and his seat is free.
    std::optional<Guest> newcomer;
    PlayRound(driver, officer, [&] {
        if (!newcomer && SeatOf(NicknameOf(driver, Authority)) == multiplayer::NoSeat)
            newcomer.emplace(driver, server->Url(), Newcomer);
    });
    driver.WaitFor("the round's end", [&] { return ended.has_value(); }, 30s);
    const Seconds late = *ended - end;
    driver.Expect(std::chrono::abs(late) < LongestLateness,
                  fmt::format("the round to end on time, not {:.1f} s late", late.count()));
    AwaitResult(driver);
    ExpectGuestsToSeeTheResult(driver, {{NicknameOf(driver, Talker), &second}},
                               "the other guest to see the same result");

    driver.WaitFor(
        "the lost player's seat to be free",
        [&] { return SeatOf(NicknameOf(driver, Authority)) == multiplayer::NoSeat; }, 15s);
    if (!newcomer) newcomer.emplace(driver, server->Url(), Newcomer);
    driver.WaitFor(
        "the newcomer in the free seat", [&] { return SeatOf(NicknameOf(driver, Newcomer)) == 0; }, LongestStart);
    driver.WaitFor("the newcomer's avatar", [&] { return bool(ReplicaOf(NicknameOf(driver, Newcomer))); }, 20s);
    driver.WaitFor(
        "every player to see the other seats' suitcases and wands",
        [&] {
            return HasSeenOthersItems() && first.Says(ItemsSeen::Suitcase) && first.Says(ItemsSeen::Tool) &&
                   second.Says(ItemsSeen::Suitcase) && second.Says(ItemsSeen::Tool);
        },
        10s);
    newcomer->Stop();
    second.Stop();
    first.Stop();
    driver.RelaunchAgainst("");
});

/// What the match's authority sends in a round, without his voice, held to its budget. He has the most to send: the
/// match's own state besides his player's.
const Scenario MatchTraffic("match-traffic", [](Driver& driver) {
    const auto server = StartServer(driver.Options().game.dataDirectory / "server");
    driver.KeepRealTime(true);
    driver.RelaunchAgainst(server->Url());
    ReachLobby(driver);
    Officer officer(driver);
    EnterMatch(driver);
    Guest first(driver, server->Url(), Authority), second(driver, server->Url(), Newcomer);
    driver.WaitFor("the guests' seats", [&] { return first.IsSeated() && second.IsSeated(); }, LongestStart);
    AwaitPhase(driver, "a round", MultiplayerMatchState::Round, ResultsComeBack);
    const auto runner = Scenes::FindComponent<net::NetworkRunner>();
    driver.Expect(runner->LocalPlayer() == runner->ActivePlayers().front(), "the match's authority");
    const auto [bytesBefore, roundBegan] = std::pair(runner->BytesSent(), WallClock::now());
    PlayRound(driver, officer);
    const double bytesPerSecond = (runner->BytesSent() - bytesBefore) / Seconds(WallClock::now() - roundBegan).count();
    fmt::print("bytes sent per second in a round: {:.0f} of at most {:.0f}\n", bytesPerSecond, MostBytesPerSecond);
    driver.Expect(bytesPerSecond < MostBytesPerSecond, fmt::format("under {} bytes a second", MostBytesPerSecond));
    second.Stop();
    first.Stop();
    driver.RelaunchAgainst("");
});

/// A round over a poor line: each datagram between the three players and the relay may be lost, and all come late.
const Scenario MatchOverALossyLine("match-lossy", [](Driver& driver) {
    const auto server = StartServer(driver.Options().game.dataDirectory / "server");
    const std::string direct = server->Url();
    const LossyLink line(std::uint16_t(std::stoi(direct.substr(direct.rfind(':') + 1))), {}, driver.Options().seed);
    const std::string url = fmt::format("http://127.0.0.1:{}", line.Port());
    driver.KeepRealTime(true);
    driver.RelaunchAgainst(url);
    Guest first(driver, url, Authority);
    driver.WaitFor("the first guest's seat", [&] { return first.IsSeated(); }, LongestStart);
    Guest second(driver, url, Newcomer);
    ReachLobby(driver);
    Officer officer(driver);
    EnterMatch(driver);
    driver.WaitFor("the second guest's seat", [&] { return second.IsSeated(); }, LongestStart);
    // The points of a verdict reach the match's authority late or after a resend, and a slow machine may bring the
    // first passenger to a desk only as the round ends: they are booked by the results of one of the first rounds.
    bool booked = false;
    for (int round = 0; round < RoundsToMeetAPassenger && !booked; ++round) {
        AwaitPhase(driver, "a round", MultiplayerMatchState::Round, ResultsComeBack);
        booked = AwaitPoints(driver, officer);
    }
    driver.Expect(booked, "points booked over the line");
    ExpectGuestsToSeeTheResult(driver,
                               {{NicknameOf(driver, Authority), &first}, {NicknameOf(driver, Newcomer), &second}},
                               "the guests to see the same result");
    fmt::print("datagrams lost on the line: {} of {}\n", line.Dropped(), line.Dropped() + line.Passed());
    second.Stop();
    first.Stop();
    driver.RelaunchAgainst("");
});

/// The relay goes away in the middle of a round, as a bad line or a loaded machine makes it time out: the officer is
/// taken back to the lobby and told why in the analytics, and nothing of the match that he left is reached again.
const Scenario MatchWithoutItsRelay("match-disconnection", [](Driver& driver) {
    auto server = StartServer(driver.Options().game.dataDirectory / "server");
    driver.KeepRealTime(true);
    driver.RelaunchAgainst(server->Url());
    ReachLobby(driver);
    const Officer officer(driver);
    EnterMatch(driver);
    // What watches the match from the officer's eyes, as the match scenarios do.
    CompositeDisposable eyes;
    WatchForInk(driver, eyes, [] {});
    OthersPassengers othersPassengers;
    othersPassengers.Follow();
    driver.WaitFor("a round", [] { return Phase() == MultiplayerMatchState::Round; }, 60s);
    server.reset();
    driver.WaitFor("the lobby", [] { return IsInLobby(); }, 30s);
    driver.Wait(2s);
    const auto lines = text::Split(ReadFile(DataDirectory::Path("analytics.jsonl")).value_or(""), '\n');
    driver.Expect(std::ranges::any_of(lines,
                                      [](const std::string& line) {
                                          return line.find("\"tec_disconnected_from_server\"") != line.npos &&
                                                 line.find("\"ConnectionLost\"") != line.npos;
                                      }),
                  "the lost connection told");
    driver.RelaunchAgainst("");
});

/// Two officers choose the bomb squad's match in the lobby, where the toggle offers it: each line brings its bombers.
/// The round is played to its flights, whose winner's gate rains confetti.
const Scenario MatchBombs("match-bombs", [](Driver& driver) {
    const auto server = StartServer(driver.Options().game.dataDirectory / "server");
    driver.KeepRealTime(true);
    driver.RelaunchAgainst(server->Url());
    Guest squad(driver, server->Url(), BombSquad);
    driver.WaitFor("the guest's seat", [&] { return squad.IsSeated(); }, LongestStart);
    ReachLobby(driver);
    Officer officer(driver);
    driver.Tap("Modes");
    driver.Wait(500ms);
    driver.Shot("modes");
    StartMatch(driver, BombSquadMatchButton);
    driver.Expect(commerce::SkinsProvider::GetSkinsRepository()->GetCurrentSkin()->skinName == "SentrovaGuard",
                  "the guards' terminal");

    AwaitPhase(driver, "a round", MultiplayerMatchState::Round, ResultsComeBack, BombSquadMatchButton);
    driver.WaitFor(
        fmt::format("{} bombers in this gate's line", BombersInAWave),
        [] { return BombersAtThisGate() == BombersInAWave; }, 20s);
    driver.WaitFor(
        "as many in the other gate's line", [&] { return squad.Says(fmt::format("{} {}", Bombers, BombersInAWave)); },
        10s);
    // Only a gate that scored wins: on a slow machine the first passenger may reach the desk only as the round ends.
    for (int round = 1; !AwaitPoints(driver, officer, BombSquadMatchButton) && round < RoundsToMeetAPassenger;
         ++round) {
        AwaitPhase(driver, "the next round", MultiplayerMatchState::Round, ResultsComeBack, BombSquadMatchButton);
    }
    driver.Expect(ArePointsBooked(), "points booked in one of the first rounds");
    // Between rounds each player has the shop before him, on his own screen.
    driver.WaitFor("the in-game shop", [&] { return IsShopOpen(driver); }, 3s);
    driver.Shot("in_game_shop");
    driver.WaitFor("the guest to see the shop", [&] { return squad.Says(ShopOpen); }, 10s);
    const int closedBefore = squad.TimesSaid(ShopClosed);
    // The flights are short, and the game runs behind the match's clock while it draws: on a slow machine these may
    // be the next round's.
    driver.WaitFor("the flights", [] { return Phase() == MultiplayerMatchState::FlightResults; }, ResultsComeBack);
    driver.WaitFor(
        "a winner's effect over a gate",
        [] {
            const auto effects = Scenes::FindComponents<multiplayer::MultiplayerResultVFX>();
            return std::ranges::any_of(effects, [](const auto& effect) { return effect->victoryFeedback->IsActive(); });
        },
        5s);
    driver.Shot("flights");
    // It stays up through the flights and the wait, and is gone once the next round starts.
    driver.WaitFor("the wait for the next round", [] { return Phase() == MultiplayerMatchState::Waiting; }, 30s);
    driver.Expect(IsShopOpen(driver), "the shop open until the round starts");
    driver.WaitFor("the next round", [] { return Phase() == MultiplayerMatchState::Round; }, 30s);
    driver.Wait(ShopTween);
    driver.Expect(!Scenes::FindComponent<commerce::InGameShopView>(), "the shop closed once the round has started");
    driver.WaitFor("the guest to see it close", [&] { return squad.TimesSaid(ShopClosed) > closedBefore; }, 10s);
    squad.Stop();
    driver.RelaunchAgainst("");
});

}  // namespace
}  // namespace velmora::drive
