#include <iostream>
#include <sstream>

#include "drive/driver.h"
#include "drive/steps.h"
#include "engine/core/text.h"
#include "engine/render/screen.h"
#include "engine/ui/interface.h"

// Playing by hand, a step to the line of standard input. Positions count from the top left, as in a shot.
//
//   tap X Y | tap NAME | drag X Y X Y SECONDS | type TEXT | wait SECONDS | shot NAME | list | read
//   press X Y | move X Y SECONDS | release | lobby (signs in and waits for the lobby)
namespace velmora::drive {
namespace {

Vec2 Flipped(Vec2 point) { return {point.x, Screen::Size().y - point.y}; }

std::vector<float> NumbersIn(const std::string& text) {
    std::vector<float> numbers;
    std::istringstream words(text);
    for (float number; words >> number;) numbers.push_back(number);
    return numbers;
}

void List(Driver& driver) {
    for (const auto& target : driver.Targets()) {
        const Vec2 at = Flipped(target.position);
        fmt::print("{:4.0f} {:4.0f}  {}  {}\n", at.x, at.y, target.object->Name(), target.caption);
    }
}

void Perform(Driver& driver, std::string_view verb, const std::string& rest) {
    const auto n = NumbersIn(rest);
    const auto is = [&](std::string_view name, std::size_t numbers) { return verb == name && n.size() == numbers; };
    const auto point = [&](int first) { return Flipped({n[first], n[first + 1]}); };

    if (is("tap", 2)) return driver.Tap(point(0));
    if (verb == "tap") return driver.Tap(rest);
    if (is("drag", 5)) return driver.Drag(point(0), point(2), Seconds(n[4]));
    if (is("press", 2)) return driver.Press(point(0));
    if (is("move", 3)) return driver.MoveTo(point(0), Seconds(n[2]));
    if (verb == "release") return driver.Release();
    if (verb == "type") return driver.Type(rest);
    if (is("wait", 1)) return driver.Wait(Seconds(n[0]));
    if (verb == "shot") return driver.Shot(rest);
    if (verb == "list") return List(driver);
    if (verb == "read") return fmt::print("{}\n", text::Join(ui::Interface::Get().ShownTexts(), " | "));
    if (verb == "lobby") return ReachLobby(driver);
    throw ScenarioFailure(fmt::format("There is no step \"{} {}\"", verb, rest));
}

const Scenario Script("script", [](Driver& driver) {
    for (std::string line; std::getline(std::cin, line); std::fflush(stdout)) {
        const std::string_view step = text::Trim(line);
        if (step.empty() || step.starts_with('#')) continue;
        const auto verb = step.substr(0, step.find(' '));
        Perform(driver, verb, std::string(text::Trim(step.substr(verb.size()))));
    }
});

}  // namespace
}  // namespace velmora::drive
