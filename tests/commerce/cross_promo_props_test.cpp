/*
 * Drives two promotional props, a glove that shoots its fist and a bat that strikes passengers, in
 * a stepped scene with a hand that selects and triggers them. Fit builds what both props need, and
 * a fixture's Build marks the campaign as visited or not before the prop is created. Tests then
 * move the hand or the passenger, advance the clock and read the effects from velocities,
 * colliders, popups, log lines and materials. The glove's leash and the choice of the hit sound
 * are tested on their own.
 */
#include "commerce/cross_promo/cross_promo_props.h"
#include "engine/interaction/grab_interactable.h"
#include "engine/interaction/haptics.h"
#include "engine/render/texture.h"
#include "foundation/audio/sounds.h"
#include "foundation/layers.h"
#include "passengers/body/passenger_body.h"
#include "support/game_test.h"

namespace velmora::commerce {
namespace {

using testing::ElementsAre;

std::shared_ptr<Texture> Plain(Color color) { return std::make_shared<Texture>(Image(1, 1, color)); }

/// A prop's two looks, popups and grab, as the desk gives them.
template <class Prop>
Prop& Fit(Object& object, Ref<Renderer>& look) {
    object.Add<RigidBody>().SetKinematic(true);
    auto& grab = object.Add<GrabInteractable>();
    grab.keepsParent = true;
    auto& prop = object.Add<Prop>();
    prop.grabInteractable = grab;
    prop.crossPromoPopup = object.AddChild("Promo").SetActive(false);
    prop.reviewingPopup = object.AddChild("Unlocking").SetActive(false);
    prop.lockedTexture = Plain(Color::Hex(0x8A94A6));
    prop.unlockedTexture = Plain(Color::Hex(0xFFFFFF));
    // The emission of 0.2 is the glow that the bat has to remember; BatInHand::OwnGlow repeats it
    // and must change with it.
    look = object.Add<MeshRenderer>(nullptr, std::make_shared<Material>(Material{.emission = {0.2f, 0.2f, 0.2f, 1}}));
    return prop;
}

Ref<Hand> AddHand() {
    return Object::Create("Hand",
                          [](Object& object) {
                              auto& hand = object.Add<Hand>(HandSide::Right);
                              object.Add<items::HapticGrabber>().xrBaseController = hand;
                          })
        .Get<Hand>();
}

/// A glove in a hand turned to the side, whose fist flies free of any spring.
class GloveInHand : public GameTest {
protected:
    static constexpr float FistMass = 0.5f;

    void Build(bool visited) {
        // The campaign is marked before the glove exists, so the glove finds it visited when it
        // starts.
        if (visited)
            CrossPromoProvider::GetCrossPromoService()->SetCrossPromoActivated(CrossPromoCampaignIds::Tuskaroo);
        Object::Create("Glove", [&](Object& object) {
            glove = Fit<TuskarooGauntlet>(object, look);
            glove->skinnedMeshRenderer = look;
            glove->baseTransform = object;
            glove->punchForce = 2;
            auto& fist = object.AddChild("Fist");
            glove->gauntlet = fist.Add<RigidBody>(FistMass);
            glove->gauntlet->useGravity = false;
            glove->colliders = {fist.Add<SphereCollider>(0.1f)};
        });
        hand = AddHand();
        hand->GetObject().SetRotation(Euler(0, 90, 0));
        Step();
        EXPECT_TRUE(hand->Select(*glove->grabInteractable));
        Advance(200ms);
    }
    /// Scenery across the glove's way at this distance.
    void WallAt(float metres) {
        // The wall is placed from the world's origin, where the hand stands, and is 0.2 thick. At
        // 1.2 its near face is at 1.1, and a fist of radius 0.1 touches it after 1 metre.
        const Object& base = glove->GetObject();
        Object::Create("Wall").SetPose({base.Forward() * metres, base.Rotation()}).Add<BoxCollider>(Vec3(3, 3, 0.2f));
    }
    bool FistIsOn() const { return glove->colliders.at(0)->IsEnabled(); }

