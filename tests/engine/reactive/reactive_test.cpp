/*
 * Checks the streams and the coroutine tasks built on them, mostly at the points where lifetimes
 * and re-entrant calls meet. Subscriptions are tied to an owner, usually the fixture's own set,
 * and the tests look at what still arrives once that owner, the subject or the awaiting task ends
 * in the middle of an emission. Time moves when a test advances it, so timers and delays give
 * exact sequences.
 */
#include "support/world_test.h"

namespace velmora {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Streams = WorldTest;

TEST_F(Streams, ADisposedSubscriberMissesTheEmissionUnderWay) {
    const Subject<int> subject;
    std::vector<std::string> calls;
    auto owner = std::make_unique<CompositeDisposable>();
    // The handler destroys the owner of its own subscription and then still reads its captured
    // note, so the emission has to keep the running handler alive. The value 1 reaches neither the
    // subscriber disposed here nor the one added here; the added one gets its first call with 2.
    subject.Subscribe(*owner, [&, note = std::string("a handler outlives its owner")] {
        owner.reset();
        subject.Subscribe(subscriptions, [&] { calls.push_back("late"); });
        calls.push_back(note);
    });
    subject.Subscribe(*owner, [&] { calls.push_back("disposed"); });

    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_THAT(calls, ElementsAre("a handler outlives its owner", "late"));
}

TEST_F(Streams, AHandlerMayDropTheLastHandleToItsSubject) {
    auto subject = std::make_unique<Subject<int>>();
    // The subject is destroyed while its own OnNext is running. The recorder subscribed after this
    // handler and must still get the 7, so the emission may not depend on the subject object any
    // more.
    subject->Subscribe(subscriptions, [&] { subject.reset(); });
    const auto& values = Record(*subject);
    subject->OnNext(7);
    EXPECT_THAT(values, ElementsAre(7));
}

TEST_F(Streams, TakeLetsOneThroughEvenWhenItsHandlerPushesAgain) {
    const Subject<int> subject;
    int calls = 0;
    // The nested push arrives while the first value is still being handled. Take has to count that
    // value before it calls the handler, or the 2 would get through as well and push again without
    // end. Once done it also lets go of its source.
    subject.Take(1).Subscribe(subscriptions, [&] {
        ++calls;
        subject.OnNext(2);
    });
    subject.OnNext(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(subject.HasObservers());
}

TEST_F(Streams, AThrowingHandlerIsLoggedAndGoesOnWhileAThrowingOperatorFailsTheStream) {
    const Subject<int> subject;
    subject.Subscribe(subscriptions, [] { throw ArgumentException("handler"); });
    subject.Do([] { throw FormatException("operator"); }).Subscribe(subscriptions);
    subject.OnNext(1);
    subject.OnNext(2);
    // The first value logs both errors. The handler stays subscribed and throws again on the
    // second, but the failed Do stream has ended and adds nothing.
    EXPECT_THAT(TakeExceptions(), ElementsAre("Velmora.ArgumentException: handler", "Velmora.FormatException: operator",
                                              "Velmora.ArgumentException: handler"));
}

TEST_F(Streams, PropertiesAndSingleValuesReplay) {
    const ReactiveProperty<int> property(1);
    const auto& values = Record(property);
    // Setting an equal value is silent, while SetAndForceNotify repeats it; the leading 1 is the
    // value replayed on subscribing.
    property.Set(1);
    property.Set(2);
    property.SetAndForceNotify(2);
    EXPECT_THAT(values, ElementsAre(1, 2, 2));

    const AsyncSubject<int> single;
    const auto& early = Record(single);
    // A plain OnNext is held back. Finish delivers its own value, 5, in place of the 4, and later
    // subscribers get it too.
    single.OnNext(4);
    EXPECT_THAT(early, IsEmpty());
    single.Finish(5);
    EXPECT_THAT(early, ElementsAre(5));
    EXPECT_THAT(Record(single), ElementsAre(5));
}

TEST_F(Streams, OperatorsGiveTheirValuesInOrder) {
    const auto numbers = rx::From<int>({1, 1, 2, 3});
    int attempts = 0;
    // Defer runs its factory for each subscription, so every retry counts attempts up: two fail
    // and the third returns 3.
    const auto flaky = rx::Defer([&] { return ++attempts < 3 ? rx::Throw<int>(Exception("")) : rx::Return(attempts); });
    const auto sum = [](std::pair<int, int> pair) { return pair.first + pair.second; };
    // From gives all its values at once on subscribing. That is why CombineLatest has run through
    // the first source before the second begins and pairs just the last 3 with 10 and 20, while
    // Zip pairs by position and stops with the shorter source.
    const std::vector<std::pair<Observable<int>, std::vector<int>>> cases = {
        {numbers.DistinctUntilChanged(), {1, 2, 3}},
        {numbers.Skip(2).StartWith(9), {9, 2, 3}},
        {numbers.TakeWhile([](int n) { return n < 2; }), {1, 1}},
        {numbers.Scan(0, std::plus()), {1, 2, 4, 7}},
        {numbers.Pairwise().Select(sum), {2, 3, 5}},
        {numbers.ContinueWith([](int n) { return rx::Return(n * 10); }), {30}},
        {rx::Zip(numbers, rx::From<int>({10, 20})).Select(sum), {11, 21}},
        {rx::CombineLatest(numbers, rx::From<int>({10, 20})).Select(sum), {13, 23}},
        {rx::Empty<int>().DefaultIfEmpty(4), {4}},
        {rx::Empty<int>().First().CatchOnly<InvalidOperationException>([] { return rx::Return(5); }), {5}},
        {flaky.Retry(3), {3}},
    };
    for (const auto& [stream, expected] : cases) EXPECT_EQ(Record(stream), expected);
}

TEST_F(Streams, TimeOperatorsDropWhatTheyShould) {
    const Subject<int> input;
    const auto& throttled = Record(input.ThrottleFirst(1s));
    const auto& debounced = Record(input.Debounce(1s));
    const auto& delayed = Record(input.Delay(1s));
    // The values come at 0, 0.6 and 1.2 s. The throttle opened by 1 drops 2 and is over by the
    // time 3 comes; the debounce starts again with each value, so 3 alone survives, at 2.2 s.
    for (const int value : {1, 2, 3}) {
        input.OnNext(value);
        Advance(600ms);
    }
    Advance(1s);
    EXPECT_THAT(throttled, ElementsAre(1, 3));
    EXPECT_THAT(debounced, ElementsAre(3));
    EXPECT_THAT(delayed, ElementsAre(1, 2, 3));
}

TEST_F(Streams, GameTimersStandStillInAPauseAndAZeroTimerWaitsAFrame) {
    Time::SetScale(0);
    const auto& game = Record(rx::Timer(1s));
    const auto& real = Record(rx::Timer(1s, Clock::Real));
    // Even a timer of no length may not fire inside the subscribing call. It then fires during the
    // pause, as it waits for a frame and not for game time.
    const auto& zero = Record(rx::Timer(0s));
    EXPECT_THAT(zero, IsEmpty());
    Advance(1s);
    EXPECT_THAT((std::vector{game.size(), real.size(), zero.size()}), ElementsAre(0, 1, 1));
}

TEST_F(Streams, AFinishedChainLetsGoOfWhatItCaptured) {
    const auto token = std::make_shared<int>();
    const Subject<int> subject;
    const auto chain = subject.SelectSwitch([token] { return rx::Interval(100ms).Take(2).Repeat(); }).Share();
    // Counted after the chain is built, because the chain keeps its own copy of the token. What
    // must vanish again are the copies made by subscribing and by the running inner stream, which
    // would repeat without end if it were not cut off.
    const auto before = token.use_count();
    chain.Subscribe(subscriptions, [token] {});
    subject.OnNext(1);
    Advance(1s);
    subscriptions.Clear();
    EXPECT_EQ(token.use_count(), before);
    EXPECT_FALSE(subject.HasObservers());
}

class Tasks : public WorldTest {
protected:
    Task<int> Slowly(int value) {
        // A shared_ptr made from nullptr with a deleter still calls that deleter, so this notes
        // the moment the coroutine's locals are destroyed, whether it finishes, throws or is
        // dropped while waiting.
        const std::shared_ptr<void> local(nullptr, [this](void*) { steps.push_back("unwound"); });
        co_await rx::Timer(1s);
        if (value < 0) throw ArgumentException("negative");
        co_return value;
    }

    Task<int> Sum(int a, int b) { co_return co_await Slowly(a) + co_await rx::Return(b); }

    Task<> EndOwnOwner() {
        co_await rx::NextFrame();
        // Clearing the owner does not stop the coroutine on the spot: it runs on to its next
        // co_await and ends there. Slowly's body is not entered either, or its local would add
        // "unwound" to the steps.
        subscriptions.Clear();
        steps.push_back("ran to the next wait");
        co_await Slowly(1);
        steps.push_back("too far");
    }

    std::vector<std::string> steps;
};

TEST_F(Tasks, DeliverValuesAndErrorsThroughTheirCallers) {
    const auto& sums = Record(rx::FromTask([this] { return Sum(1, 2); }));
    // The exception is thrown one task further down, after the wait, and passes through Sum before
    // it is logged.
    Sum(-1, 0).Start(subscriptions);
    Advance(1s);
    EXPECT_THAT(sums, ElementsAre(3));
    EXPECT_THAT(TakeExceptions(), ElementsAre("Velmora.ArgumentException: negative"));
}

TEST_F(Tasks, AreUnwoundWhereTheyWaitWhenTheirOwnerEnds) {
    const auto& sums = Record(Sum(1, 2).ToObservable());
    subscriptions.Clear();
    // Checked before any time passes: the locals have to be destroyed by Clear itself, not when
    // the timer would have fired.
    EXPECT_THAT(steps, ElementsAre("unwound"));
    Advance(2s);
    EXPECT_THAT(sums, IsEmpty());
}

TEST_F(Tasks, MayEndTheirOwnOwner) {
    EndOwnOwner().Start(subscriptions);
    Advance(2s);
    EXPECT_THAT(steps, ElementsAre("ran to the next wait"));
}

}  // namespace
}  // namespace velmora
