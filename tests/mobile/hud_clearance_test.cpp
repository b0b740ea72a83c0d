/*
 * Projects the bingo board and its label through the real camera into screen pixels and checks
 * them against the rectangles of the buttons. The check runs over two languages, three screen
 * sizes and three camera nodes. In each pass the language and size are set first, then the camera
 * travels, and the boxes are measured last, since every rectangle depends on what came before it.
 */
#include "app_services/translation/translator_provider.h"
#include "engine/physics/collider.h"
#include "engine/render/screen.h"
#include "engine/ui/rect.h"
#include "scenes/hud/hud.h"
#include "scenes/round/bingo_board.h"
#include "touch_play_test.h"

namespace velmora::mobile {
namespace {

// The comparisons are strict, so boxes that merely share an edge do not overlap: one ending at x
// 10 and one starting there give 10 < 10, which is false.
bool Overlap(const Box& a, const Box& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// The bingo board by the luggage table, seen through the real cameras under the real buttons.
class HudClearance : public TouchPlayTest {
protected:
    // The board is a member with an initialiser, so it is already built when this body runs.
    HudClearance() { board.Find("Tooltip")->SetActive(true); }
    // The language and screen size are set through static calls, so the last pass would otherwise
    // leave DE and 2560 by 1080 to later tests. A destructor also runs when an assertion ends the
    // test early.
    ~HudClearance() override {
        Screen::Resize(1280, 720);
        app_services::TranslatorProvider::InitTranslator("EN");
    }

    void LookFrom(int node) {
        rig.cinematics.StartTraveling(node);
        Advance(1s);
    }

    /// Of a box in the world: the least rectangle on the screen that holds its corners.
    Box OnScreen(const Volume& volume) const {
        // The box starts inside out, so the first corner replaces both limits.
        Box box{Vec2(1e9f), Vec2(-1e9f)};
        for (int corner = 0; corner < 8; ++corner) {
            // Each of the three bits picks a side on one axis: corner 5 is binary 101 and gives
            // (1, -1, 1).
            const Vec3 side{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
            const Vec3 point = volume.pose.position + volume.pose.rotation * (side * volume.HalfSize());
            const Vec2 pixel(rig.camera.WorldToScreenPoint(point));
            box = {glm::min(box.min, pixel), glm::max(box.max, pixel)};
        }
        return box;
    }
    Box Board() const { return OnScreen(board.Get<BoxCollider>()->WorldVolume()); }
    /// The label's pill, which turns to the camera about the upright.
    Box Label() const {
        Object& tooltip = *board.Find("Tooltip");
        auto& pill = ui::Rect::Of(*tooltip.Find("Pill"));
        const float metresPerUnit =
            glm::length(Vec3(tooltip.Find("Label")->Get<ui::Canvas>()->ToWorld() * Vec4(1, 0, 0, 0)));
        // The canvas matrix turns a one-unit vector into metres, and its zero w keeps the
        // translation out. At 0.002 metres to the unit, a pill 200 units wide has a half width of
        // 0.2. The depth is zero because the pill is flat.
        const Vec3 half(pill.LaidOutSize() * metresPerUnit / 2.f, 0);
        return OnScreen(Volume::Box(pill.WorldCenter(), half, tooltip.Rotation()));
    }
    static Box Of(Object& object) { return ui::Rect::Of(object).ScreenBox(); }
    std::vector<std::pair<std::string, Box>> Buttons() const {
        return {{"approve", Of(*rig.root.Find("common.approve"))},
                {"deny", Of(*rig.root.Find("common.deny"))},
                {"camera buttons", Of(*rig.root.Find("Camera buttons"))},
                {"forbidden items", Of(forbiddenItems)}};
    }

    static Object& Build(std::function<void(Object&)> build) { return Object::Create("Booth", std::move(build)); }

    Object& board = *Build([this](Object& booth) {
                         booth.SetPosition(Booth);
                         scenes::AddBingoBoard(booth, rig.camera);
                     }).Find("Bingo board");
    // The named element is a part within the panel, and its grandparent is what gets switched and
    // measured.
    Object& forbiddenItems =
        *Build([this](Object& scene) { scenes::AddHud(scene, rig, scenes::SettingsPlace::SinglePlay); })
             .Find("hud.forbidden")
             ->Parent()
             ->Parent();
};

// From the desk a 16:9 view ends just before the board, and a wider one shows it right of the verdict buttons. The
// luggage and the dog cameras show it whole, with its label, between the buttons.
TEST_F(HudClearance, TheBingoBoardAndItsLabelStandClearOfTheButtons) {
    for (const char* language : {"EN", "DE"}) {
        app_services::TranslatorProvider::InitTranslator(language);
        for (const auto [width, height] : {std::pair{960, 540}, {1280, 720}, {2560, 1080}}) {
            Screen::Resize(width, height);
            const Box frame{{0, 0}, Vec2(width, height)};
            for (const int node : {CameraNodes::Passenger, CameraNodes::Luggage, CameraNodes::Dog}) {
                LookFrom(node);
                forbiddenItems.SetActive(node == CameraNodes::Luggage);
                // An empty rectangle could pass the overlap check without proving any clearance,
                // so the test stops here.
                if (node == CameraNodes::Luggage) ASSERT_FALSE(Of(forbiddenItems).IsEmpty()) << "forbidden items shown";
                const auto where = fmt::format("{} at {}x{} from node {}", language, width, height, node);
                const std::pair<std::string, Box> shown[]{{"board", Board()}, {"label", Label()}};
                for (const auto& [name, box] : shown) {
                    for (const auto& [button, place] : Buttons()) {
                        EXPECT_FALSE(Overlap(box, place)) << name << " under the " << button << ", " << where;
                    }
                    // Cross-multiplying keeps the ratio in whole numbers: 1280 * 9 equals 720 *
                    // 16, so 16:9 is not wide, while 2560 * 9 = 23040 exceeds 1080 * 16 = 17280. A
                    // wide desk view gets the overlap check alone.
                    const bool wideDesk = node == CameraNodes::Passenger && width * 9 > height * 16;
                    if (node == CameraNodes::Passenger && !wideDesk) {
                        EXPECT_GE(box.min.x, frame.max.x) << name << " past the right edge, " << where;
                    } else if (!wideDesk) {
                        // Clipping to the frame must take nothing off the size.
                        EXPECT_EQ(box.Within(frame).Size(), box.Size()) << name << " whole, " << where;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace velmora::mobile
