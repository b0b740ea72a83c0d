/*
 * Builds the rating popup and the reward that goes with it. The popup is one panel holding several
 * hidden pages, and the view gets a reference to each page and button so that it can switch
 * between them. The reward is registered as a template under a key, and the spot in the scene
 * refers to it by that key alone, so the template has to be registered before the reward is
 * created.
 */
#include "scenes/app_services/rating_panel.h"

#include "app_services/rating/prerater_view.h"
#include "engine/assets/assets.h"
#include "engine/render/model.h"
#include "engine/render/model_data.h"
#include "foundation/tween/tweeners.h"
#include "scenes/kit/kit.h"

namespace velmora::scenes {
namespace {

using namespace app_services;

constexpr int StarCount = 5;
constexpr float StarSize = 80;

constexpr auto RewardKey = "rating/taser";
constexpr auto RewardModel = "things/taser";
/// A trophy: large enough to be known from the menu's camera across the lounge.
constexpr float RewardScale = 2.4f;
/// Stood on its side, with the muzzle to the right, so that its outline faces whoever looks at the spot.
constexpr Vec3 RewardTurn{0, 90, -90};
// To either side, so the whole swing covers 40 degrees.
constexpr float RewardSway = 20;  // degrees
constexpr auto RewardSwayTime = 2500ms;

// The picture starts at 60% of its size.
constexpr float PoppedFrom = 0.6f;
constexpr auto PopTime = 300ms;

/// The page's picture springs up each time the page is shown.
void PopOnShow(ui::Layout& page, kit::Parent picture) {
    auto& pop = picture->Add<foundation::ScaleTweener>();
    pop.from = Vec3(PoppedFrom);
    pop.to = Vec3(1);
    pop.curve = foundation::curves::OutBack();
    pop.duration = PopTime;
    // PlayTweensOnEnable on the page starts the tween whenever the page is enabled; playing on
    // awake as well would start it a second time.
    pop.playOnAwake = false;
    page.GetObject().Add<foundation::PlayTweensOnEnable>().vectorTweeners = {pop};
}

// Creates a hidden page and stores its object in `slot`, the view's field for it. The page is
// returned so that the caller can add buttons below the text.
ui::Layout& AddPage(ui::Layout& panel, Ref<Object>& slot, std::string_view icon, std::string_view titleKey,
                    std::string_view bodyKey) {
    auto& page = kit::Column(panel, 16).Hidden();
    // An empty icon means no picture, and so nothing to animate; the page with the stars uses
    // this.
    if (!icon.empty()) PopOnShow(page, kit::Badge(page, icon, palette::Sky, 88));
    kit::Label(page, titleKey, kit::Title).OneLine();
    kit::Label(page, bodyKey);
    slot = page.GetObject();
    return page;
}

// The full star is a child of the empty one and has the same size, so showing it covers the slate
// outline. The empty star takes the tap and stays in place in both states.
StarView& AddStar(ui::Layout& row, int rating) {
    auto& empty = kit::Icon(row, "star", StarSize, palette::Slate).Named(fmt::format("Star{}", rating));
    auto& star = empty.GetObject().Add<StarView>();
    star.rating = rating;
    star.button = kit::Tappable(empty);
    star.starFull = kit::Icon(empty, "star", StarSize);
    // About a third of the way from yellow to slate, so a hovered star looks duller than a chosen
    // one.
    star.hoverColor = Lerp(palette::Yellow, palette::Slate, 0.35f);
    star.fullColor = palette::Yellow;
    return star;
}

}  // namespace

void RegisterRatingReward() {
    Assets::RegisterTemplate(RewardKey, [](Object& reward) {
        const Quat turn = Euler(RewardTurn);
        // Its lowest point rests on the spot.
        const float bottom = LoadModel(RewardModel)->bounds.Transformed(Compose({}, turn, Vec3(RewardScale))).min.y;
        // It turns a little to and fro on its spot, like a prize on show, never far from its best side.
        auto& stand = reward.AddChild("Stand");
        // The sway turns the stand and the fixed turn belongs to the child, so the tween does not
        // overwrite the pose. Turning about the vertical axis also leaves the lowest point at the
        // same height.
        auto& sway = stand.Add<foundation::Vector3RotationTweener>();
        sway.from = {0, -RewardSway, 0};
        sway.to = {0, RewardSway, 0};
        sway.curve = foundation::curves::InOut();
        sway.duration = RewardSwayTime;
        // One pass from -20 to 20 degrees takes 2.5 s and the way back as long, so a full swing
        // lasts 5 s.
        sway.loop = sway.pingPong = true;
        // Lifts the model by the depth of its lowest point: with a bottom at -0.3 it is placed at
        // 0.3. The bounds were measured with this same turn and scale, so a change to either must
        // be made in both places.
        stand.AddChild("Taser", {0, -bottom, 0}, turn).SetLocalScale(RewardScale).With(Model(RewardModel));
    });
}

void AddRatingReward(Object& parent, const layout::Spot& spot) {
    // Only the giver and the key are placed here, not the model itself.
    parent.AddChild("RatingReward", spot.position, spot.Rotation()).Add<PreraterRewardGiverView>().reward = RewardKey;
}

void AddRatingPanel(Object& parent, ui::Button& opener) {
    const auto popup = kit::Popup(parent, "RatingPanel", {}, 560);
    auto& view = popup.root.SetActive(false).Add<PreraterView>();

    auto& claim = AddPage(popup.panel, view.claimView, "redeem", "rating.gift", "rating.gift_body");
    view.claimRewardButton = kit::MainButton(claim, "rating.claim", "redeem");

    auto& invitation =
        AddPage(popup.panel, view.waitingRateView, "favorite", "rating.question", "rating.question_body");
    view.rateUsButton = kit::MainButton(invitation, "rating.rate_us", "star");

    auto& stars = kit::Row(AddPage(popup.panel, view.raterView, {}, "rating.stars", "rating.stars_body"), 4);
    // Ratings start at 1 while the list starts at 0, so ratingButtons[0] is the one-star button.
    for (int rating = 1; rating <= StarCount; ++rating) view.ratingButtons.push_back(AddStar(stars, rating));

    // This page has no button of its own; the panel's close button is the way out.
    AddPage(popup.panel, view.lowRateView, "construction", "rating.thanks", "rating.low_body");
    auto& good = AddPage(popup.panel, view.goodRateView, "celebration", "rating.thanks", "rating.good_body");
    view.nativeRateButton = kit::MainButton(good, "rating.to_store", "storefront");
    AddPage(popup.panel, view.rateCompleteView, "check", "rating.thanks", "rating.done_body");
    // Added to the panel and not to a page, so it remains whichever page is showing.
    view.closeButton = kit::CloseButton(popup.panel);

    opener.OnClick().Subscribe(view, [&root = popup.root] { root.SetActive(true); });
    // Only closes the panel when the player goes on to the store; opening the store is not done
    // here.
    view.nativeRateButton->OnClick().Subscribe(view, [&root = popup.root] { root.SetActive(false); });
}

}  // namespace velmora::scenes
