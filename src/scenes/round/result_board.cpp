/*
 * Builds the board that tells how a round ended, as a stack of full-size pages on one canvas.
 * AddResultBoard lays the pages from the bottom up. Each builder puts a screen or view component
 * on its page and hands it the texts, pictures and sounds it will drive, mostly empty or hidden at
 * first. Screens are entered in the ScreenView as they are made, so a page without an entry is out
 * of the switcher's reach. AddProgressionPages serves a second board as well, so it leaves
 * registration to its caller.
 */
#include "commerce/leaderboards/display_own_picture.h"
#include "engine/render/particles.h"
#include "foundation/audio/sounds.h"
#include "round/environment/scenery_views.h"
#include "round/progression/progression_board.h"
#include "round/rules/game_rules_constants.h"
#include "round/scoring/ranking_item_view.h"
#include "round/screens/defeat_screens.h"
#include "round/screens/flight_screens.h"
#include "round/screens/leaderboard_screen.h"
#include "scenes/items/effects.h"
#include "scenes/lobby/avatars.h"
#include "scenes/round/boards.h"
#include "scenes/round/page.h"
#include "waves/api/character_theme.h"

namespace velmora::scenes {
namespace {

using namespace round;

// From the take-off camera, 20 units of text are 16 pixels.
constexpr float Padding = 20;
constexpr kit::TextStyle Headline{46, ui::Typeface::Black};
constexpr kit::TextStyle Note{24, ui::Typeface::Regular, palette::Mist};
constexpr kit::TextStyle Line{21, ui::Typeface::Bold};

constexpr int PhotoSlots = 6;
constexpr int ConfettiBurst = 120;
/// Pieces a second after the first burst, for as long as the page is up.
constexpr float ConfettiRain = 45;
// Laid out as two rows of ItemSlots / 2, here 6 each. Keep it even: 13 would still give 6 columns,
// so 12 places for 13 pictures.
constexpr int ItemSlots = 12;
/// The local player's picture beside his score, a little under the heading's height.
constexpr float OwnPictureSize = 30;

/// A page that is heard to turn.
ui::Layout& AddResultPage(kit::Parent canvas, std::string name, std::string_view sound = "fx/board_flip") {
    auto& page = AddPage(canvas, std::move(name), Padding);
    foundation::AddSound(page.GetObject(), sound, {.playOnAwake = true, .positional = false});
    return page;
}

/// A big sign with a headline and a line under it, whose key ends in ".note".
ui::Layout& AddNotice(kit::Parent canvas, const std::string& key, std::string_view icon, Color color) {
    // The key doubles as the page's name. "round.victory" takes its second line from
    // "round.victory.note", so a new notice needs both texts.
    auto& page = AddResultPage(canvas, key);
    kit::PopIn(kit::Badge(page, icon, color, 112));
    kit::Label(page, key, Headline).OneLine();
    kit::Label(page, key + ".note", Note);
    return page;
}

// Registers the page as a screen and adds the level text such screens share. The text starts empty
// and is pinned 20 units in from the left and 20 down from the top. The arguments are taken by
// value and passed on as named variables, so they are copied, never moved, into the screen's
// constructor.
template <class Screen, class... Args>
Screen& AsLevelScreen(ScreenView& screens, ui::Layout& page, Args... args) {
    auto& screen = AsScreen<Screen>(screens, page, args...);
    screen.currentLevelText =
        kit::Text(page, {}, Line).Colored(palette::Mist).OneLine().At(ui::TopLeft, Padding, -Padding);
    return screen;
}

// Makes the page a timed screen. The timer is appended to the page's column, so the icon, headline
// and note must already be there for the number to stand below them. Neither sound is set to play
// on awake; both are left to the screen to start.
void AddCountdown(ScreenView& screens, ui::Layout& page, const char* name, std::chrono::seconds wait) {
    auto& countdown = AsLevelScreen<ScreenCountdown>(screens, page, name, wait);
    countdown.timerText = kit::Text(page, {}, kit::Display).Colored(palette::Yellow);
    countdown.tickAudio = foundation::AddSound(page.GetObject(), "fx/countdown_tick", {.positional = false});
    countdown.goAudio = foundation::AddSound(page.GetObject(), "fx/countdown_go", {.positional = false});
}

void AddHeading(kit::Parent page, std::string_view key, std::string_view icon, Color color) {
    auto& heading = kit::Row(page);
    kit::Badge(heading, icon, color, 48);
    kit::Label(heading, key, kit::Title).OneLine();
}

// Makes all slots up front and hidden, so a view only has to fill and show as many as it needs and
// can never show more than `count`. The order of the list is the order on screen.
PictureSlots AddPictures(kit::Parent parent, int count, float size) {
    PictureSlots slots;
    for (int i = 0; i < count; ++i) slots.push_back(kit::Picture(parent, Vec2(size)).Hidden());
    return slots;
}

/// On a light strip, since dark hair would be lost on the page itself.
PictureSlots AddPhotos(kit::Parent page) {
    // With all six shown, the strip needs 6 * 84 for the pictures, 5 * 6 for the gaps and 2 * 8
    // for the padding, 550 units in all. Check that against the board's width before raising
    // either number.
    return AddPictures(kit::Card(page, "Photos", palette::Sky).Padded(8, 0).Gap(6), PhotoSlots, 84);
}

// Returns only the number's text, which starts empty. The label takes all the spare width and so
// pushes the number to the right edge, where the numbers of successive lines stand under one
// another.
ui::Text& AddPointsLine(kit::Parent column, std::string_view key, std::string_view icon) {
    auto& line = kit::Row(column, 8).Tall(34);
    kit::Icon(line, icon, 24, palette::Sky);
    kit::Label(line, key, {Line.size, ui::Typeface::Regular}).OneLine().Aligned(ui::Left).Growing();
    return kit::Text(line, {}, Line).OneLine();
}

// One tile with three layers of the same size, for a level that is locked, filling up or complete.
// The view gets the object of each layer as a container and can switch them without rebuilding
// anything.
WaveProgressionSlotView& AddLevelSlot(kit::Parent row) {
    // The tiles of a row share its width evenly, but stop at 140 so that a few levels do not
    // stretch into wide slabs.
    auto& tile = kit::Shape(row, palette::NavyLight, 16).Tall(170).Growing().AtMost(140);
    auto& slot = tile.GetObject().Add<WaveProgressionSlotView>();
    slot.timeBetweenFills = 350ms;

    auto& locked = kit::Column(tile, 4).Named("Locked").Filling();
    kit::Icon(locked, "lock", 48, palette::Mist);
    slot.waveSlotText = kit::Text(locked, {}, kit::Title).Colored(palette::Mist);
    slot.lockedContainer = locked.GetObject();

    auto& filling = kit::Column(tile, 8).Named("Filling").Filling().Padded(12);
    kit::Icon(filling, "groups", 48, palette::Yellow);
    slot.currentText = kit::Text(filling, {}, {32, ui::Typeface::Black}).OneLine();
    slot.fillImage = kit::ProgressBar(filling);
    slot.fillContainer = filling.GetObject();

    // Added last and filled with a solid colour, with the tile's own corner radius of 16, so while
    // it is active it hides the two layers beneath it.
    auto& complete = kit::Shape(tile, palette::Green, 16).Named("Complete").Filling();
    kit::Icon(complete, "check", 72).Filling();
    kit::PopIn(complete);
    slot.completeContainer = complete.GetObject();
    return slot;
}

/// Thrown over the board for as long as its page is up.
void AddConfetti(ui::Layout& page, Object& board) {
    // The emitter is a child of the board, not of the page, and sits at the middle of the board's
    // top edge. It starts inactive, and the component added to the page below ties it to the page.
    // The height comes from layout::ResultBoard, so this fits no board of another size.
    auto& confetti = board.AddChild("Confetti", {0, layout::ResultBoard.size.y / 2, 0}).SetActive(false);
    confetti.SetLocalRotation(Euler({-90, 0, 0}));
    ParticleSettings rain = Confetti(ConfettiBurst);
    // The rain comes on top of the burst: ten seconds in, 120 + 10 * 45 = 570 pieces have been
    // thrown. Looping keeps it going however long the page stays.
    rain.rate = ConfettiRain;
    rain.loops = true;
    confetti.Add<ParticleSystem>(rain);
    page.GetObject().Add<ActiveWithMeComponent>().gameObjects = {confetti};
}

}  // namespace

ObjectTemplate RankingRow(bool isLocalPlayer) { return RankingRow(isLocalPlayer, Line, 39); }

// The row is built later, each time the template is used, so the lambda holds copies of the
// arguments and no references to them. Only the size and typeface of `words` count; its colour is
// replaced by navy on yellow for the local player and paper on light navy for the others.
ObjectTemplate RankingRow(bool isLocalPlayer, kit::TextStyle words, float height) {
    return {"RankingRow", [isLocalPlayer, words, height](Object& object) {
                const kit::TextStyle style{words.size, words.typeface, isLocalPlayer ? palette::Navy : palette::Paper};
                object.Add<ui::Image>(isLocalPlayer ? palette::Yellow : palette::NavyLight, 10);
                object.Add<ui::Layout>(ui::Layout::Kind::Row, 4).Padded(6, 0).Tall(height);
                // Both branches have to meet in one view type, so that the three fields below can
                // be set once for either kind of row.
                auto& row = isLocalPlayer ? object.Add<LocalPlayerRankingItemView>() : object.Add<RankingItemView>();
                // The minimum width of 24 keeps the names starting at the same place whether the
                // rank has one digit or two, as long as it fits.
                row.rank = kit::Text(object, {}, style).OneLine().AtLeast(24, 0);
                row.playerName = kit::Name(object, style).Aligned(ui::Left).Growing();
                row.points = kit::Text(object, {}, style).OneLine();
            }};
}

// Splits the page into a points column of fixed width and a ranking that takes the rest. The
// screen component is already on the page when this returns, so the caller has only to register
// it.
ScreenLeaderboard& AddLeaderboardPage(kit::Parent canvas, Bombs bombs) {
    auto& page = AddResultPage(canvas, "Leaderboard", "fx/score_up");
    auto& screen = page.GetObject().Add<ScreenLeaderboard>();
    auto& halves = kit::Row(page, Padding).Across(ui::Align::Stretch).Growing();

    auto& points = kit::Column(halves, 6).Along(ui::Align::Start).Wide(250);
    auto& heading = kit::Row(points, 8).Tall(40);
    // The officer's own face beside his score, or the picture of his profile where he has one. The ranking's rows
    // keep their whole width for the names.
    auto& face = kit::Picture(heading, Vec2(OwnPictureSize), OwnPictureSize / 2);
    // Set before the component below is added, so there is a face to show from the start. It takes
    // the catalogue's first avatar, so the catalogue must not be empty.
    face.texture = AvatarPortrait(*AvatarCatalogue()->avatars.front());
    heading.GetObject().Add<commerce::DisplayOwnPicture>().image = face;
    kit::Label(heading, "round.score", kit::Heading).OneLine();
    screen.safePassengerPoints = AddPointsLine(points, "round.score.approved", "how_to_reg");
    screen.criminalsRejectedPoints = AddPointsLine(points, "round.score.rejected", "gavel");
    screen.timeEfficiencyPoints = AddPointsLine(points, "round.score.time", "timer");
    screen.bonusPoints = AddPointsLine(points, "round.score.accuracy", "verified");
    // Without bombs the line is not built at all, and bombBonusPoints keeps its default value.
    if (bombs == Bombs::With) screen.bombBonusPoints = AddPointsLine(points, "round.score.bombs", "content_cut");
    auto& total = kit::Card(points, "Total").Tall(60);
    kit::Label(total, "round.score.total", Line).Aligned(ui::Left).Growing();
    screen.totalPoints = kit::Text(total, {}, kit::Title).Colored(palette::Yellow).OneLine();
    auto& record = kit::Row(points, 6).Named("NewHighScore").Tall(40);
    kit::Icon(record, "emoji_events", 28, palette::Yellow);
    kit::Label(record, "round.score.record", Line).Colored(palette::Yellow).OneLine();
    kit::PopIn(record);
    screen.newHighScoreIndicator = record.GetObject();

    auto& ranking = kit::Column(halves, 6).Along(ui::Align::Start).Growing();
    kit::Label(ranking, "round.ranking", kit::Heading).OneLine().Tall(40);
    // Stays empty here. The two templates below supply its rows, one for the local player and one
    // for everybody else.
    screen.rankingItemsContainer = kit::Column(ranking, 6).Named("Ranking").GetObject();
    screen.playerRankingItemView = RankingRow(true);
    screen.otherPlayerRankingItemView = RankingRow(false);
    return screen;
}

ObjectTemplate CharacterResultCard() {
    return {"CharacterResult", [](Object& object) {
                object.Add<ui::Image>(palette::Sky, 10);
                object.Add<ui::Layout>(ui::Layout::Kind::Column, 6).Padded(8, 8);
                auto& view = object.Add<CharacterResultView>();
                view.picture = kit::Picture(object, Vec2(84));
                auto& marks = kit::Row(object, 6);
                view.scanner = kit::Icon(marks, "sensors", 24);
                view.luggage = kit::Icon(marks, "luggage", 24);
                view.face = kit::Icon(marks, "face", 24);
                // Comes last, once the view's references are set. A card made from this template
                // is therefore inactive until somebody activates it.
                object.SetActive(false);
            }};
}

// Two groups share this page: the people who got through, as photos, and the items they carried,
// in a tray. The view component sits on the page's own object, and the caller adds the screen
// there too.
DudivizaBreachView& AddBreachPage(kit::Parent canvas) {
    auto& page = AddResultPage(canvas, "Breach");
    auto& view = page.GetObject().Add<DudivizaBreachView>();
    AddHeading(page, "round.breach", "gpp_bad", palette::Red);
    kit::Label(page, "round.breach.people", Note).OneLine();
    view.passengers = AddPhotos(page);

    auto& items = kit::Column(page, 6).Named("Items");
    kit::Label(items, "round.breach.items", Note).OneLine();
    auto& tray = kit::Grid(kit::Card(items, "Tray", palette::Wall).Padded(8, 4), Vec2(56), ItemSlots / 2, 2);
    view.illegalItems = AddPictures(tray, ItemSlots, 56);
    for (const auto& slot : view.illegalItems) slot->GetObject().Add<ItemResultView>();
    // The section holds the label as well as the tray, so hiding this one object leaves no caption
    // standing over an empty space.
    view.illegalItemsSection = items.GetObject();
    return view;
}

// Stacks three pages in one group: the levels, a newly unlocked group and the "soon more" notice.
// The ProgressionBoard sits on the group and refers to each page, so it can turn them by itself.
// Each call builds a separate set, with nothing shared between boards.
ProgressionBoard& AddProgressionPages(kit::Parent canvas) {
    auto& pages = kit::Group(canvas, "Progression").Filling();
    auto& board = pages.GetObject().Add<ProgressionBoard>();

    auto& levels = AddResultPage(pages, "Levels").Gap(Padding);
    auto& slide = levels.GetObject().Add<WaveProgressionSlideView>();
    AddHeading(levels, "round.progress", "flight_takeoff", palette::Yellow);
    auto& row = kit::Row(levels);
    // The counter only counts and is never used as an index: three waves give 3, 2, 1 and three
    // tiles, added from left to right. No waves give an empty row.
    for (auto left = ProgressionWaveValues().size(); left > 0; --left) slide.slots.push_back(AddLevelSlot(row));
    kit::Label(levels, "round.progress.note", Note);
    board.waveProgressionSlideView = slide;

    auto& unlock = AddResultPage(pages, "Unlocked", "fx/unlock").Gap(16);
    auto& unlocked = unlock.GetObject().Add<WaveUnlockedSlideView>();
    AddHeading(unlock, "round.unlocked", "lock_open", palette::Yellow);
    auto& backing = kit::Shape(unlock, palette::Sky, 24).Sized(220, 220);
    unlocked.passengerIcon = kit::Picture(backing, Vec2(220), 24);
    kit::PopIn(backing);
    kit::Label(unlock, "round.unlocked.note", Note);
    const auto groups = WavesProgressionProvider::ProgressionPassengerRepository();
    // The first passenger's photo stands for the whole group, so each group needs at least one
    // passenger.
    for (const auto& group : groups->GetAllValidPointers())
        unlocked.icons.push_back({group.waveId, group.passengers.front()->photo});
    board.waveUnlockedSlideView = unlocked;

    // This page has no view component of its own, so the board gets the plain object.
    board.soonMoreSlide = AddNotice(pages, "round.soon_more", "star", palette::Yellow).GetObject();
    return board;
}

void AddResultBoard(Object& booth, ScreenView& screens, Bombs bombs) {
    auto& canvas = AddBoardCanvas(booth, "ResultBoard", layout::ResultBoard, ResultBoardUnits.y);

    // Added first, so it lies under all the others, and given no screen. It is what the board
    // shows whenever no other page is up.
    auto& idle = AddPage(canvas, "Idle", Padding);
    kit::Icon(idle, "flight_takeoff", 150, palette::Yellow);
    kit::Label(idle, "round.departures", kit::Display).OneLine();

    AsLevelScreen<ScreenWithLevelText>(screens, AddNotice(canvas, "round.gate_closed", "flight_takeoff", palette::Sky),
                                       ScreenNames::BoardingClose);
    auto& victory = AddNotice(canvas, "round.victory", "check", palette::Green);
    AsLevelScreen<ScreenMissionCompleted>(screens, victory);
    // The canvas is a child of the board object, so its parent is what the confetti hangs from.
    AddConfetti(victory, *canvas.Parent());
    AsLevelScreen<ScreenTimesUp>(screens, AddNotice(canvas, "round.left_behind", "timer_off", palette::Red));
    AsLevelScreen<ScreenPlaneExploded>(screens,
                                       AddNotice(canvas, "round.exploded", "local_fire_department", palette::Red));

    auto& breach = AddBreachPage(canvas);
    AsScreen<ScreenDudivizaBreach>(screens, breach).dudivizaBreachView = breach;

    auto& missed = AddResultPage(canvas, "Missed").Gap(Padding);
    AddHeading(missed, "round.missed", "person_off", palette::Red);
    AsScreen<ScreenMissFlight>(screens, missed).passengers = AddPhotos(missed);
    kit::Label(missed, "round.missed.note", Note);

    auto& progression = AddProgressionPages(canvas);
    AsScreen<ScreenWaveProgression>(screens, progression).board = progression;
    // Pushed directly, since the page already carries its screen; AsScreen would add a second one.
    screens.screens.push_back(AddLeaderboardPage(canvas, bombs));

    auto& next = AddResultPage(canvas, "NextFlight");
    kit::Badge(next, "flight_land", palette::Sky, 112);
    kit::Label(next, "round.next_flight", Headline).OneLine();
    AddCountdown(screens, next, ScreenNames::NextFlight, GameRulesConstants::NextFlightWaitSeconds);

    // Two endings with the same words and the same wait. They differ in their icon and in the
    // screen name by which they are called up.
    AddCountdown(screens, AddNotice(canvas, "round.game_over", "local_fire_department", palette::Red),
                 ScreenNames::ResetGame, GameRulesConstants::ResetGameWaitSeconds);
    AddCountdown(screens, AddNotice(canvas, "round.game_over", "close", palette::Red),
                 ScreenNames::ResetGameWithoutExplosion, GameRulesConstants::ResetGameWaitSeconds);
}

}  // namespace velmora::scenes
