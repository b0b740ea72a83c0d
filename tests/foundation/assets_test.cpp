/*
 * Checks how assets are loaded, shared, released and cleaned up around pauses and failures.
 * Releases do not happen on the spot: they are put in a shared queue, whose length tells the tests
 * how many were asked for, and a separate behaviour drains it frame by frame. Requests made before
 * a Step overlap, which is how the tests bring about sharing. State is held in objects that the
 * providers hand out, so a test and the code under test look at the same queue and the same
 * progress.
 */
#include "engine/animation/clip_player.h"
#include "engine/ui/image.h"
#include "foundation/assets/before_play_download.h"
#include "foundation/assets/download_loading_bar.h"
#include "foundation/assets/ref_count_asset_loader.h"
#include "foundation/assets/release_queue.h"
#include "foundation/monitoring/memory_management.h"
#include "foundation/pause/pause.h"
#include "support/game_test.h"

namespace velmora::foundation {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

class SharedAssets : public GameTest {
protected:
    // Only these two keys exist. Tests that need a failure ask for others, such as "eight" or
    // "props/none".
    SharedAssets() {
        Assets::Register("seven", std::make_shared<int>(7));
        Assets::RegisterTemplate("props/cone", [](Object&) {});
    }

    // Adds the behaviour to an object of its own, so that a test can end it by destroying that
    // object. Its initialisation runs under the fixture's subscriptions.
    template <class Behaviour>
    Behaviour& Begin() {
        auto& behaviour = Object::Create("Runner").Add<Behaviour>();
        behaviour.Initialize().Subscribe(subscriptions);
        return behaviour;
    }
    // The list that is returned is empty at first and fills as frames are stepped, so callers keep
    // it by reference.
    const auto& Load(const char* key) { return Record(RefCountAssetLoader::LoadAssetRefCountedObservable<int>(key)); }
    static void Pause(bool paused) { VRPauseNotifierProvider::GetOnPauseAction()->Execute(paused, PauseReason::Error); }

