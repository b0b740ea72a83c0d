/*
 * Builds the two boards of a match gate. Each board has its own MultiplayerScreen, which holds the
 * gate's number and the list of pages, and AddScreen puts a typed screen on a page and appends it
 * to that list. The pages for waiting, boarding and the closed gate are shared by both boards,
 * with row sizes passed in; the board by the window adds the points and the ranking. AddSeatRow
 * draws a seat in both its free and its taken state and returns the references that a screen needs
 * to switch between them.
 */
#include "multiplayer/boards/gate_screens.h"
#include "round/screens/defeat_screens.h"
#include "scenes/places/match_hall.h"
#include "scenes/round/boards.h"
#include "scenes/round/page.h"

namespace velmora::scenes {
namespace {

using namespace multiplayer;

constexpr float Padding = 16;
constexpr float FlightUnitsTall = 160;
constexpr kit::TextStyle Headline{40, ui::Typeface::Black};
constexpr kit::TextStyle Line{21, ui::Typeface::Bold};
constexpr kit::TextStyle Clock{54, ui::Typeface::Black, palette::Yellow};
// A gate and a seat with the same number have the same colour, and both index this table from
// zero.
constexpr auto& GateColors = SeatColors;
constexpr float SwatchSize = 14;
/// The round's seats. Over the belt each row has the height for a long name over two lines at a size that still reads
/// from the desk, and the board fills more of its housing to hold them.
struct SeatRows {
    // In canvas units. The two boards have different canvases, so equal numbers here are not equal
    // sizes in the booth.
    float height;
    kit::TextStyle name;
};
constexpr SeatRows ResultSeats{30, Line};
constexpr SeatRows FlightSeats{39, {21.5f, ui::Typeface::Bold}};
/// Its top edge is the housing's, and its bottom keeps clear of the board of forbidden things below.
constexpr float GateFlightBoardRaise = 0.02f;
constexpr layout::Board GateFlightBoard{{layout::FlightBoard.spot.position + Vec3(0, GateFlightBoardRaise, 0)},
                                        {layout::FlightBoard.size.x, 0.82f}};

/// A player's name and a number, or the word that the seat is free. Given `details`, the number goes under the name,
/// which then has the row's whole width, on a line that `details` is set to.
SeatRow AddSeatRow(kit::Parent column, int seat, float height, Ref<Object>* details = nullptr,
                   kit::TextStyle name = Line) {
    // Seats count from zero in code and from one in the object's name.
    auto& slot = kit::Group(column, fmt::format("Seat {}", seat + 1)).Tall(height);
    SeatRow row;
    auto& own = kit::Shape(slot, palette::Slate, 8).Filling();
    row.playerBackground = own.GetObject();
    // The free row and the taken row both fill the slot and lie over each other, so they are meant
    // to be shown one at a time.
    auto& free = kit::Row(slot, 8).Filling().Padded(10, 0);
    kit::Icon(free, "event_seat", 22, palette::Mist);
    kit::Label(free, "match.free_seat", {Line.size, ui::Typeface::Regular, palette::Mist}).OneLine().Growing();
    row.noPlayerContainer = free.GetObject();
    // On one line: colour, name, number. The name grows and so pushes the number to the right
    // edge.
    if (!details) {
        auto& taken = kit::Row(slot, 8).Filling().Padded(10, 0);
        kit::Shape(taken, GateColors[seat], 6).Sized(SwatchSize, SwatchSize);
        row.usernameText = kit::Name(taken, name).Aligned(ui::Left).Growing();
        row.scoreText = kit::Text(taken, {}, Line).Colored(palette::Yellow).OneLine();
        row.row = taken.GetObject();
        return row;
    }
    // On two lines, half the height each: a row of 64 gives 32 to the name and 32 to the number.
    // Here the name keeps the common line style, whatever `name` says.
    auto& taken = kit::Column(slot, 0).Filling().Padded(10, 0).Across(ui::Align::Stretch);
    auto& top = kit::Row(taken, 8).Tall(height / 2);
    kit::Shape(top, GateColors[seat], 6).Sized(SwatchSize, SwatchSize);
    row.usernameText = kit::Name(top, Line).Aligned(ui::Left).Growing();
    // Under the name, past the seat's colour.
    auto& under = kit::Row(taken, 8).Along(ui::Align::Start).Tall(height / 2);
    // The swatch's 14 and the upper row's gap of 8 make 22, so the number starts exactly under the
    // name.
    under.padding.left = SwatchSize + 8;
    row.scoreText = kit::Text(under, {}, Line).Colored(palette::Yellow).OneLine();
    row.row = taken.GetObject();
    *details = under.GetObject();
    return row;
}

// The list holds the base type, while the caller gets the concrete screen to set its fields.
// Screens stand in the list in the order in which their pages are built.
template <class Screen>
Screen& AddScreen(std::vector<Ref<MultiplayerScreenBase>>& screens, ui::Layout& page) {
    auto& screen = page.GetObject().Add<Screen>();
    screens.emplace_back(screen);
    return screen;
}

// The gate must be a valid index into GateColors, as the waiting page uses it to colour its
// stripe.
MultiplayerScreen& AddSwitcher(Object& canvas, int gate) {
    auto& switcher = canvas.Add<MultiplayerScreen>();
    switcher.gate = gate;
    switcher.gateColors = GateColors;
    return switcher;
}

/// The countdown between rounds, then the round's clock and everybody's count, then the closed gate.
void AddRoundPages(Object& canvas, MultiplayerScreen& switcher, int gate, const SeatRows& seats) {
    auto& welcome = AddPage(canvas, "Waiting", Padding);
    auto& header = kit::Row(welcome);
    auto& gateName = kit::Text(header, {}, Line).OneLine().Aligned(ui::Left).Growing();
    auto& stripe = kit::Shape(header, GateColors[gate], 6).Sized(60, 14);
    kit::Label(welcome, "match.next_round", Line).Colored(palette::Mist).OneLine();
    auto& waiting = AddScreen<MultiplayerWelcomeGateScreen>(switcher.screens, welcome);
    waiting.gateNameText = gateName;
    waiting.timerText = kit::Text(welcome, {}, Clock).OneLine();
    // Also given to the screen, so that it can tint the stripe itself.
    waiting.tintImageElements = {stripe};

    // Half the usual padding and a small gap make room for the seats. Three rows of 39 with their
    // gaps take 123 units, and the padding 16 more.
    auto& boarding = AddPage(canvas, "Boarding", Padding / 2).Gap(2);
    auto& top = kit::Row(boarding);
    auto& round = AddScreen<MultiplayerPassengerGateScreen>(switcher.screens, boarding);
    round.flightText = kit::Text(top, {}, Line).Colored(palette::Yellow).OneLine();
    kit::Label(top, "match.round", Line).OneLine().Aligned(ui::Left).Growing();
    round.timerText = kit::Text(top, {}, {Line.size + 6, ui::Typeface::Black}).OneLine();
    // No details are asked for, so each seat gets the one-line form with this board's own name
    // style.
    for (int seat = 0; seat < SeatCount; ++seat)
        round.subScreens[seat] = AddSeatRow(boarding, seat, seats.height, nullptr, seats.name);

    auto& closed = AddPage(canvas, "Closed", Padding);
    kit::Badge(closed, "flight_takeoff", palette::Yellow, 56);
    kit::Label(closed, "round.gate_closed", Headline).OneLine();
    AddScreen<MultiplayerClosedGateScreen>(switcher.screens, closed);
}

/// The board over the belt, which the officer reads from the desk.
void AddFlightGateBoard(Object& booth, int gate) {
    // The units grow with the board's height, so text of a given size looks as large as on the
    // usual flight board. If that were 0.41 tall, this one at 0.82 would get 320 units.
    auto& canvas = AddBoardCanvas(booth, "Gate flight board", GateFlightBoard,
                                  FlightUnitsTall * GateFlightBoard.size.y / layout::FlightBoard.size.y);
    // The switcher isn't needed after this call, because this board has no pages beyond the shared
    // ones.
    AddRoundPages(canvas, AddSwitcher(canvas, gate), gate, FlightSeats);
}

// Returns the number's text. Its parent is the whole line, which the bonus and the penalty below
// rely on.
ui::Text& AddPointsLine(kit::Parent column, std::string_view key, std::string_view icon) {
    auto& line = kit::Row(column, 8).Tall(32);
    kit::Icon(line, icon, 24, palette::Sky);
    kit::Label(line, key, {Line.size, ui::Typeface::Regular}).OneLine().Aligned(ui::Left).Growing();
    return kit::Text(line, {}, Line).OneLine();
}

/// The board by the window, which the officer sees as the flights leave: the round as over the belt, then this gate's
/// points, then how the three gates rank.
void AddResultGateBoard(Object& booth, int gate) {
    auto& canvas = AddBoardCanvas(booth, "Gate result board", layout::ResultBoard, FlightUnitsTall * 2);
    // Kept in a variable, because the points and the ranking are added to the same list after the
    // shared pages.
    auto& switcher = AddSwitcher(canvas, gate);
    AddRoundPages(canvas, switcher, gate, ResultSeats);

    auto& results = AddPage(canvas, "Results", Padding);
    auto& score = AddScreen<MultiplayerResultsGateScreen>(switcher.screens, results);
    // This column and the one for the explosion both grow, so when one is hidden the other has the
    // page's free height to itself.
    auto& points = kit::Column(results, 2).Growing();
    score.scoreContainer = points.GetObject();
    kit::Label(points, "match.your_points", kit::Title).OneLine();
    score.safePassengerText = AddPointsLine(points, "match.safe", "person");
    score.wantedCriminalText = AddPointsLine(points, "match.wanted", "person_search");
    score.wantedCriminalWithIllegalItemsText = AddPointsLine(points, "match.wanted_items", "luggage");
    score.illegalItemsText = AddPointsLine(points, "match.items", "block");
    score.bonusPointsText = AddPointsLine(points, "match.bonus", "star");
    // The text's parent is the row with icon and label, so hiding the container removes the whole
    // line and not just its number. An extra layer around the text in AddPointsLine would break
    // this.
    score.bonusPointsContainer = score.bonusPointsText->GetObject().Parent();
    score.penaltyPointsText = AddPointsLine(points, "match.penalty", "remove_circle");
    score.penaltyPointsContainer = score.penaltyPointsText->GetObject().Parent();
    auto& total = kit::Card(points, "Total", palette::Yellow).Padded(12, 2).Tall(44);
    kit::Label(total, "match.total", {26, ui::Typeface::Black, palette::Navy}).OneLine().Aligned(ui::Left).Growing();
    score.finalScoreText = kit::Text(total, {}, {30, ui::Typeface::Black, palette::Navy}).OneLine();

    auto& boom = kit::Column(results).Growing();
    score.boomContainer = boom.GetObject();
    kit::Badge(boom, "local_fire_department", palette::Red, 96);
    kit::Label(boom, "round.exploded", Headline).OneLine();
    kit::Label(boom, "round.exploded.note", {24, ui::Typeface::Regular, palette::Mist});
    // Built into the results page itself, next to the two columns, and not as a page of its own.
    score.dudivizaBreachView = AddBreachPage(results);

    auto& ranking = AddPage(canvas, "Flight results", Padding);
    auto& flights = AddScreen<MultiplayerFlightResultsGateScreen>(switcher.screens, ranking);
    kit::Label(ranking, "match.ranking", kit::Title).OneLine();
    // Indexed by rank from zero, so the trophy is for first place; it is also the one drawn in
    // yellow below.
    static constexpr std::array<std::string_view, 3> RankIcons{"emoji_events", "flight", "flight_land"};
    for (int seat = 0; seat < SeatCount; ++seat) {
        auto& row = flights.subScreens[seat];
        Ref<Object> details;
        // Assigns only the SeatRow part of the larger row. The rank icons and the winner's label
        // are separate fields, set below.
        static_cast<SeatRow&>(row) = AddSeatRow(ranking, seat, 64, &details);
        // AddSeatRow has filled `details` by now, as it was given a pointer to it. The icons
        // follow the number on the second line.
        auto& taken = kit::Row(*details, 4);
        // Every seat gets an icon for each rank, since its place is unknown while the board is
        // built. The screen has references to all three to choose from.
        for (int rank = 0; rank < 3; ++rank) {
            auto& icon = kit::Icon(taken, RankIcons[rank], 34, rank == 0 ? palette::Yellow : palette::Mist);
            row.playerPossibleImages[rank] = icon.GetObject();
        }
        auto& winner = kit::Label(taken, "match.winner", Line).Colored(palette::Yellow).OneLine();
        row.winnerContainer = winner.GetObject();
    }
}

}  // namespace

// The boards share no state: each has its own canvas, switcher and pages, and they show the same
// round because both get the same gate.
void AddGateBoards(Object& booth, int gate) {
    AddFlightGateBoard(booth, gate);
    AddResultGateBoard(booth, gate);
}

}  // namespace velmora::scenes