    Ref<TuskarooGauntlet> glove;
    Ref<Renderer> look;
    Ref<Hand> hand;
};

TEST_F(GloveInHand, APunchShootsTheFistAlongTheBaseOnceAHalfSecond) {
    Build(true);
    hand->Activate();
    hand->Deactivate();
    hand->Activate();
    Step();
    // An impulse of 2 on a mass of 0.5 gives 4 m/s. Had the second trigger, pulled at once,
    // counted too, it would be 8.
    const Vec3 expected = glove->baseTransform->Forward() * glove->punchForce / FistMass;
    EXPECT_NEAR(glm::distance(glove->gauntlet->Velocity(), expected), 0, 0.01f);
    EXPECT_FALSE(glove->crossPromoPopup->IsActiveSelf());
}

TEST_F(GloveInHand, OnlyABlowWithinHalfASecondSwitchesTheFistOffForAMoment) {
    Build(true);
    WallAt(1.2f);
    const auto& blows = Record<Contact>(Contacts::Of(*glove->colliders.at(0)).collisionBegan);

    // Slowed down, the fist meets the wall after the wait is over.
    hand->Activate();
    hand->Deactivate();
    Step();
    // 4 m/s becomes 1 m/s, so the metre to the wall takes about a second, beyond the half second
    // in which a blow counts.
    glove->gauntlet->SetVelocity(glove->gauntlet->Velocity() / 4.f);
    ASSERT_TRUE(AdvanceUntil([&] { return !blows.empty(); }, 2s));
    EXPECT_TRUE(FistIsOn());

    // From the glove, at full speed, it meets the wall in a quarter of a second.
    glove->gauntlet->GetObject().SetLocalPosition({});
    // What is left of the first flight has to go, or the new impulse would add to it and change
    // the time of arrival.
    glove->gauntlet->Stop();
    hand->Activate();
    EXPECT_TRUE(AdvanceUntil([&] { return !FistIsOn(); }, 500ms));
    Advance(120ms);
    EXPECT_TRUE(FistIsOn());
}

TEST_F(GloveInHand, ALockedGloveThatIsTriggeredPromotesItsGameInsteadOfPunching) {
    Build(false);
    EXPECT_EQ(look->SharedMaterial()->texture, glove->lockedTexture);
    // Grabbing alone shows the glove's popup no more than it punches.
    EXPECT_FALSE(glove->crossPromoPopup->IsActiveSelf());
    hand->Activate();
    Step();
    EXPECT_EQ(glove->gauntlet->Velocity(), Vec3(0));
    EXPECT_TRUE(glove->crossPromoPopup->IsActiveSelf());
}

using GloveLeash = GameTest;

TEST_F(GloveLeash, BringsTheGloveBackAtRestInTheFirstFrameItIsTooFar) {
    Ref<GloveJointController> leash;
    Object::Create("Glove", [&](Object& object) {
        leash = object.Add<GloveJointController>();
        leash->anchor = object.AddChild("Anchor", {1, 0, 0});
        leash->glove = object.AddChild("Fist", {1, 0, 1.4f}).Add<RigidBody>();
        leash->glove->useGravity = false;
    });
    Step();
    EXPECT_EQ(leash->glove->GetObject().Position(), Vec3(1, 0, 1.4f));

    // The leash gives way somewhere between the 1.4 metres accepted above and these 2.6; the exact
    // limit is not fixed by this test.
    leash->glove->GetObject().SetPosition({1, 0, 2.6f});
    // Movement left over would carry the fist off the anchor again, so both velocities must be
    // cleared along with the position.
    leash->glove->SetVelocity({0, 0, 3});
    leash->glove->SetAngularVelocity({0, 5, 0});
    Step();
    EXPECT_EQ(leash->glove->GetObject().Position(), Vec3(1, 0, 0));
    EXPECT_EQ(leash->glove->Velocity(), Vec3(0));
    EXPECT_EQ(leash->glove->AngularVelocity(), Vec3(0));
}

TEST(BatHits, SoundsFollowTheSwingsSpeedEvenWhenItIsNoNumber) {
    const float infinite = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<int> chosen;
    // The results fit rounding to the nearest index, kept between 0 and 3: 0.5 gives 0, 1.6 gives
    // 2, 2.9 gives 3. Infinity ends at the last sound. Not-a-number needs care of its own, since
    // converting it to int is undefined in C++.
    for (const float speed : {-1.f, 0.f, 0.5f, 1.6f, 2.9f, 3.f, 3.5f, infinite, nan})
        chosen.push_back(HitSoundIndex(speed, 4));
    EXPECT_THAT(chosen, ElementsAre(0, 0, 0, 2, 3, 3, 3, 3, 0));
}

/// The bat in a hand that can feel it, its campaign visited or not, and a passenger who walks into its tip.
class BatInHand : public GameTest {
protected:
    static constexpr Color OwnGlow{0.2f, 0.2f, 0.2f, 1};

    void Build(bool visited) {
        if (visited)
            CrossPromoProvider::GetCrossPromoService()->SetCrossPromoActivated(CrossPromoCampaignIds::Mirrowack);
        Object::Create("Bat", [&](Object& object) {
            bat = Fit<MirrowackBat>(object, look);
            bat->meshRenderer = look;
            bat->weaponBase = object.AddChild("Tip");
            // A trigger reports contact without pushing the passenger away, so he can stay in it.
            bat->hitCollider = object.Add<SphereCollider>(0.2f).AsTrigger();
            bat->colliders = {bat->hitCollider};
            for (int hardness = 1; hardness <= 4; ++hardness)
                bat->hitAudios.push_back(foundation::AddSound(object, fmt::format("fx/bat_hit_{}", hardness)));
            auto& haptic = object.Add<items::HapticGrabbable>();
            haptic.xrGrabInteractable = object.Get<GrabInteractable>();
            bat->hapticGrabbable = haptic;
            bat->ghostingVFX =
                object.AddChild("Trail").Add<ParticleSystem>(ParticleSettings{.rate = 30, .loops = true});
            bat->ghostingVFX->emissionEnabled = false;
        });
        hand = AddHand();
        // Record returns a reference to a list that goes on growing. It is kept as a pointer
        // because the hand is made here and not in the constructor.
        pulses = &Record(hand->GetObject().Add<Haptics>().OnPulse());
        passenger = Object::Create("Passenger", [](Object& object) {
            object.SetPosition({0, 0, 5});
            object.Add<passengers::PassengerViewGeneration>();
            object.AddChild("Chest").Add<BoxCollider>(Vec3(0.4f));
        });
        Step();
    }