    // Nothing drains this queue unless a test begins the release behaviour, so elsewhere its size
    // only grows.
    const std::shared_ptr<ReleaseQueue> queue = ShelvableProvider::GetReleaseQueue();
};

// Both loads start before a frame has passed and share one entry with two holders. Disposing the
// first holder twice counts once, so the entry stays until the second lets go, and then a single
// release is queued. A missing key yields a null result instead of no result.
TEST_F(SharedAssets, OverlappingFirstLoadsShareAnEntryThatGoesWithItsLastHolder) {
    const auto& first = Load("seven");
    const auto& second = Load("seven");
    const auto& missing = Load("eight");
    Step();
    EXPECT_EQ(*first.at(0)->Asset(), 7);
    EXPECT_EQ(missing.at(0), nullptr);

    first[0]->Dispose();
    first[0]->Dispose();
    EXPECT_EQ(queue->size(), 0);
    second.at(0)->Dispose();
    EXPECT_EQ(queue->size(), 1);
}

// The queue gets 15 times a handle and an object, 30 entries. One frame takes 12 and leaves 18,
// and two more take 12 and 6. The very first pair already releases both targets, so the other
// entries find nothing left, yet they still count towards the dozen.
TEST_F(SharedAssets, TheQueueDrainsADozenAFrameNotInAPauseAndIgnoresWhatIsGone) {
    // Set high so that the number of entries, not the time they take, limits a frame.
    Begin<ShelvablesReleaseQueueRuntime>().timeBudgetMs = 1000;
    const auto handle = Assets::Instantiate("props/cone");
    const Ref<Object> plain = Object::Create("plain");
    for (int i = 0; i < 15; ++i) queue->insert(queue->end(), {handle, plain});
    Pause(true);
    Step();
    EXPECT_TRUE(handle.Result() && plain);
    Pause(false);
    Step();
    EXPECT_TRUE(!handle.Result() && !plain);
    EXPECT_EQ(queue->size(), 18);
    Step(2);
    EXPECT_TRUE(queue->empty());
}

// Two requests for the left parent and one for the right overlap, and each parent ends up with one
// child: the parent is part of what makes two requests the same.
TEST_F(SharedAssets, RequestsShareAnInstanceOnlyUnderOneParent) {
    auto& left = Object::Create("left");
    auto& right = Object::Create("right");
    for (const Ref<Object>& parent : {Ref(left), Ref(left), Ref(right)}) {
        QorvSingleFlight::InstantiateHandleOnce("props/cone", parent).Start(subscriptions);
    }
    Step();
    EXPECT_EQ(left.ChildCount(), 1);
    EXPECT_EQ(right.ChildCount(), 1);
}

// The caller that began the load is cancelled. Those who had already joined still get the value,
// but the cancelled one gets nothing, and a request made after the cancellation is given a new
// handle.
TEST_F(SharedAssets, ALoadIsSharedUntilTheCallerWhoStartedItIsCancelled) {
    CompositeDisposable first;
    std::vector<std::shared_ptr<int>> firstGot;
    QorvSingleFlight::LoadOnce<int>("seven").ToObservable().Subscribe(
        first, [&](const std::shared_ptr<int>& seven) { firstGot.push_back(seven); });
    const auto& second = Record(QorvSingleFlight::LoadOnce<int>("seven").ToObservable());
    const auto& joined = Record(QorvSingleFlight::LoadHandleOnce<int>("seven").ToObservable());
    first.Dispose();
    const auto& afresh = Record(QorvSingleFlight::LoadHandleOnce<int>("seven").ToObservable());
    // Handles are given at once, before a frame has passed, while the values come only after the
    // Step below.
    ASSERT_EQ(joined.size(), 1u);
    ASSERT_EQ(afresh.size(), 1u);
    EXPECT_NE(afresh[0], joined[0]);

    Step();
    EXPECT_TRUE(firstGot.empty());
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(*second[0], 7);
    EXPECT_EQ(*joined[0].Result(), 7);
}

// Unlike the requests for handles, these two name different parents and still get the same
// instance, so the two parents have one child between them.
TEST_F(SharedAssets, OneInstanceServesEveryParentAndItsReleasesAreQueuedOnce) {
    auto& left = Object::Create("left");
    auto& right = Object::Create("right");
    const auto& once = Record(QorvSingleFlight::InstantiateOnce("props/cone", left).ToObservable());
    const auto& again = Record(QorvSingleFlight::InstantiateOnce("props/cone", right).ToObservable());
    Step();
    ASSERT_TRUE(once.size() == 1 && again.size() == 1);
    EXPECT_EQ(once[0], again[0]);
    EXPECT_EQ(left.ChildCount() + right.ChildCount(), 1);

    // Two requests under one parent share the instance, and its destruction queues the handle of each request.
    std::vector<Ref<Object>> completed;
    const ShelvablesHandleExtensions::Options options{
        .parent = right, .onComplete = [&](Object& cone) { completed.push_back(cone); }, .releaseOnDestroy = true};
    const auto& shared =
        Record(ShelvablesHandleExtensions::InstantiateShared(subscriptions, "props/cone", options).ToObservable());
    Record(ShelvablesHandleExtensions::InstantiateShared(subscriptions, "props/cone", options).ToObservable());
    Step(2);
    ASSERT_EQ(completed.size(), 2u);
    EXPECT_EQ(completed[0], completed[1]);
    EXPECT_EQ(right.ChildCount(), 1);
    completed[0]->Destroy();
    Step();
    EXPECT_EQ(queue->size(), 2u);
    Step();
    // A second frame after the destruction must not queue the same two handles again.
    EXPECT_EQ(queue->size(), 2u);

    // The disposable that the request gave releases once, however often it is disposed.
    ASSERT_EQ(shared.size(), 1u);
    shared[0].Dispose();
    shared[0].Dispose();
    EXPECT_EQ(queue->size(), 3u);

    // A release that goes with its owner: once, when the object is destroyed, also when a component of it is named.
    const auto loaded = Assets::Load<int>("seven");
    Step();
    auto& holder = Object::Create("holder");
    ShelvablesHandleExtensions::AddReleaseTo(loaded, holder.Add<ClipPlayer>());
    // Removing the component that was named does not release the handle; only the destruction of
    // its object does. The queue therefore stays at 3 here and reaches 4 further down.
    holder.Get<ClipPlayer>()->Remove();
    Step(2);
    EXPECT_EQ(queue->size(), 3u);
    holder.Destroy();
    Step(2);
    EXPECT_EQ(queue->size(), 4u);
    EXPECT_THAT([] { ShelvablesHandleExtensions::ReleaseDisposable(OperationHandle()); },
                ::testing::ThrowsMessage<Exception>("Shelvable handle should be valid"));
}

// The same failure is provoked twice. With a callback it is counted there and not logged, without
// one it is logged, so both totals are one.
TEST_F(SharedAssets, AFailedInstantiationGoesToItsCallbackOrToTheLogNeverBoth) {
    int failures = 0;
    ShelvablesHandleExtensions::Instantiate(subscriptions, "props/none", {.onError = [&] { ++failures; }});
    ShelvablesHandleExtensions::Instantiate(subscriptions, "props/none", {});
    Step();
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(Logged(LogType::Error).size(), 1);
    // No frame has passed since the load began, so the handle is valid but not yet completed,
    // which is a different error from that of an empty handle.
    EXPECT_THAT([] { ShelvablesHandleExtensions::ReleaseDisposable(Assets::Load<int>("seven")); },
                ::testing::ThrowsMessage<Exception>("Shelvable handle should be completed"));
}

TEST_F(SharedAssets, AFailedDownloadIsAnErrorAndStillLetsThePlayScenesLoad) {
    // Registered before Begin starts the behaviour, so that the failing download is there when it
    // looks for it.
    Assets::RegisterDownload(ShelvablesPreloadRuntime::BeforePlayLabel, 4000,
                             [] { throw AssetException("The server went away"); });
    Begin<ShelvablesPreloadRuntime>();
    // Completion is reported in spite of the failure, because what waits for it would otherwise
    // not go on. Only the log shows that the download did not succeed.
    const auto& completed =
        Record(Observable<Unit>(ShelvablesHelperProvider::GetShelvablesLoadState()->BeforePlayAssetsCompleted));
    Step(4);
    EXPECT_EQ(completed.size(), 1);
    EXPECT_THAT(Logged(LogType::Error), ElementsAre(HasSubstr("Download failed: The server went away")));
    EXPECT_THAT(Logged(LogType::Log), Not(Contains(HasSubstr("Download complete"))));
}

TEST_F(SharedAssets, TheDownloadBarFillsFromWhereItAppearedAndGoesWithTheDownload) {
    const auto state = ShelvablesHelperProvider::GetShelvablesLoadState();
    // The Step lets the bar start and take the current progress as its zero, so progress and the
    // loading flag must be set before this is called.
    const auto addBar = [this] {
        auto& bar = Object::Create("Bar").Add<ShelvablesDownloadLoadingBar>();
        bar.content = bar.GetObject().AddChild("Content");
        bar.loadingBar = bar.content->Add<ui::Image>();
        Step();
        return Ref(bar);
    };
    auto& progress = state->BeforePlayAssetsPercentageDownloaded;
    const auto isShown = [](const Ref<ShelvablesDownloadLoadingBar>& bar) { return bar->content->IsActiveSelf(); };

    // Starts before the flag for the game scene is set, and stays hidden even once it is.
    const auto forTheLobby = addBar();
    progress.Set(0.4f);
    state->IsLoadingGameScene = true;
    const auto forPlay = addBar();
    EXPECT_TRUE(isShown(forPlay) && !isShown(forTheLobby));
    EXPECT_EQ(forPlay->loadingBar->fillAmount, 0);
    progress.Set(0.7f);
    // The bar appeared at 0.4, so it fills by (0.7 - 0.4) / (1 - 0.4) = 0.5.
    EXPECT_FLOAT_EQ(forPlay->loadingBar->fillAmount, 0.5f);
    progress.Set(1);
    EXPECT_EQ(forPlay->loadingBar->fillAmount, 1);
    // Full progress alone does not hide the bar; that takes the completion below.
    EXPECT_TRUE(isShown(forPlay));

    state->BeforePlayAssetsCompleted.Finish({});
    EXPECT_FALSE(isShown(forPlay));
    // Progress falls back to zero, as if a download were beginning, but after the completion a new
    // bar must stay hidden all the same.
    progress.Set(0);
    EXPECT_FALSE(isShown(addBar()));
    EXPECT_FALSE(isShown(forTheLobby));
}

// The low memory signal comes during a pause and is remembered, not lost: cleaning begins in the
// first frame after it. A load asked for meanwhile is held back at the gate.
TEST_F(SharedAssets, ACleanUpWaitsOutAPauseHoldsLoadsBackAndEndsWithItsBehaviour) {
    auto& memory = Begin<MemoryManagementRuntime>();
    Pause(true);
    Lifecycle::Get().lowMemory.OnNext();
    Step();
    EXPECT_FALSE(ContentGate::IsCleaning);
    Pause(false);
    Step();
    EXPECT_TRUE(ContentGate::IsCleaning);

    const auto& loaded = Load("seven");
    // Destroying the behaviour in the middle of a cleaning has to open the gate again, or the held
    // load would go on waiting. It comes through in the frames that follow.
    memory.GetObject().Destroy();
    Step();
    EXPECT_TRUE(loaded.empty() && !ContentGate::IsCleaning);
    Step(2);
    EXPECT_EQ(loaded.size(), 1);
}

}  // namespace
}  // namespace velmora::foundation
