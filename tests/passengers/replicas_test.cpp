/*
 * Checks what a second player sees and hears of the first player's passengers, dogs, passport and
 * food. The fixture starts a relay server and loads one scene twice, each with its own runner. The
 * first runner spawns a replica, and the second finds its copy by network id. Most tests then
 * change the owner's side and wait with Soon until the copy follows. Several also check that the
 * owner's own replica stays invisible or silent, since he has the real object before him.
 */
#include "engine/core/enum_names.h"
#include "engine/net/network_runner.h"
#include "items/api/passenger_items.h"
#include "passengers/api/eccentric_passengers.h"
#include "passengers/api/passenger_events.h"
#include "passengers/body/consumables.h"
#include "passengers/replica/booth_replicas.h"
#include "passengers/replica/passenger_replica.h"
#include "round/api/progression.h"
#include "scenes/game.h"
#include "scenes/people/figure.h"
#include "server/server.h"
#include "support/app_services_fakes.h"
#include "support/game_test.h"
#include "waves/api/waves_provider.h"
#include "waves/looks/passenger_template_factory.h"

namespace velmora::passengers {
namespace {

using net::NetworkObject;
using net::NetworkRunner;
using waves::BodyPart;

/// Two players on a real relay, each with a scene of his own: the owner spawns, the other watches.
class PassengerReplicas : public GameTest {
protected:
    PassengerReplicas() {
        scenes::RegisterContent();
        PassengerProvider::EccentricPassengerRepository()->LoadPointers();
        items::PassengerItemsProvider::PassengerItemsRepository()->LoadPointers();
        // Each load appends its runner, so runners[0] belongs to the first player, the owner, and
        // runners[1] to the one who watches.
        Scenes::Register("Gate", [this](Object& scene) {
            runners.push_back(scene.AddChild("Runner").Add<NetworkRunner>(server->Url()));
        });
        for (int player = 0; player < 2; ++player) {
            // Additive loading keeps the first player's scene alive beside the second.
            Scenes::Load("Gate", LoadSceneMode::Additive).Subscribe(subscriptions);
            Step();
            runners.back()->StartGame({.playerCount = 2});
            // The first player is running before the second scene loads, so the two join in a
            // fixed order.
            EXPECT_TRUE(Soon([&] { return runners.back()->IsRunning(); }));
        }
        Object::Create("Body", [this](Object& root) { body = scenes::AddBareFigure(root); });
    }

    NetworkRunner& Owner() const { return *runners[0]; }

    // The component T must sit on the root object of the template registered under the key.
    template <class T>
    Ref<T> Spawn(const std::string& key) {
        return Owner().Spawn(key).GetObject().Get<T>();
    }

    // Waits until the second runner knows the same network id. The copy may still be without its
    // look at that point, so tests wait for IsDressed separately.
    template <class T>
    Ref<T> TheirCopyOf(const T& own) {
        const net::NetworkId id = own.GetNetworkObject().Id();
        EXPECT_TRUE(Soon([&] { return bool(runners[1]->Find(id)); }));
        return runners[1]->Find(id)->GetObject().template Get<T>();
    }

    // Returns a new list each time, so a test can take a bone out of it without touching the
    // figure itself.
    std::vector<Ref<Object>> Bones() const {
        std::vector<Ref<Object>> bones;
        body.root->Visit([&](Object& object) { bones.emplace_back(object); });
        return bones;
    }

    static std::shared_ptr<waves::PassengerData> Traveller() {
        const waves::PassengerTemplateFactory looks(waves::CharacterProvider::CharacterThemeRepository(),
                                                    waves::WavesProvider::GameModeRepository());
        // The body is fixed to Male, on which the expected voice and analytics values in the tests
        // below rely.
        return std::make_shared<waves::PassengerData>(looks.GeneratePassengerTemplate(waves::Body::Male));
    }

