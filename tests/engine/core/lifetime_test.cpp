/*
 * Checks how references, delegates and signals behave when the objects behind them go away. A Ref
 * turns empty once its target is destroyed, a delegate bound to an owner then skips its call, and
 * a signal passes over such listeners. The later tests change or destroy a signal from inside its
 * own call. Most tests share one small object type that counts the calls it gets.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/delegate.h"
#include "engine/core/failure.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"

namespace plume {
namespace {

class Counter : public Object {
public:
    void Bump() { ++calls; }
    void Add(int amount) { calls += amount; }
    int calls = 0;
};

TEST(Ref, ReadsAsEmptyAndThrowsOnceItsTargetIsGone) {
    auto counter = std::make_unique<Counter>();
    Ref<Counter> ref(counter.get());
    const Ref<Counter> copy = ref;
    EXPECT_TRUE(ref);
    EXPECT_EQ(ref.Get(), counter.get());
    counter.reset();
    EXPECT_FALSE(ref);
    EXPECT_EQ(copy.Get(), nullptr);
    // A reference whose target is gone compares equal to one that never had a target.
    EXPECT_EQ(ref, Ref<Counter>());
    EXPECT_THROW(ref->Bump(), ContractError);
}

TEST(Ref, DoesNotHoldANewObjectThatReusesTheCounter) {
    // The pool hands a freed counter to the next object; old handles must stay empty.
    std::vector<Ref<Counter>> gone;
    // Each object dies at the end of its turn, so its counter is free for the next one. If a
    // handle looked at the counter alone, an old one could come alive again.
    for (int i = 0; i < 5000; ++i) {
        const auto counter = std::make_unique<Counter>();
        gone.emplace_back(counter.get());
    }
    const auto living = std::make_unique<Counter>();
    for (const Ref<Counter>& ref : gone) ASSERT_FALSE(ref);
    EXPECT_TRUE(Ref<Counter>(living.get()));
}

TEST(Ref, AsCastsOrGivesEmpty) {
    struct Other : Object {};
    auto counter = std::make_unique<Counter>();
    const Ref<Object> base(counter.get());
    EXPECT_EQ(base.As<Counter>().Get(), counter.get());
    // A cast to a type the object does not have gives an empty reference, not an exception.
    EXPECT_FALSE(base.As<Other>());
}

TEST(Delegate, IsSkippedOnceItsOwnerIsGone) {
    int calls = 0;
    auto owner = std::make_unique<Counter>();
    // Both forms are tied to the owner. The lambda captures only `calls`, which outlives the
    // owner, so a call that wrongly got through would show in the count.
    const Action lambda(owner.get(), [&calls] { ++calls; });
    const Action method(owner.get(), &Counter::Bump);
    lambda();
    method();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(owner->calls, 1);
    owner.reset();
    EXPECT_FALSE(lambda);
    lambda();
    method();
    EXPECT_EQ(calls, 1);
}

TEST(Delegate, RevokedCallbacksAreSilentButNewOnesWork) {
    Counter owner;
    const Action before(&owner, &Counter::Bump);
    owner.RevokeCallbacks();
    const Action after(&owner, &Counter::Bump);
    before();
    // Only this call arrives: revoking cuts off the delegates made earlier, and those made later
    // are bound afresh.
    after();
    EXPECT_EQ(owner.calls, 1);
    EXPECT_TRUE(Ref<Counter>(&owner)) << "revoking callbacks does not end the object";
}

void Free() {}
void OtherFree() {}

TEST(Delegate, EqualityServesRemoval) {
    Counter a;
    Counter b;
    const auto lambda = [] {};
    const Action fromLambda(&a, lambda);
    const Action copy = fromLambda;
    EXPECT_EQ(Action(&a, &Counter::Bump), Action(&a, &Counter::Bump));
    EXPECT_NE(Action(&a, &Counter::Bump), Action(&b, &Counter::Bump));
    EXPECT_EQ(Action(&Free), Action(&Free));
    EXPECT_NE(Action(&Free), Action(&OtherFree));
    EXPECT_EQ(fromLambda, copy);
    // Lambdas cannot be compared by content, so wrapping the same one twice gives two unequal
    // delegates. To remove a lambda from a signal, keep the delegate and pass it or a copy.
    EXPECT_NE(fromLambda, Action(&a, lambda));
    EXPECT_EQ(Action(), Action(nullptr));
}

TEST(Delegate, TakesAllArgumentsOrNone) {
    Counter owner;
    const Delegate<void(int)> all(&owner, &Counter::Add);
    const Delegate<void(int)> none(&owner, &Counter::Bump);
    all(5);
    none(5);
    // Add receives the 5, and Bump, which takes no arguments, adds 1.
    EXPECT_EQ(owner.calls, 6);
    const Delegate<int(int)> empty;
    // Calling an empty delegate is allowed and returns the default value of its result type.
    EXPECT_EQ(empty(3), 0);
}

TEST(Signal, CallsInOrderAndRemovesTheLastEqualListener) {
    Counter owner;
    std::vector<int> order;
    Signal<int> signal;
    signal.Add({&owner, [&](int value) { order.push_back(value); }});
    signal.Add({&owner, &Counter::Add});
    signal.Add({&owner, &Counter::Add});
    signal(2);
    // The method was added twice and runs twice: 2 + 2.
    EXPECT_EQ(owner.calls, 4);
    signal.Remove({&owner, &Counter::Add});
    // One Remove takes out one of the two equal listeners, so the next call with 1 brings the
    // count from 4 to 5.
    EXPECT_TRUE(signal.Contains({&owner, &Counter::Add}));
    signal(1);
    EXPECT_EQ(owner.calls, 5);
    EXPECT_EQ(order, (std::vector<int>{2, 1}));
}

TEST(Signal, SkipsListenersWhoseOwnerHasGoneAndIsThenEmpty) {
    Signal<> signal;
    auto owner = std::make_unique<Counter>();
    signal.Add({owner.get(), &Counter::Bump});
    EXPECT_FALSE(signal.Empty());
    owner.reset();
    // The listener was never removed, yet it no longer counts because its owner is gone.
    EXPECT_TRUE(signal.Empty());
    signal();
}

TEST(Signal, AListenerMayRemoveItselfOrAddOthersDuringACall) {
    Counter owner;
    Signal<> signal;
    int added = 0;
    // Declared before it is assigned because the lambda refers to it by reference, to pass its own
    // delegate to Remove.
    Action self;
    self = Action(&owner, [&] {
        signal.Remove(self);
        signal.Add({&owner, [&] { ++added; }});
    });
    signal.Add(self);
    signal.Add({&owner, &Counter::Bump});
    signal();
    // The call walked the chain as it was: the removed one ran, the added one did not.
    EXPECT_EQ(owner.calls, 1);
    EXPECT_EQ(added, 0);
    signal();
    EXPECT_EQ(owner.calls, 2);
    // The second call finds the listener added during the first; `self` is gone, so no further one
    // is added.
    EXPECT_EQ(added, 1);
}

// The first listener deletes the signal while its call is still running. The rest of the chain
// must outlast it, since the second listener still gets its turn.
TEST(Signal, AListenerMayDestroyTheSignal) {
    Counter owner;
    auto signal = std::make_unique<Signal<>>();
    signal->Add({&owner, [&] { signal.reset(); }});
    signal->Add({&owner, &Counter::Bump});
    (*signal)();
    EXPECT_EQ(signal, nullptr);
    EXPECT_EQ(owner.calls, 1);
}

}  // namespace
}  // namespace plume