    int Strikes() const {
        // Strikes are counted by the exact text of a log line, so rewording that message in the
        // bat would bring the counts to zero.
        return int(std::ranges::count(Logged(LogType::Log), std::string("Impacting with Passenger")));
    }
    std::vector<int> SoundsPlaying() const {
        std::vector<int> playing;
        for (std::size_t i = 0; i < bat->hitAudios.size(); ++i)
            if (bat->hitAudios[i]->audioSource->IsPlaying()) playing.push_back(int(i));
        return playing;
    }
    std::shared_ptr<const Material> Look() const { return look->SharedMaterial(); }

    Ref<MirrowackBat> bat;
    Ref<Renderer> look;
    Ref<Hand> hand;
    const std::vector<HapticPulse>* pulses = nullptr;
    Ref<Object> passenger;
};

TEST_F(BatInHand, AStrikeJoltsTheHandAndLeavesATrailAndALeaningPassengerIsStruckOnceASecond) {
    Build(true);
    ASSERT_TRUE(hand->Select(*bat->grabInteractable));
    Advance(200ms);
    passenger->SetPosition({});
    Step();
    EXPECT_EQ(Strikes(), 1);
    EXPECT_TRUE(bat->ghostingVFX->IsEmitting());
    Step(2);
    EXPECT_FALSE(pulses->empty());

    // Still in contact, he is struck again once the cooldown is over, and the trail is drawn out.
    Advance(900ms);
    // Together with the steps above, 900 ms stays inside the one-second pause; the 200 ms that
    // follow go past it.
    EXPECT_EQ(Strikes(), 1);
    Advance(200ms);
    EXPECT_EQ(Strikes(), 2);
    passenger->SetPosition({0, 0, 5});
    Advance(800ms);
    // About 1.9 s after the first strike. A trail timed from that strike alone would be over; the
    // second strike renewed it, and 300 ms later it has ended too.
    EXPECT_TRUE(bat->ghostingVFX->IsEmitting());
    Advance(300ms);
    EXPECT_FALSE(bat->ghostingVFX->IsEmitting());

    // Where he is safe, nothing strikes him.
    passenger->Find("Chest")->AddTag(std::string(foundation::tags::RespawnableSafeArea));
    // The tag sits on the chest, the object with the collider, and was set while he was out of
    // reach. The two seconds that follow would leave room for further strikes.
    passenger->SetPosition({});
    Advance(2s);
    EXPECT_EQ(Strikes(), 2);
}

TEST_F(BatInHand, TheSwingIsTimedOnTheClockThatMovesIt) {
    Build(true);
    Time::SetScale(0.5f);
    passenger->SetPosition({0, 0, 1});
    ASSERT_TRUE(hand->Select(*bat->grabInteractable));
    Advance(1s);
    // 2 m/s of game time, from a standstill up to 100 ms earlier: the third of four sounds.
    Object& arm = hand->GetObject();
    for (int frame = 0; frame < 100 && Strikes() == 0; ++frame) {
        // Moves 2 m for a second of scaled time. A bat that measured with the unscaled clock would
        // see twice the time and so 1 m/s, which is the second sound, index 1.
        arm.SetPosition(arm.Position() + axis::Forward * 2.f * Time::DeltaSeconds());
        Step();
    }
    EXPECT_EQ(Strikes(), 1);
    EXPECT_THAT(SoundsPlaying(), ElementsAre(2));
}

TEST_F(BatInHand, GlowsOnlyOnceItsGameHasBeenVisited) {
    Build(false);
    EXPECT_EQ(Look()->emission, Color(0, 0, 0, 1));
    EXPECT_EQ(Look()->texture, bat->lockedTexture);
    // Locked, it strikes nobody.
    ASSERT_TRUE(hand->Select(*bat->grabInteractable));
    passenger->SetPosition({});
    Advance(1s);
    EXPECT_EQ(Strikes(), 0);

    // Switched off and on while it is dark, it still knows its own glow.
    bat->SetEnabled(false);
    // Coming back on must not take the black emission of the locked state for the bat's own, or
    // unlocking would restore black.
    bat->SetEnabled(true);
    // What the wait after a visit to its store page ends with.
    bat->SetUnlockedTexture();
    EXPECT_EQ(Look()->emission, OwnGlow);
    EXPECT_EQ(Look()->texture, bat->unlockedTexture);
}

}  // namespace
}  // namespace velmora::commerce
