/*
 * Checks how one player's avatar, wearables, voice and howl reach the replica that another player
 * sees. A real server and two network runners live in one process, each runner in its own
 * additively loaded scene. The first runner spawns the replica, kept as own, and the second finds
 * the same network id, kept as theirs. Choices are made through the global providers and arrive
 * over the network after some delay, so tests wait with Soon before they compare.
 */
#include "commerce/avatars/avatar_replicas.h"
#include "commerce/api/wardrobes.h"
#include "commerce/wardrobes/replica_wearables.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/net/network_runner.h"
#include "engine/net/voice_chat.h"
#include "foundation/audio/sounds.h"
#include "multiplayer/api/player_voice.h"
#include "multiplayer/players/replica_body.h"
#include "scenes/lobby/avatars.h"
#include "server/server.h"
#include "support/app_services_fakes.h"
#include "support/game_test.h"

namespace velmora::commerce {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
namespace avatar_ids = scenes::avatar_ids;

const PlayerWearable Cap = PlayerWearable::Create("wear_hat_0001");
const PlayerWearable Shirt = PlayerWearable::Create("wear_torso_0001");

/// Two players on a real relay, each in a scene of his own. The first spawns his replica; the second looks at it.
class AvatarReplicas : public GameTest {
protected:
    AvatarReplicas() {
        Scenes::Register("Gate", [this](Object& scene) {
            // Each load of the scene appends its runner, so the constructor can reach the newest
            // one through back().
            runners.push_back(scene.AddChild("Runner").Add<net::NetworkRunner>(server.Url()));
        });
        // Registered under the name that Spawn passes to the runner. The components refer to each
        // other, so each is added before the one that needs it, and the references are set by
        // hand.
        Assets::RegisterTemplate("replicas/officer", [](Object& replica) {
            replica.Add<net::NetworkObject>();
            auto& view = replica.AddChild("Avatar");
            auto& body = view.Add<PlayerAvatarView>();
            body.avatars = scenes::AvatarCatalogue();
            body.networkPlayerSpeaker = replica.Add<multiplayer::NetworkPlayerSpeaker>();
            auto& mouth = replica.AddChild("Voice");
            mouth.Add<net::VoiceSpeaker>().source = mouth.Add<AudioSource>();
            view.Add<PlayerReplicaWearablesView>().playerAvatarView = body;
            auto& aim = view.Add<multiplayer::ReplicaBodyTargets>();
            aim.avatarView = body;
            aim.sabotages = view.Add<multiplayer::PlayerAppliedSabotagesView>();
            aim.sabotages->targets = {{multiplayer::SabotageTarget::Head, view.AddChild("Head")}};
            aim.outline = view.Add<multiplayer::Highlightable>();
            replica.Add<WerewolfHowlMultiplayer>().audioResource = foundation::AddSound(replica, "fx/werewolf_howl");
        });
        for (int player = 0; player < 2; ++player) {
            // Additive, so that loading the second player's scene leaves the first one's running.
            Scenes::Load("Gate", LoadSceneMode::Additive).Subscribe(subscriptions);
            Step();
            runners.back()->StartGame({.playerCount = 3});
            EXPECT_TRUE(Soon([&] { return runners.back()->IsRunning(); }));
        }
    }

    static void Select(int id) {
        PlayerAvatarsProvider::SelectPlayerAvatar().Execute(scenes::AvatarCatalogue()->GetById(id));
    }

    /// The first player's replica, on his own device and as the second sees it.
    void Spawn() {
        own = runners[0]->Spawn("replicas/officer").GetObject();
        // The spawn has to travel over the server, so the second runner is asked until it knows
        // the id.
        ASSERT_TRUE(Soon([&] { return bool(runners[1]->Find(own->Get<net::NetworkObject>()->Id())); }));
        theirs = runners[1]->Find(own->Get<net::NetworkObject>()->Id())->GetObject();
        Step(2);
    }

    static Ref<PlayerAvatarView> BodyView(const Ref<Object>& replica) {
        return replica->GetInChildren<PlayerAvatarView>();
    }
    /// The avatar that the replica shows, or -1.
    static int Shown(const Ref<Object>& replica) {
        // Both a missing current avatar and one whose instance is gone count as nothing shown.
        const auto& body = BodyView(replica)->CurrentInstance();
        return body && body->instance ? body->Avatar->id : PlayerAvatarView::Uninitialized;
    }
    // Counts the children named "Body", which would reveal an old body left beside the new one
    // after a change.
    static int Bodies(const Ref<Object>& replica) {
        return int(std::ranges::count_if(replica->Find("Avatar")->Children(),
                                         [](const auto& child) { return child->Name() == "Body"; }));
    }
    static std::vector<PlayerWearable> Worn(const Ref<Object>& replica) {
        const auto& body = BodyView(replica)->CurrentInstance();
        // A body need not have a WearablesComponent, so both steps allow for null and the result
        // is then an empty list.
        const auto wearables = body ? body->instance->GetInChildren<WearablesComponent>() : nullptr;
        return wearables ? wearables->Worn() : std::vector<PlayerWearable>();
    }

