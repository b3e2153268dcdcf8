/*
 * Checks how the injector matches waiting fields to bound objects, whatever the order in which
 * they arrive. Binding files an object under a type and an optional id; fields waiting for exactly
 * that pair are filled, and an object becomes ready once its required fields are. A BindingScope
 * binds into the same injector and takes its own bindings back when it ends. The tests read the
 * outcome from ready counters, unbind counters and logged messages.
 */
#include "../CoreTest.h"
#include "core/injection/BindingScope.h"

namespace InjectorTests {

// Not an Object itself, so it is bound and injected purely as an interface.
struct IWeapon {
    virtual ~IWeapon() = default;
    int damage = 7;
};
struct Bat : Object, IWeapon, IUnbind {
    int unbound = 0;
    void OnUnbind() override { ++unbound; }
};
struct Rules : Asset {};
class NeverDefined;

// Needs an IWeapon without an id and a Bat with the id "spare"; timesReady shows how often it was
// found complete.
struct Hitter : Object, IInjectionReady {
    Inject<IWeapon> weapon{this};
    Inject<Bat> spare{this, "spare"};
    std::function<void()> onReady;
    int timesReady = 0;

    void OnReady() override {
        ++timesReady;
        if (onReady)
            onReady();
    }
};

struct InjectorTest : CoreTest {
    Injector& injector = InjectionContainer::GetInjector();
    Owned<Bat> bat = Make<Bat>();
};

TEST_F(InjectorTest, FieldsWaitForTheirExactTypeAndId) {
    const auto hitter = injector.Instantiate<Hitter>();
    // Injecting again while it still waits must not queue its fields twice: each is listed once in
    // the errors below.
    injector.Inject(hitter);
    // Both are near misses: the right Bat without the id, and the right id under the interface
    // instead of the class.
    injector.Bind<Bat>(bat);
    injector.Bind<IWeapon>(bat, "spare");

    EXPECT_FALSE(injector.HasResolvedAll());
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Class InjectorTests::Hitter is missing injection of type InjectorTests::IWeapon",
                            "Class InjectorTests::Hitter is missing injection of type InjectorTests::Bat"));

    injector.Bind<IWeapon>(bat);
    EXPECT_EQ(hitter->weapon->damage, 7);
    EXPECT_EQ(hitter->timesReady, 0);
    injector.Bind(Binding::OfOwnClass(bat, "spare"));
    EXPECT_EQ(hitter->spare, bat.Get());
    EXPECT_EQ(hitter->timesReady, 1);
    EXPECT_TRUE(injector.HasResolvedAll());

    // Injecting an object that is already complete makes it ready once more, so OnReady has to
    // bear being repeated.
    injector.Inject(hitter);
    EXPECT_EQ(hitter->timesReady, 2);
}

TEST_F(InjectorTest, AssetsAreInjectedAsConstAndTypesMayBeOnlyDeclared) {
    struct Referee : Object {
        Inject<const Rules> rules{this};
        Inject<NeverDefined> unknown{this};
    };
    const auto rules = Make<Rules>();
    BindingScope scope;
    // Bound as const, which is what the field asks for. Asking the injector for the asset as
    // non-const throws instead of returning nothing.
    scope.Bind(static_cast<const Rules*>(rules.Get()));

    const auto referee = scope.Instantiate<Referee>();
    EXPECT_EQ(referee->rules.Get(), rules.Get());
    EXPECT_FALSE(referee->unknown);
    EXPECT_THROW(injector.Get<Rules>(), std::logic_error);
}

TEST_F(InjectorTest, TheNewestWaiterIsReadyFirstAndAFailureHoldsUpTheRest) {
    injector.Bind<Bat>(bat, "spare");
    const auto older = injector.Instantiate<Hitter>();
    const auto newer = injector.Instantiate<Hitter>();
    newer->onReady = [] { throw std::runtime_error{"not ready"}; };

    BindingScope scope;
    // The newer hitter is made ready first and throws, so the older one is not reached. The
    // binding stands all the same, and the next Bind, though of an unrelated key, finishes the
    // older one without trying the newer again.
    EXPECT_THROW(scope.Bind<IWeapon>(bat), std::runtime_error);
    EXPECT_EQ(older->timesReady, 0);
    injector.Bind<Bat>(bat);
    EXPECT_EQ(older->timesReady, 1);

    // The scope kept track of the weapon even though its Bind threw, so it can still take it back.
    scope.UnbindAll();
    EXPECT_FALSE(injector.Get<IWeapon>());
}

