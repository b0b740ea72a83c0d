// Times the building of each type of wave once the items are loaded, and fails when one is over its budget.
// Usage: wave-benchmark

#include <algorithm>
#include <chrono>

#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "foundation/locator/provider.h"
#include "items/api/passenger_items.h"
#include "items/catalogue/item_content.h"
#include "scenes/items/item_templates.h"
#include "waves/api/waves_provider.h"

namespace velmora {
namespace {

using waves::WavesProvider;
using waves::WaveType;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr Milliseconds Budget{5};
constexpr int TimedWaves = 500;
/// Late enough for the longest queues.
constexpr int WaveNumber = 10;

template <class T>
T Await(const Observable<T>& stream) {
    CompositeDisposable waiting;
    std::optional<T> result;
    // The loop steps the current world without drawing until this subscription is disposed, so a
    // World must exist. A stream that ends without a value makes result.value() throw.
    const Disposable subscription = stream.Subscribe(waiting, [&](const T& value) { result = value; });
    while (!subscription.IsDisposed()) World::Current().Step(Time::FixedStep, false);
    return result.value();
}

std::vector<items::ItemPtr> LoadEveryItem() {
    const auto repository = items::PassengerItemsProvider::PassengerItemsRepository();
    repository->LoadPointers();
    std::vector<items::ItemPtr> loaded;
    for (const auto& entry : items::LoadCatalogue()) {
        loaded.push_back(Await(repository->GetPassengerItemById(entry->id).ToObservable()));
    }
    return loaded;
}

bool IsWithinBudget(WaveType type) {
    std::vector<Milliseconds> times;
    for (int seed = 0; seed < TimedWaves; ++seed) {
        // The same seeds serve each type and each run, so that their figures can be compared.
        Random::Seed(seed);
        // The time covers the world steps that Await makes, not just the builder's own work.
        const auto start = std::chrono::steady_clock::now();
        Await(WavesProvider::WaveBuilderService()->BuildWave(type));
        times.emplace_back(std::chrono::steady_clock::now() - start);
    }
    std::ranges::sort(times);
    const Milliseconds median = times[TimedWaves / 2];
    fmt::print("{:<18} median {:.3f} ms, 99th percentile {:.3f} ms\n", EnumName(type), median.count(),
               times[TimedWaves * 99 / 100].count());
    // Only the median decides; the 99th percentile is printed but cannot fail the run.
    return median < Budget;
}

bool Run() {
    scenes::RegisterItemTemplates();
    // Held to the end of Run, so that the items stay loaded and their loading is not timed with
    // the builds.
    const auto keptLoaded = LoadEveryItem();
    WavesProvider::GetWaveService()->SetCurrentWave({.waveNumber = WaveNumber});

    using enum WaveType;
    bool passed = true;
    for (const auto type : {BaseGameplay, BaseMechanicsFTUE, SentrovaGameplay, SentrovaFTUE, Multiplayer}) {
        // With &= instead of a short-circuiting &&, the types after a failing one are still
        // measured and printed.
        passed &= IsWithinBudget(type);
    }
    return passed;
}

}  // namespace
}  // namespace velmora

int main() {
    velmora::World world;
    const bool passed = velmora::Run();
    // Done while the world still exists, as it is destroyed only when main returns.
    velmora::Provider::Flush();
    return passed ? 0 : 1;
}
