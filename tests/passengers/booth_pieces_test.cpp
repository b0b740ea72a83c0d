/*
 * Exercises what surrounds a passenger at the booth: passport, clothes, wanted board, dog, food,
 * hands and avatar effects. A typical test spawns items with Make or brings in a passenger, starts
 * recording a stream of events, acts, lets time pass and compares the number or order of what was
 * recorded. Items need about two seconds after spawning before they can be eaten, and the dog
 * needs up to about five to finish with what it was offered, so most waits are 2.1 s or 5.1 s. The
 * headset tests also change the global platform setting and put it back afterwards.
 */
#include "commerce/api/player_avatars.h"
#include "engine/core/content.h"
#include "engine/render/model.h"
#include "engine/render/renderer.h"
#include "foundation/settings/environment.h"
#include "items/api/hidden_item_area.h"
#include "passengers/api/eccentric_passengers.h"
#include "passengers/api/wanted_pictures.h"
#include "passengers/behaviour/eccentric_passengers.h"
#include "passengers/body/consumables.h"
#include "passengers/body/small_components.h"
#include "passengers/booth_test.h"
#include "passengers/dog/dog_view.h"
#include "passengers/passport/passport_spawner.h"
#include "round/api/bomb.h"

namespace velmora::passengers {
namespace {

using testing::ElementsAre;

class Booth : public BoothTest {
protected:
    // Spawns the named item at one fixed spot, so several items overlap there. Being kinematic,
    // they neither fall nor push each other away.
    items::PassengerItem& Make(const std::string& name) {
        auto& item = *Item(name)->GetPrefab().Instantiate(Pose{{0, 0.2f, -3}}).Get<items::PassengerItem>();
        item.SetKinematicAs(true);
        return item;
    }
    items::ItemPtr Wearable(items::WearableType type) {
        const auto repository = items::PassengerItemsProvider::PassengerItemsRepository();
        const auto& loaded =
            Record(repository->GetRandomWearableItem({type}, {"Everyday", "Costume"}, {}).ToObservable());
        // The repository answers asynchronously, so time has to run until the item arrives. If
        // none comes, at(0) throws and ends the test instead of reading past the end.
        EXPECT_TRUE(AdvanceUntil([&] { return !loaded.empty(); }));
        return loaded.at(0);
    }
    const PassportView& Passport() const { return *booth.passports->CurrentPassport(); }
};

TEST_F(Booth, APassportTakesOneMarkOnTheNearerPageAndGoesWithTheWave) {
    Receive(Traveller());
    EXPECT_THAT(Passport().passportNumberText->GetText(), testing::MatchesRegex("[A-Z]{3}[0-9]{3}"));
    EXPECT_TRUE(Passport().picture->texture);

    // The mark falls 0.1 to the left of the passport's centre, which picks the left page. The
    // verdict after it must not add a second mark on the right.
    booth.passports->CurrentPassport()->Stamp(false, Passport().GetObject().Position() - Vec3(0.1f, 0, 0));
    Judge(false);
    Step(3);
    EXPECT_TRUE(Passport().leftStampDecal.rejected->IsActive());
    EXPECT_FALSE(Passport().rightStampDecal.rejected->IsActive());

    WavesProvider::OnFinishWaveEvent().OnNext({});
    EXPECT_FALSE(booth.passports->CurrentPassport());
}

TEST_F(Booth, APhotoFinishedAfterItsPassportIsGoneIsDropped) {
    const auto passenger = Traveller();
    Board({.passengersData = {passenger}});
    ASSERT_TRUE(AwaitArrival(1));
    // The wave ends as soon as he arrives, while his photo is still being made. The second that
    // follows gives a late photo time to turn up, and it must not reach the album.
    WavesProvider::OnFinishWaveEvent().OnNext({});
    Advance(1s);

    const auto album = WavesProvider::CriminalFailedRepository();
    album->SetAsFailed(passenger);
    EXPECT_TRUE(album->GetMissFlightFailedOnes().empty());
}

TEST_F(Booth, AnEccentricBringsHisOwnNameAndPhoto) {
    const auto eccentrics = PassengerProvider::EccentricPassengerRepository();
    eccentrics->LoadPointers();
    const std::string id = eccentrics->GetRandomEccentricPassengerId();
    const auto theme = eccentrics->GetTheme(id);
    Receive(std::make_shared<waves::PassengerData>(waves::PassengerTemplateFactory::SpecialCharacter(theme, id)));

    EXPECT_EQ(Passport().nameText->GetText(), eccentrics->GetPassportName(id));
    // Both sides must be the very same texture from his theme, not a picture taken of him at the
    // booth.
    EXPECT_EQ(Passport().picture->texture, Assets::Get<Texture>(theme->photo));
}

TEST_F(Booth, AnEccentricsIdIsAPlainNumberOfHisOwn) {
    // The file name and the id agree, and the other fields are the same in each file, so only the
    // id can make a file fail.
    const auto file = [](std::string_view id) {
        return ContentNode(Json::Parse(fmt::format(R"({{"id":"{}","passportName":"A","characterTheme":"clown"}})", id)),
                           fmt::format("EccentricPassenger/{}.json", id));
    };
    EXPECT_EQ(EccentricPassengerRepository::Read({file("4"), file("12")}).size(), 2u);
    // A repeated id would leave the bingo card drawing for ever; a padded one is not found again by a copy.
    for (const auto& files : {std::vector{file("4"), file("4")}, {file("07")}, {file("+7")}, {file("seven")}}) {
        // The last file of a list is the offending one, which is why the message prints it.
        EXPECT_THROW(EccentricPassengerRepository::Read(files), ContentException) << files.back().Raw().Dump();
    }
}

TEST_F(Booth, EveryThemeHasABodyAndAVoice) {
    // Reads the folder itself, so a theme added later is checked without a change here.
    for (const std::filesystem::path file : Content::List("themes", ".json")) {
        const auto theme = waves::CharacterThemeConfig::Load(file.stem());
        SCOPED_TRACE(theme->name);
        const auto& body = Assets::Get<ObjectTemplate>(theme->passengerViewGenerationBlueprint)->Instantiate();
        EXPECT_GE(body.Get<PassengerViewGeneration>()->passengerItemsScanArea.size(),
                  PassengerViewGeneration::MinPockets);
        // A theme's voice has to include greetings, whatever else it contains.
        EXPECT_THAT(VoiceCatalogues::Load(theme->itemVoice, theme->momentVoice).moments->Voices(),
                    testing::Contains(testing::Field(&VoiceSetUp::subject, "greetings")));
    }
}

TEST_F(Booth, HairAndWigsStayHiddenUntilTheHatIsTaken) {
    const auto passenger = Traveller();
    passenger->wearableItems = {Wearable(items::WearableType::Hair), Wearable(items::WearableType::Hat)};
    Receive(passenger);
    // Hidden items are included because the hair starts inactive. The list follows the order given
    // above: hair at 0, hat at 1.
    const auto worn = Front().GetObject().GetAllInChildren<items::PassengerWearableItem>(Inactive::Include);
    const Renderer& hair = *FrontBody().parts.renderers.at(waves::BodyPart::Hair);
    // The worn hair and the body's own hair renderer must both be off; either one showing would
    // fail this.
    EXPECT_FALSE(worn.at(0)->GetObject().IsActive() || hair.IsEnabled());

    worn.at(1)->Throw();
    EXPECT_TRUE(worn.at(0)->GetObject().IsActive() && hair.IsEnabled());
}

TEST_F(Booth, TheWantedBoardShowsWhenItsPicturesAreMadeAndTheTutorialAllows) {
    const Object& board = booth.wantedPictures->GetObject();
    // Switched off before the pictures are made, so that the finished pictures alone must not
    // bring the board up.
    FaceIdentificationProvider::OnToggleWantedPictures().OnNext({false});
    Board({.criminalsData = Travellers(8)});
    Advance(6s);
    EXPECT_FALSE(board.IsActive());

    FaceIdentificationProvider::OnToggleWantedPictures().OnNext({true});
    ASSERT_TRUE(board.IsActive());
    // A set counts distinct faces: eight criminals, but six different pictures on the board. A
    // missing texture would count as one of them, hence the separate check for null.
    std::set<std::shared_ptr<Texture>> faces;
    for (const auto& quad : board.GetAllInChildren<Renderer>()) faces.insert(quad->SharedMaterial()->texture);
    EXPECT_EQ(faces.size(), 6u);
    EXPECT_FALSE(faces.contains(nullptr));

    // The switch is still on here, so it is the lack of criminals that hides the board.
    Board({});
    Advance(6s);
    EXPECT_FALSE(board.IsActive());
}

TEST_F(Booth, TheDogEatsFoodAfterFoodButWantsPeaceOtherwise) {
    const auto& triggers = Record(booth.dog->TriggerEvents());
    Object& first = Make("apple").GetObject();
    Object& second = Make("apple").GetObject();
    Object& toy = Make("maraca").GetObject();
    Advance(2.1s);

    // All four come at once. The first apple is taken and the second waits its turn, but the toy
    // and the stroke find the dog busy and are dropped, leaving just two sniffEat triggers.
    // Offered again when the dog is free, the toy gives sniff and sniffReject, and the stroke
    // gives pet.
    for (Object* offered : {&first, &second, &toy}) booth.dog->Offer(*offered);
    booth.dog->Pet();
    Advance(5.1s);
    EXPECT_EQ(analytics.Events("gpy_dog_check").size(), 2u);
    EXPECT_FALSE(first.IsActive() || second.IsActive());

    booth.dog->Offer(toy);
    Advance(5.1s);
    booth.dog->Pet();
    EXPECT_THAT(triggers, ElementsAre("sniffEat", "sniffEat", "sniff", "sniffReject", "pet"));
}

TEST_F(Booth, TheDogMouthsWhatItCannotEatAndLeavesItUneatenAndUntold) {
    const auto& triggers = Record(booth.dog->TriggerEvents());
    Object& sock = Make("sock").GetObject();
    Object& poison = Make("poison").GetObject();
    Advance(2.1s);
    // Still too fresh from the suitcase to be eaten.
    Object& apple = Make("apple").GetObject();

    // The apple goes first because it would be old enough to eat after another item's 5.1 s. All
    // three start the same eating gesture, yet nothing disappears and no event is sent.
    for (Object* offered : {&apple, &sock, &poison}) {
        booth.dog->Offer(*offered);
        Advance(5.1s);
    }
    EXPECT_TRUE(sock.IsActive() && poison.IsActive() && apple.IsActive());
    EXPECT_TRUE(analytics.Events("gpy_dog_check").empty());
    EXPECT_THAT(triggers, ElementsAre("sniffEat", "sniffEat", "sniffEat"));
}

TEST_F(Booth, TheDogFindsAHiddenBombUnlessItsContainerIsGone) {
    const auto& triggers = Record(booth.dog->TriggerEvents());
    // The teddy taken away gives a lone sniff, since it is gone before the dog can answer. The one
    // that stays gives sniff and then sniffBark, and its hiding place is opened to view.
    for (const bool isTakenAway : {true, false}) {
        auto& teddy = Make("teddy_bear");
        teddy.HideItem(Item("bomb"), {});
        booth.dog->Offer(teddy.GetObject());
        if (isTakenAway) teddy.DestroyObjectSafely();
        Advance(5.1s);
        if (!isTakenAway) EXPECT_TRUE(teddy.hiddenPassengerItemArea->IsVisible());
    }
    EXPECT_THAT(triggers, ElementsAre("sniff", "sniff", "sniffBark"));
}

TEST_F(Booth, AnExplosionKillsTheDogExceptInTraining) {
    const auto& triggers = Record(booth.dog->TriggerEvents());
    // The training wave comes first, as the dog must survive it: it only growls. The second
    // explosion kills it, and the stroke afterwards adds no trigger.
    for (const auto type : {waves::WaveType::SentrovaFTUE, waves::WaveType::SentrovaGameplay}) {
        WavesProvider::GetWaveService()->SetCurrentWave({.waveType = type});
        round::SentrovaEventsProvider::OnBombExplodedEvent().OnNext();
    }
    booth.dog->Pet();
    EXPECT_THAT(triggers, ElementsAre("growl", "death"));
}

TEST_F(Booth, APassengerEatsSomeApplesAndRefusesTheRest) {
    std::vector<Ref<ConsumeTrigger>> apples(12);
    std::ranges::generate(apples, [&] { return Make("apple").GetObject().Get<ConsumeTrigger>(); });
    Receive(Traveller());

    // Which apples he takes is not fixed, so each one only has to agree with his reaction: gone if
    // he eats, still there if he refuses. Over the dozen, both outcomes must occur.
    std::set<bool> outcomes;
    for (const auto& apple : apples) {
        Front().GetObject().GetInChildren<PassengerConsumeArea>()->AttemptToConsume(*apple);
        const bool eats = IsIn("PassengerEatState");
        EXPECT_TRUE(eats || IsIn("PassengerRejectState"));
        ASSERT_TRUE(Reaches("PassengerIdleState"));
        EXPECT_EQ(apple->GetObject().IsActive(), !eats);
        outcomes.insert(eats);
    }
    EXPECT_EQ(outcomes.size(), 2u);
}

TEST_F(Booth, AnAppleWhoseCrumbsStillFlyIsNeitherEatenAgainNorRefused) {
    Receive(Traveller());
    Advance(2.1s);
    Ref<ConsumeTrigger> apple;
    // Not every apple passes this check, so new ones are made until one does. Each waits 2.1 s
    // before it is asked, to be past its fresh time.
    while (!apple || !apple->CanConsume(items::PassengerItemCategory::Food, true)) {
        apple = Make("apple").GetObject().Get<ConsumeTrigger>();
        Advance(2.1s);
    }
    // Recording starts after the search, so only the two attempts below are counted.
    const auto& meals = Record(items::PassengerItemsProvider::ItemPassengerStateRequest());
    const auto& refusals = Record(items::PassengerItemsProvider::ItemPassengerRequestReject());
    const auto& eatings = Record(apple->OnConsume());
    auto& mouth = *Front().GetObject().GetInChildren<PassengerConsumeArea>();
    mouth.AttemptToConsume(*apple);
    Advance(200ms);
    ASSERT_TRUE(apple->GetObject().IsActive()) << "its crumbs fly for a while";
    // A second attempt at 200 ms, while the apple is still active, must count neither as a meal
    // nor as a refusal. By 600 ms the apple is gone.
    mouth.AttemptToConsume(*apple);
    EXPECT_EQ(meals.size(), 1u);
    EXPECT_TRUE(refusals.empty());
    EXPECT_EQ(eatings.size(), 1u);
    Advance(400ms);
    EXPECT_FALSE(apple->GetObject().IsActive());
}

/// A headset's hands, which hold what their grab buttons keep closed.
class HeadsetBooth : public Booth {
protected:
    // The platform is global and outlives the fixture, so the destructor sets it back to mobile
    // for the tests that follow.
    HeadsetBooth() { foundation::CurrentPlatform::Set(foundation::Platform::OCULUS); }
    ~HeadsetBooth() override { foundation::CurrentPlatform::Set(foundation::Platform::MOBILE); }