    server::Server server{server::ServerOptions{.dataDirectory = DataDirectory::Path()}};
    AnalyticsRecorder analytics;
    std::vector<Ref<net::NetworkRunner>> runners;
    Ref<Object> own, theirs;
};

TEST_F(AvatarReplicas, TheOthersSeeTheChosenAvatarInWhatItWears) {
    // Avatar and clothes are chosen before the spawn, so this part covers the state a replica
    // starts with; the changes further down cover updates to one that is already there.
    Select(avatar_ids::Default);
    WardrobesProvider::EquipWearable()->Execute(Cap);
    WardrobesProvider::EquipWearable()->Execute(Shirt);
    Spawn();
    ASSERT_TRUE(Soon([&] { return Worn(theirs).size() == 2; }));
    EXPECT_EQ(Shown(theirs), avatar_ids::Default);
    EXPECT_THAT(Worn(theirs), ElementsAre(Cap, Shirt));
    // Element by slot type: the hat's is 2 and the top's 7, and the array travels as eleven words.
    const auto& slots = theirs->GetInChildren<PlayerReplicaWearablesView>()->Wearables.Get();
    EXPECT_EQ(slots[2], Cap.KinetraId());
    EXPECT_EQ(slots[7], Shirt.KinetraId());
    // Eleven words of 4 bytes make 44 bytes.
    EXPECT_EQ(net::Archive::Pack(slots).size(), PlayerReplicaWearablesView::WearablesSlotsLength * 4);
    // The body's mouth moves with the voice that comes from the replica.
    const auto lipSync =
        BodyView(theirs)->CurrentInstance()->instance->GetInChildren<multiplayer::PlayerAvatarVoiceLipSync>();
    ASSERT_TRUE(lipSync);
    EXPECT_TRUE(Soon([&] { return lipSync->voice == theirs->Find("Voice")->Get<AudioSource>(); }));
    // A landed sabotage and the seat's outline are for the body that he chose.
    const auto aim = theirs->GetInChildren<multiplayer::ReplicaBodyTargets>();
    EXPECT_EQ(aim->sabotages->targets.at(0).transform, BodyView(theirs)->CurrentInstance()->instance->Find("Head"));
    EXPECT_FALSE(aim->outline->renderers.empty());
    // The owner sees himself in the mirror, not on his replica.
    EXPECT_EQ(Shown(own), PlayerAvatarView::Uninitialized);

    WardrobesProvider::UnequipWearable()->Execute(PlayerWearableType::Hat);
    ASSERT_TRUE(Soon([&] { return Worn(theirs).size() == 1; }));
    EXPECT_THAT(Worn(theirs), ElementsAre(Shirt));

    // A werewolf wears nothing, and takes the officer's place at once.
    Select(avatar_ids::Werewolf);
    ASSERT_TRUE(Soon([&] { return Shown(theirs) == avatar_ids::Werewolf; }));
    // Two more frames give the officer's body time to go before the bodies are counted.
    Step(2);
    EXPECT_EQ(Bodies(theirs), 1);
    EXPECT_THAT(Worn(theirs), IsEmpty());
    // The local wardrobe is asked too: it is the wardrobe of the avatar now selected, and the
    // werewolf's is empty.
    EXPECT_THAT(WardrobesProvider::GetCurrentEquippedWearables()->Execute(), IsEmpty());

    // Back in the officer's body, whose emptied wardrobe the others see too.
    Select(avatar_ids::Default);
    WardrobesProvider::EquipWearable()->Execute(Cap);
    // Had the shirt come back with the officer, two items would be worn and this wait would fail.
    ASSERT_TRUE(Soon([&] { return Shown(theirs) == avatar_ids::Default && Worn(theirs).size() == 1; }));
    EXPECT_THAT(Worn(theirs), ElementsAre(Cap));
    EXPECT_TRUE(TakeExceptions().empty());
}

TEST_F(AvatarReplicas, ABodyComesOnlyWithAChoiceAndAnUnknownOneIsTheOfficer) {
    PlayerAvatarsProvider::SelectedAvatar().Set(nullptr);
    Spawn();
    // Nothing is expected to happen, so there is no condition to wait for; a full second passes
    // instead.
    Advance(1s);
    EXPECT_EQ(Shown(theirs), PlayerAvatarView::Uninitialized);

    Select(avatar_ids::Vampire);
    ASSERT_TRUE(Soon([&] { return Shown(theirs) == avatar_ids::Vampire; }));

    // Writes the networked id directly on the owner's replica, past Select and its catalogue
    // lookup, so that the other side has to deal with the unknown 99 by itself.
    BodyView(own)->AvatarId.Set(99);
    ASSERT_TRUE(Soon([&] { return Shown(theirs) == avatar_ids::Default; }));
    EXPECT_EQ(Bodies(theirs), 1);
}

TEST_F(AvatarReplicas, AHowlIsHeardAtTheWerewolfsReplicaByTheOthersOnly) {
    const auto howled = [](const Ref<Object>& replica) {
        return replica->GetInChildren<WerewolfHowlMultiplayer>()->audioResource->audioSource->IsPlaying();
    };
    // Before his replica has spawned, nobody is there to tell.
    PlayerAvatarsProvider::GetWerewolfHowlEvent().OnNext();
    Select(avatar_ids::Werewolf);
    Spawn();
    // The howl sent before the spawn must be lost, not kept and played once the replica exists.
    Step(5);
    EXPECT_FALSE(howled(theirs));

    PlayerAvatarsProvider::GetWerewolfHowlEvent().OnNext();
    ASSERT_TRUE(Soon([&] { return howled(theirs); }));
    // Checked after the other side has been heard, so the howl has already made its way over the
    // network and the owner's replica is still silent.
    EXPECT_FALSE(howled(own));
}

}  // namespace
}  // namespace velmora::commerce