TEST_F(InjectorTest, MisuseIsReported) {
    const auto other = Make<Bat>();
    injector.Bind<Bat>(bat, "spare");
    injector.Bind<Bat>(bat);
    // An object may be bound both with and without an id, but not twice in the same way, and an id
    // belongs to one object per type.
    EXPECT_THAT([&] { injector.Bind<Bat>(bat); },
                ThrowsMessage<std::logic_error>("Object InjectorTests::Bat already registered in injector"));
    EXPECT_THAT([&] { injector.Bind<Bat>(other, "spare"); }, ThrowsMessage<std::logic_error>(HasSubstr("id spare")));

    // Without an id, a second object of the same type only brings a warning, and the first one
    // bound keeps answering.
    injector.Bind<Bat>(other);
    EXPECT_EQ(injector.Get<Bat>(), bat.Get());
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("More than one object")));

    // Each Unbind takes away one binding: first the one without an id, then "spare". The third
    // finds none and throws, so OnUnbind has run twice.
    injector.Unbind<Bat>(bat);
    EXPECT_EQ(injector.Get<Bat>(), other.Get());
    EXPECT_TRUE(injector.Get<Bat>("spare"));
    injector.Unbind<Bat>(bat);
    EXPECT_THAT([&] { injector.Unbind<Bat>(bat); }, ThrowsMessage<std::logic_error>(HasSubstr("was not registered")));
    EXPECT_EQ(bat->unbound, 2);
}

TEST_F(InjectorTest, DestroyedObjectsAreNeitherFilledNorHandedOut) {
    auto hitter = injector.Instantiate<Hitter>();
    hitter->onReady = [] { ADD_FAILURE() << "a destroyed object was made ready"; };
    // Destroyed while its fields wait. It must drop out of the waiting list, or the binds below
    // would fill a dead object.
    hitter.Reset();
    Step();
    EXPECT_TRUE(injector.HasResolvedAll());
    injector.Bind<IWeapon>(bat);
    injector.Bind<Bat>(bat, "spare");

    // Assigning destroys the old bat without unbinding it. Its entries must count as empty, which
    // also frees the id "spare" for the new one.
    bat = Make<Bat>();
    EXPECT_FALSE(injector.Get<IWeapon>());
    injector.Bind<Bat>(bat, "spare");
    EXPECT_EQ(injector.Get<Bat>("spare"), bat.Get());
}

TEST_F(InjectorTest, AFieldWhileBoundFollowsItsAnswerersAndHoldsNobodyUp) {
    struct Visitor : Object, IInjectionReady {
        Inject<IWeapon> weapon{this, WhileBound};
        int timesReady = 0;
        void OnReady() override { ++timesReady; }
    };
    const auto visitor = injector.Instantiate<Visitor>();
    // A field marked WhileBound is not required, so the visitor is ready with it empty and nothing
    // counts as missing.
    EXPECT_EQ(visitor->timesReady, 1);
    EXPECT_FALSE(visitor->weapon);
    EXPECT_TRUE(injector.HasResolvedAll());

    const auto club = Make<Bat>();
    club->damage = 9;
    {
        BindingScope landing;
        landing.Bind<IWeapon>(bat);
        EXPECT_EQ(visitor->weapon->damage, 7);
        injector.Bind<IWeapon>(club);
        // The first answerer stays while it is bound; the next takes over when it goes.
        EXPECT_EQ(visitor->weapon->damage, 7);
    }
    // The end of the scope unbinds the bat, and the field moves on to the club with its damage of
    // 9.
    EXPECT_EQ(visitor->weapon->damage, 9);
    injector.Unbind<IWeapon>(club);
    EXPECT_FALSE(visitor->weapon);
    // Later changes of the field never call OnReady again.
    EXPECT_EQ(visitor->timesReady, 1);
}

TEST_F(InjectorTest, TheInstantiatorInjectsWhatAServiceMakesForItself) {
    struct Workshop : Object {
        Inject<Instantiator> instantiator{this};
    };
    injector.Bind<IWeapon>(bat);
    injector.Bind<Bat>(bat, "spare");
    // The test binds no Instantiator; the injector supplies it by itself.
    const auto workshop = injector.Instantiate<Workshop>();

    const Owned<Hitter> made = workshop->instantiator->Make<Hitter>();
    EXPECT_EQ(made->timesReady, 1);
    const Owned<Hitter> given = Make<Hitter>();
    // This one was made without injection, so its fields are filled only by this call.
    workshop->instantiator->Inject(given);
    EXPECT_EQ(given->spare, bat.Get());
}

} // namespace InjectorTests
