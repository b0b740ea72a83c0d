/*
 * Builds the board over the belt as a stack of pages on one canvas. Pages that belong to a phase
 * of the wave are registered with the ScreenView through AsScreen, which gives back the typed
 * screen whose text fields are then filled. Small helpers draw the parts that pages share: a
 * header line, a clock and a coloured status strip. Lesson pages also get their spoken lines, with
 * fallbacks where a recording does not exist.
 */
#include "foundation/audio/sounds.h"
#include "round/screens/flight_screens.h"
#include "round/tutorial/tutorial_screens.h"
#include "scenes/round/boards.h"
#include "scenes/round/page.h"

namespace velmora::scenes {
namespace {

using namespace round;

/// From the desk, 19 units of text are 16 pixels.
constexpr float UnitsTall = 160;
constexpr float Padding = 10;
// Of the 160 units, padding takes 20, the status strip 34 and this middle part 66, which leaves 40
// for the header and the gaps.
constexpr float MiddleHeight = 66;
constexpr kit::TextStyle Small{21, ui::Typeface::Bold};
constexpr kit::TextStyle Large{32, ui::Typeface::Black};
constexpr kit::TextStyle Clock{60, ui::Typeface::Black};

/// The coloured strip along the bottom, which says what is going on.
ui::Layout& AddStatus(kit::Parent page, std::string_view key, std::string_view icon, Color color) {
    auto& strip = kit::Card(page, "Status", color).Padded(10, 2).Gap(6).Tall(34);
    // Dark ink on light strips, and light ink on the red one, where navy would be hard to read.
    const Color ink = color == palette::Red ? palette::Paper : palette::Navy;
    kit::Icon(strip, icon, 24, ink);
    // The label takes the spare width, so whatever a caller adds to the strip afterwards lands at
    // its right end.
    kit::Label(strip, key, Small).Colored(ink).OneLine().Aligned(ui::Left).Growing();
    return strip;
}

/// The top line. Its left side is free for the flight's name.
ui::Text& AddHeader(kit::Parent page, ScreenWithLevelText& screen) {
    auto& header = kit::Row(page);
    auto& name = kit::Text(header, {}, Small).Colored(palette::Yellow).OneLine().Aligned(ui::Left).Growing();
    screen.currentLevelText = kit::Text(header, {}, Small).Colored(palette::Mist).OneLine();
    return name;
}

/// Held by its left end: digits differ in width, and a centred clock would tremble with its hundredths.
ui::Text& AddClock(kit::Parent page) {
    return kit::Text(page, {}, Clock).Named("Clock").OneLine().Aligned(ui::Left).Sized(306, MiddleHeight);
}

// Screen must be a ScreenWithLevelText that also has texts for the flight's name, the time left
// and the remaining passengers.
template <class Screen>
void AddBoardingPage(Object& canvas, ScreenView& screens, std::string_view statusKey, std::string_view icon,
                     Color color) {
    auto& page = AddPage(canvas, std::string(statusKey), Padding);
    auto& screen = AsScreen<Screen>(screens, page);
    screen.flightNameText = AddHeader(page, screen);
    screen.flightTimeLeftText = AddClock(page);
    auto& status = AddStatus(page, statusKey, icon, color);
    // Navy matches the ink that AddStatus picks for sky and yellow, the two colours this page is
    // used with. On a red strip it would differ from the label.
    kit::Icon(status, "groups", 26, palette::Navy);
    screen.remainingPassengersText = kit::Text(status, {}, {24, ui::Typeface::Black, palette::Navy}).OneLine();
}

ui::Layout& AddLessonPage(Object& canvas, const std::string& key) {
    auto& page = AddPage(canvas, key, Padding);
    // Narrow enough to stay clear of the screen's corner, which the face camera puts it under.
    kit::Label(page, key, Large).Growing().Wide(230).Aligned(ui::Left);
    AddStatus(page, "round.training", "school", palette::Sky);
    return page;
}

void AddLessons(Object& canvas, ScreenView& screens) {
    // One source is shared by all steps, so the instructor speaks from one place.
    auto& radio = foundation::AddSoundSource(canvas.AddChild("Instructor"), "tutorial/step1");
    // Null stands for a line that has no recording, which lets the choices below fall back.
    const auto line = [](const std::string& key) { return SoundLibrary::Has(key) ? SoundLibrary::Get(key) : nullptr; };

    // The number is the enum's value as well as part of the keys: step 3 uses the text
    // "round.step3" and the sound "tutorial/step3". A new step needs all of them to agree.
    for (int step = 1; step <= int(FTUEStep::Step5); ++step) {
        auto& screen =
            AsScreen<ScreenFTUEStep>(screens, AddLessonPage(canvas, fmt::format("round.step{}", step)), FTUEStep(step));
        const auto key = fmt::format("tutorial/step{}", step);
        const auto forHeadset = line(key + "_headset");
        const auto onFind = line(key + "_found");
        screen.radioAudioSource = radio;
        screen.mobileInstructionAudioResource = line(key);
        // A headset hears its own version if there is one, otherwise the touch version. Without
        // "tutorial/step2_headset", step 2 plays "tutorial/step2" on both.
        screen.instructionAudioResource = forHeadset ? forHeadset : line(key);
        // Prefers the "_found" line and falls back to "_done"; if neither exists the field stays
        // null.
        screen.congratulationsAudioResource = onFind ? onFind : line(key + "_done");
    }
    int step = 0;
    for (const auto name :
         {ScreenNames::SentrovaFTUEStep1, ScreenNames::SentrovaFTUEStep2, ScreenNames::SentrovaFTUEStep3}) {
        // The counter goes up before it is used, so the first name in the list gets
        // "round.bomb_step1". Reordering the names changes which text each one shows.
        AsScreen<ScreenBase>(screens, AddLessonPage(canvas, fmt::format("round.bomb_step{}", ++step)), name);
    }
}

}  // namespace

void AddFlightBoard(Object& booth, ScreenView& screens) {
    auto& canvas = AddBoardCanvas(booth, "FlightBoard", layout::FlightBoard, UnitsTall);

    // Not registered with the ScreenView, unlike the pages below: it has no texts that change.
    auto& idle = AddPage(canvas, "Idle", Padding);
    kit::Icon(idle, "flight_takeoff", 64, palette::Yellow);
    kit::Label(idle, "round.departures", Large);

    auto& announcement = AddPage(canvas, "BeginShortly", Padding);
    auto& beginShortly = AsScreen<ScreenBeginShortly>(screens, announcement);
    // The name text is not needed here, but it still grows and so keeps the level at the right
    // edge.
    AddHeader(announcement, beginShortly);
    beginShortly.currentWaveText =
        kit::Text(announcement, {}, {46, ui::Typeface::Black, palette::Yellow}).OneLine().Tall(MiddleHeight);
    AddStatus(announcement, "round.begin_shortly", "schedule", palette::Sky);

    AddBoardingPage<ScreenNowBoarding>(canvas, screens, "round.now_boarding", "flight_takeoff", palette::Sky);
    AddBoardingPage<ScreenNowFinalCall>(canvas, screens, "round.final_call", "campaign", palette::Yellow);

    auto& alert = AddPage(canvas, "BombAlert", Padding);
    auto& bombAlert = AsScreen<ScreenBombAlert>(screens, alert);
    AddHeader(alert, bombAlert);
    bombAlert.flightTimeLeftText = AddClock(alert);
    AddStatus(alert, "round.bomb_alert", "warning", palette::Red);

    AddLessons(canvas, screens);
}

}  // namespace velmora::scenes
