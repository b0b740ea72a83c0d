#include "foundation/assets/before_play_download.h"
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
    SharedAssets() {
        Assets::Register("seven", std::make_shared<int>(7));
        Assets::RegisterTemplate("props/cone", [](Object&) {});
    }

    template <class Behaviour>
    Behaviour& Begin() {
        auto& behaviour = Object::Create("Runner").Add<Behaviour>();
        behaviour.Initialize().Subscribe(subscriptions);
        return behaviour;
    }
    const auto& Load(const char* key) { return Record(RefCountAssetLoader::LoadAssetRefCountedObservable<int>(key)); }
    static void Pause(bool paused) { VRPauseNotifierProvider::GetOnPauseAction()->Execute(paused, PauseReason::Error); }

    const std::shared_ptr<ReleaseQueue> queue = ShelvableProvider::GetReleaseQueue();
};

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

TEST_F(SharedAssets, TheQueueDrainsADozenAFrameNotInAPauseAndIgnoresWhatIsGone) {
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

TEST_F(SharedAssets, AFailedInstantiationGoesToItsCallbackOrToTheLogNeverBoth) {
    int failures = 0;
    ShelvablesHandleExtensions::Instantiate(subscriptions, "props/none", {.onError = [&] { ++failures; }});
    ShelvablesHandleExtensions::Instantiate(subscriptions, "props/none", {});
    Step();
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(Logged(LogType::Error).size(), 1);
    EXPECT_THAT([] { ShelvablesHandleExtensions::ReleaseDisposable(Assets::Load<int>("seven")); },
                ::testing::ThrowsMessage<Exception>("Shelvable handle should be completed"));
}

TEST_F(SharedAssets, AFailedDownloadIsAnErrorAndStillLetsThePlayScenesLoad) {
    Assets::RegisterDownload(ShelvablesPreloadRuntime::BeforePlayLabel, 4000,
                             [] { throw AssetException("The server went away"); });
    Begin<ShelvablesPreloadRuntime>();
    const auto& completed =
        Record(Observable<Unit>(ShelvablesHelperProvider::GetShelvablesLoadState()->BeforePlayAssetsCompleted));
    Step(4);
    EXPECT_EQ(completed.size(), 1);
    EXPECT_THAT(Logged(LogType::Error), ElementsAre(HasSubstr("Download failed: The server went away")));
    EXPECT_THAT(Logged(LogType::Log), Not(Contains(HasSubstr("Download complete"))));
}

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
    memory.GetObject().Destroy();
    Step();
    EXPECT_TRUE(loaded.empty() && !ContentGate::IsCleaning);
    Step(2);
    EXPECT_EQ(loaded.size(), 1);
}

}  // namespace
}  // namespace velmora::foundation