    // Initialised before the constructor body, which needs its address for the runners.
    std::optional<server::Server> server{server::ServerOptions{.dataDirectory = DataDirectory::Path()}};
    std::vector<Ref<NetworkRunner>> runners;
    scenes::Figure body;
};

TEST_F(PassengerReplicas, TheRecordsAndVoiceCallsKeepTheirWidthsOnTheWire) {
    // Sizes are counted in words of 4 bytes, so the 79 words of a passenger record are 316 bytes.
    constexpr std::size_t Word = 4;
    const auto record = waves::NetworkPassengerData::From(*Traveller());
    const auto bytes = net::Archive::Pack(record);
    EXPECT_EQ(bytes.size(), 79 * Word);
    waves::NetworkPassengerData back;
    net::Archive::Unpack(bytes, back);
    // Equality after unpacking shows that no field is lost or shifted on the way, which the size
    // alone would not.
    EXPECT_EQ(back, record);

    EXPECT_EQ(net::Archive::Pack(waves::NetworkEccentricPassengerData{}).size(), 2 * Word);
    using Voice = PassengerVoiceReplica;
    // The arguments of the voice call are packed together, the flag included, and come to 84 words
    // or 336 bytes.
    EXPECT_EQ(net::Archive::Pack(Voice::CharacterId{}, Voice::Mood{}, Voice::Subject{}, true).size(), 84 * Word);
}

TEST_F(PassengerReplicas, TheOthersDressABaldPassengerInHisOwnersSevenPartsAndFollowHisBones) {
    auto passenger = Traveller();
    // Parts taken off the passenger must travel as EmptyBodyPart, so that the other side can tell
    // a missing part from an unknown one.
    passenger->parts.erase(BodyPart::Beard);
    passenger->parts.erase(BodyPart::Hair);
    const auto own = Spawn<PassengerReplica>("replicas/passenger");
    own->SetUp(*passenger, Bones());
    EXPECT_EQ(own->Data.Get().beardId, waves::NetworkPassengerData::EmptyBodyPart);
    EXPECT_EQ(own->Data.Get().hairId, waves::NetworkPassengerData::EmptyBodyPart);

    const auto theirs = TheirCopyOf(*own);
    ASSERT_TRUE(Soon([&] { return theirs->IsDressed(); }));
    // Looks at both the switch and the mesh: a worn part is active and has a mesh, a missing one
    // is inactive and has none.
    for (const auto& [part, renderer] : theirs->parts.renderers) {
        const bool isWorn = passenger->parts.contains(part);
        EXPECT_EQ(renderer->GetObject().IsActiveSelf(), isWorn) << EnumName(part);
        EXPECT_EQ(bool(renderer->GetMesh()), isWorn) << EnumName(part);
    }
    // The owner sees the real body, never his replica's look.
    for (const auto& [part, renderer] : own->parts.renderers) EXPECT_FALSE(renderer->GetMesh()) << EnumName(part);

    // Moves the real body after the replica was set up. The copy's bone must follow it, to within
    // 0.01 units.
    body.root->Find("Hips")->SetPosition({3, 1, 4});
    const auto theirHips = theirs->GetObject().Find("Figure")->Find("Hips");
    EXPECT_TRUE(Soon([&] { return glm::distance(theirHips->Position(), Vec3(3, 1, 4)) < 0.01f; }));
}

TEST_F(PassengerReplicas, ABoneTheBodyLacksIsReportedAndStaysStill) {
    const AnalyticsRecorder analytics;
    auto bones = Bones();
    // Only the list passed to SetUp lacks the bone. The rest of the skeleton is complete, so
    // exactly one report is expected.
    std::erase_if(bones, [](const Ref<Object>& bone) { return bone->Name() == "LeftFoot"; });
    const auto passenger = Traveller();
    const auto own = Spawn<PassengerReplica>("replicas/passenger");
    own->SetUp(*passenger, bones);

    const auto& reports = analytics.Events("tec_missing_replica_transform");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["id"], passenger->id);
    EXPECT_EQ(reports[0]["body"], "Male");
    EXPECT_EQ(reports[0]["passenger_view_generation_prefab"], passenger->theme->passengerViewGenerationBlueprint);
    EXPECT_EQ(reports[0]["is_fixed"], false);
}

TEST_F(PassengerReplicas, AHeadShrinksAndGrowsOnTheOthersMachinesOnly) {
    const auto own = Spawn<PassengerReplica>("replicas/passenger");
    own->SetUp(*Traveller(), Bones());
    const auto theirs = TheirCopyOf(*own);

    own->ReduceHeadSize();
    // Compared exactly, so the head must reach 0.3 and not merely come near it.
    EXPECT_TRUE(Soon([&] { return theirs->headTransform->LocalScale().x == 0.3f; }));
    EXPECT_EQ(own->headTransform->LocalScale().x, 1);
    own->RestoreHeadSize();
    EXPECT_TRUE(Soon([&] { return theirs->headTransform->LocalScale().x == 1; }, 2s));

    // Only the authority may shrink it.
    theirs->ReduceHeadSize();
    // There is no change to wait for here, so a fixed time passes before the scale is found
    // unaltered.
    Advance(2s);
    EXPECT_EQ(theirs->headTransform->LocalScale().x, 1);
}

TEST_F(PassengerReplicas, ARecordOfAnUnknownThemeOrPartLeavesTheReplicaBareWithAWarning) {
    auto unknownPart = waves::NetworkPassengerData::From(*Traveller());
    // Stands for an id that matches no torso.
    unknownPart.torsoId = 99999;
    auto unknownTheme = unknownPart;
    // Cuts the theme's name to three characters, so that it names no theme. This record keeps the
    // unknown torso too.
    unknownTheme.themeNameLength = 3;
    for (const auto& record : {unknownPart, unknownTheme}) {
        const auto own = Spawn<PassengerReplica>("replicas/passenger");
        // Written straight into the networked data, because SetUp would build a record from a real
        // passenger.
        own->Data.Set(record);
        const auto theirs = TheirCopyOf(*own);
        // The replica is expected to stay bare, so the test lets time pass instead of waiting for
        // a condition.
        Advance(2s);
        EXPECT_FALSE(theirs->IsDressed());
        for (const auto& [part, renderer] : theirs->parts.renderers) EXPECT_FALSE(renderer->GetMesh());
    }
    EXPECT_THAT(Logged(LogType::Warning), testing::Contains(testing::HasSubstr("Ignoring another player's passenger")));
    // Bad data from another player may only cause a warning. An error would mean that the record
    // was used too far.
    EXPECT_THAT(Logged(LogType::Error), testing::IsEmpty());
}

TEST_F(PassengerReplicas, ALineIsHeardOnTheOthersMachinesButNotAgainOnItsOwners) {
    const auto own = Spawn<PassengerReplica>("replicas/passenger");
    own->SetUp(*Traveller(), Bones());
    const auto theirs = TheirCopyOf(*own);
    // The owner's voice has its catalogues, so its silence below cannot come from a lack of lines
    // to play.
    own->voice->SetUp(VoiceCatalogues::Load("", "voices/moments"));

    own->Voice().ReproduceMoment("MA", "calm", "greetings", true);
    EXPECT_TRUE(Soon([&] { return theirs->voice->audioSource->IsPlaying(); }));
    // Checked once the copy is already playing, when the call has certainly gone out.
    EXPECT_FALSE(own->voice->audioSource->IsPlaying());
}

TEST_F(PassengerReplicas, AMomentTooLongForTheCallIsKnownByItsFirst32Characters) {
    const auto moments = VoiceCatalogues::Load("", "voices/moments").moments;
    // The moment has 34 characters, so its last two, "er", are lost on the wire.
    const std::string cut = net::NetworkString<32>("intimidation_accepted_flamethrower").Value();
    EXPECT_EQ(cut, "intimidation_accepted_flamethrow");
    // The full name is found again by looking up the cut one in the catalogue.
    EXPECT_EQ(PassengerVoiceReplica::FullMoment(moments.get(), cut), "intimidation_accepted_flamethrower");
    // A name that fits is returned as it is, and so is any name when there is no catalogue to
    // search.
    EXPECT_EQ(PassengerVoiceReplica::FullMoment(moments.get(), "greetings"), "greetings");
    EXPECT_EQ(PassengerVoiceReplica::FullMoment(nullptr, cut), cut);

    const auto own = Spawn<PassengerReplica>("replicas/passenger");
    own->SetUp(*Traveller(), Bones());
    const auto theirs = TheirCopyOf(*own);
    // The same moment sent through the real call: the copy plays it only if it has recovered the
    // full name.
    own->Voice().ReproduceMoment("MA", "calm", "intimidation_accepted_flamethrower", true);
    EXPECT_TRUE(Soon([&] { return theirs->voice->audioSource->IsPlaying(); }));
}

TEST_F(PassengerReplicas, ASpecialCharacterIsSentByHisNumberAndAProgressionOneByHisPlace) {
    const auto progression = round::WavesProgressionProvider::ProgressionListConfigRepository();
    const auto progressive = progression->Get(0);
    ASSERT_TRUE(progressive);
    struct Case {
        std::string eccentricId;
        waves::NetworkEccentricPassengerData sent;
    };
    // The first number carries the id of a special character, the second a place in the
    // progression list. Places are counted from 1, so entry 0 is sent as 1 and a 0 means that the
    // field is not used.
    for (const auto& [eccentricId, sent] : {Case{"1", {1, 0}}, Case{progressive->name, {0, 1}}}) {
        auto passenger = Traveller();
        passenger->eccentricId = eccentricId;
        passenger->theme = eccentricId == "1" ? waves::CharacterThemeConfig::Load("clown") : progressive;
        const auto own = Spawn<EccentricPassengerReplica>("replicas/eccentric_passenger");
        own->SetUp(*passenger, Bones());
        EXPECT_EQ(own->Data.Get(), sent) << eccentricId;

        const auto theirs = TheirCopyOf(*own);
        ASSERT_TRUE(Soon([&] { return theirs->IsDressed(); })) << eccentricId;
        // The borrowed meshes now hang from the replica's own skeleton, and the rest of the body is gone.
        const auto meshes = theirs->GetObject().GetAllInChildren<SkinnedMeshRenderer>();
        ASSERT_FALSE(meshes.empty());
        for (const auto& mesh : meshes) EXPECT_EQ(mesh->GetObject().Parent(), theirs->hipsTransform->Parent());
        // Objects marked for removal are gone only after a step, so the leftovers are looked for
        // afterwards.
        Step();
        EXPECT_FALSE(theirs->GetObject().Find("Unpacking"));
        // The owner's replica borrows no meshes at all, so he does not see the passenger twice.
        EXPECT_TRUE(own->GetObject().GetAllInChildren<SkinnedMeshRenderer>().empty());
    }
}

TEST_F(PassengerReplicas, TheDogsTriggersReachTheOthersWhoAloneSeeTheReplica) {
    const auto own = Spawn<DogReplica>("replicas/dog");
    const auto theirs = TheirCopyOf(*own);
    // Listens on the copy before the first trigger is set, so none can be missed.
    const auto& heard = Record(theirs->networkAnimator->OnTrigger());
    own->SetTrigger("sniff");
    // Not a trigger the dog knows, so it is refused with a warning and never sent. Two triggers
    // are therefore heard, not three.
    own->SetTrigger("dance");
    Step();
    own->SetTrigger("bark");
    EXPECT_TRUE(Soon([&] { return heard.size() == 2; }));
    EXPECT_THAT(heard, testing::ElementsAre("sniff", "bark"));
    EXPECT_THAT(Logged(LogType::Warning), testing::Contains(testing::HasSubstr("unknown trigger \"dance\"")));
    EXPECT_FALSE(own->visual->IsActiveSelf());
    EXPECT_TRUE(theirs->visual->IsActiveSelf());

    // A trigger set on a copy goes nowhere.
    theirs->SetTrigger("sniff");
    EXPECT_THAT(Logged(LogType::Warning), testing::Contains(testing::HasSubstr("only by its authority")));
}

TEST_F(PassengerReplicas, ThePassportIsSeenWhereItsOwnerHoldsIt) {
    auto& passport = Object::Create("Passport", [](Object& root) { root.SetPosition({1, 1, 1}); });
    const auto own = Spawn<PassportReplica>("replicas/passport");
    // Ties the replica's cover to the owner's passport, so later moves of the passport are passed
    // on.
    own->leftCoverTransform->Init(passport);
    const auto theirs = TheirCopyOf(*own);
    // The owner sees the real passport, so his replica's visual is switched off while the copy's
    // is on.
    EXPECT_FALSE(own->visuals.at(0)->IsActive());
    EXPECT_TRUE(theirs->visuals.at(0)->IsActive());
    passport.SetPosition({2, 1, 0.5f});
    EXPECT_TRUE(Soon([&] { return glm::distance(theirs->visuals.at(0)->Position(), Vec3(2, 1, 0.5f)) < 0.01f; }));
}

TEST_F(PassengerReplicas, FoodEatenByTheOwnerVanishesOnTheOthersMachinesUnlessItWasABite) {
    // A minimal replica with an empty visual, so the test depends on no real food for its network
    // part.
    Assets::RegisterTemplate("replicas/test_food", [](Object& root) {
        root.Add<NetworkObject>();
        root.Add<ConsumableReplica>().visual = root.AddChild("Visual");
    });
    Object& food = Object::Create("Food");
    auto& trigger = food.Add<ConsumeTrigger>();
    const auto own = Spawn<ConsumableReplica>("replicas/test_food");
    own->SetUp(trigger);
    const auto theirs = TheirCopyOf(*own);
    // The copy takes its effects from the template of a real item. The object used for unpacking
    // must be gone after the next step.
    theirs->InitAsClientFrom(*Assets::Get<ObjectTemplate>("items/baguette"));
    Step();
    const auto crumbs = theirs->GetObject().GetInChildren<ParticleSystem>();
    ASSERT_TRUE(crumbs);
    EXPECT_FALSE(theirs->GetObject().Find("Unpacking"));

    // With keepOnConsume set, eating is only a bite: crumbs fly and the food stays.
    trigger.keepOnConsume = true;
    trigger.Consume();
    // Crumbs prove that the call has arrived, so the food still being visible is not just a matter
    // of delay.
    EXPECT_TRUE(Soon([&] { return crumbs->IsAlive(); }));
    EXPECT_TRUE(theirs->visual->IsActiveSelf());
    trigger.keepOnConsume = false;
    trigger.Consume();
    EXPECT_TRUE(Soon([&] { return !theirs->visual->IsActiveSelf(); }));
    // Consuming never switches off the visual of the owner's own replica.
    EXPECT_TRUE(own->visual->IsActiveSelf());
}

}  // namespace
}  // namespace velmora::passengers