    // Height and depth match those in Make, so a hand's distance from the food is simply the size
    // of x.
    Hand& HandAt(float x, HandSide side) { return Object::Create("Hand").SetPosition({x, 0.2f, -3}).Add<Hand>(side); }
};

TEST_F(HeadsetBooth, ALeftoverGoesOnlyToTheNearestHandAndOnlyWhileItsGrabButtonIsDown) {
    Hand& left = HandAt(0.1f, HandSide::Left);
    Hand& right = HandAt(0.5f, HandSide::Right);
    // Only the farther hand is closed. The leftover is not passed on to it: the nearest hand
    // decides, and it is open.
    right.grip.Set(1);
    auto& food = Make("maraca").GetObject().Add<ConsumeWithReplaceTrigger>();
    food.replacePrefabs = {Item("apple")->GetPrefab()};
    // Keeps the food after each meal, so that it can be consumed three times here.
    food.keepOnConsume = true;
    food.Consume();
    EXPECT_TRUE(left.IsEmpty() && right.IsEmpty());

    // The hand's own grip stands for its button until the button is named.
    const ReactiveProperty<float> leftButton(1);
    // A named button takes over from the hand's grip: the grip is still 0, but the button reads 1,
    // so the left hand now receives the leftover.
    food.leftInput = leftButton;
    food.Consume();
    const auto leftover = left.FirstSelected();
    EXPECT_TRUE(leftover);
    EXPECT_TRUE(right.IsEmpty());

    // A hand that is neither left nor right has no button to ask.
    Hand& finger = HandAt(0, HandSide::None);
    // At x = 0 this hand is nearer than the left one at 0.1, and it receives the leftover without
    // any button pressed.
    food.Consume();
    const auto last = finger.FirstSelected();
    EXPECT_TRUE(last);

    // The food takes the last leftover it made with it.
    food.GetObject().Destroy();
    Step(2);
    // Only the most recent leftover is tied to the food; the earlier one stays in the left hand.
    EXPECT_FALSE(last);
    EXPECT_TRUE(leftover);
}

TEST_F(HeadsetBooth, AnEatenAppleOrBananaLeavesItsCoreOrPeelInTheHandThatStillGripsIt) {
    for (const auto& [food, leftover] :
         {std::pair("apple", "things/leftovers/apple_core"), std::pair("banana", "things/leftovers/banana_peel")}) {
        for (const bool grips : {false, true}) {
            SCOPED_TRACE(grips ? "gripping" : "let go");
            Hand& hand = HandAt(0, HandSide::Right);
            auto& eaten = Make(food);
            Advance(2.1s);
            const auto trigger = eaten.GetObject().Get<ConsumeTrigger>();
            ASSERT_TRUE(trigger && trigger->CanConsume(items::PassengerItemCategory::Food, false)) << food;
            hand.grip.Set(grips ? 1 : 0);
            trigger->Consume();
            // Long enough for the crumbs to finish and the food to vanish.
            Advance(1s);
            EXPECT_FALSE(eaten.GetObject().IsActive()) << food;
            const auto held = hand.FirstSelected();
            ASSERT_EQ(bool(held), grips) << food;
            if (held) {
                EXPECT_EQ(held->GetObject().GetInChildren<MeshRenderer>()->GetMesh(), LoadModelMesh(leftover)) << food;
            }
            // A hand left at this spot would compete for the leftover of the next round.
            hand.GetObject().Destroy();
            Step();
        }
    }
}

TEST_F(Booth, TheClownsBalloonGoesWithHimEvenOutOfAHand) {
    const auto clown =
        waves::PassengerTemplateFactory::SpecialCharacter(waves::CharacterThemeConfig::Load("clown"), "1");
    Receive(std::make_shared<waves::PassengerData>(clown));
    const auto balloon = Front().GetObject().Find("balloon");
    // Held by a hand, the balloon must still go when its owner leaves, and the reference turns
    // empty once it is destroyed.
    ASSERT_TRUE(Object::Create("Hand").Add<Hand>().Select(*balloon->Get<GrabInteractable>()));

    Judge(true);
    Advance(15s);
    EXPECT_FALSE(balloon);
}

TEST_F(Booth, AWerewolfWithBothPawsUpScaresEveryFourteenSeconds) {
    const auto& howls = Record(commerce::PlayerAvatarsProvider::GetWerewolfHowlEvent());
    Receive(Traveller());
    const auto hands = commerce::PlayerAvatarsProvider::GetHandPositions();
    hands->isLeftHandUp.Set(true);
    EXPECT_TRUE(howls.empty());

    // The second paw sets off the first howl at once. He is calm again by 13.5 s, and with both
    // paws still up the second howl has come by 14.5 s.
    hands->isRightHandUp.Set(true);
    EXPECT_TRUE(IsIn("PassengerFireworksState"));
    Advance(13.5s);
    EXPECT_TRUE(IsIn("PassengerIdleState"));
    Advance(1s);
    EXPECT_EQ(howls.size(), 2u);
}

TEST_F(Booth, AHoverFadeTurnsBackFromWhereItIs) {
    auto& hover = Object::Create("Button").Add<AnimatedHover>();
    hover.target = hover.GetObject().Add<MeshRenderer>();
    hover.Select();
    // The fade is broken off after 0.4 s and reversed for 0.2 s. It has to go back from the value
    // it had reached; a jump to either end first would miss the expected 3.5.
    Advance(0.4s);
    hover.Deselect();
    Advance(0.2s);
    EXPECT_NEAR(hover.target->SharedMaterial()->rimPower, 3.5f, 0.1f);
}

}  // namespace
}  // namespace velmora::passengers
