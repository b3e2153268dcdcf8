/*
 * Tests ownership, references and events, above all when handlers destroy things or change
 * subscriptions in the middle of a Raise. Thing both raises an event and records what it hears, so
 * the heard list shows which handlers ran and in what order.
 */
#include "engine/base/Observable.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using ObjectTest = Testing::EngineTest;

struct INamed {
    virtual ~INamed() = default;
    virtual std::string GetName() const = 0;
};

// INamed is no Object itself, so the references below have to work through an interface that knows
// nothing of lifetimes.
struct Thing : INamed, Object {
    Event<int> OnPoked;
    std::vector<int> heard;

    std::string GetName() const override { return "thing"; }
    void Hear(int value) { heard.push_back(value); }
    void HearNothing() { heard.push_back(0); }
};

TEST_F(ObjectTest, RefsTurnFalseAndThrowOnceTheOwnerLetsGo) {
    Owned<INamed> owner = Make<Thing>();
    const Ref<INamed> named = owner.Get();
    const Ref<Thing> thing = named.As<Thing>();
    EXPECT_EQ(thing->GetName(), "thing");

    owner.Reset();
    EXPECT_FALSE(named);
    EXPECT_THROW(thing->GetName(), AbsentObjectError);
    EXPECT_TRUE(thing == named);
    // The event is given as a pointer to member because thing->OnPoked would throw by now; on an
    // absent object the call does nothing.
    thing.Unsubscribe(&Thing::OnPoked, thing);
}

TEST_F(ObjectTest, AHandlerMayDestroyItsOwnerAndTheEventItself) {
    auto source = Make<Thing>();
    auto listener = Make<Thing>();
    const auto bystander = Make<Thing>();
    source->OnPoked.Subscribe(listener, [&, self = listener.Get()](int value) {
        listener.Reset();
        source.Reset();
        // Runs after both owner and event were let go, so the handler and the object's memory must
        // outlast the call.
        self->Hear(value);
    });
    source->OnPoked.Subscribe(listener, [] { FAIL() << "called after its owner had gone"; });
    source->OnPoked.Subscribe(bystander.Get(), &Thing::Hear);
    source->OnPoked.Raise(4);
    // The bystander is still served, although the event was destroyed by the handler before it.
    EXPECT_THAT(bystander->heard, ElementsAre(4));
}

TEST_F(ObjectTest, ARaiseGoesToTheSubscribersOfThatMomentWhateverTheyDo) {
    Event<int> event;
    const auto thing = Make<Thing>();
    event.Subscribe(Owner::Process(), [&] {
        event.Unsubscribe(Owner::Process());
        event.Unsubscribe(thing, &Thing::Hear);
        event.Subscribe(thing.Get(), &Thing::HearNothing);
        throw std::runtime_error{"broken"};
    });
    event.Subscribe(thing.Get(), &Thing::Hear);
    event.Raise(1);
    event.Raise(2);
    // The first raise still reaches Hear, though it was unsubscribed meanwhile, and not yet
    // HearNothing. The second reaches only HearNothing, which records 0.
    EXPECT_THAT(thing->heard, ElementsAre(1, 0));
    // Logged once, since the throwing handler had removed itself, and the throw did not keep Hear
    // from being called.
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
}

TEST_F(ObjectTest, AnObservableTellsItsValueAndThenOnlyChanges) {
    Observable<int> value{1};
    const auto thing = Make<Thing>();
    value.Observe({thing.Get(), &Thing::Hear});
    value.Set(1);
    value.Set(2);
    // The 1 comes from Observe itself; setting the same value again tells nobody.
    EXPECT_THAT(thing->heard, ElementsAre(1, 2));
}

} // namespace
