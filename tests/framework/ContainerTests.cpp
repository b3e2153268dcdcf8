/*
 * Checks how the container builds, shares and ends services, using small types that write to a
 * shared Journal when they are torn down. Constructor parameters state what a type needs: a Ref is
 * resolved, an Owned is made for that object alone, and an IfBound may stay empty. The teardown
 * tests compare the journal's lines, so their order matters.
 */
#include "framework/common/ExpBackoff.h"
#include "framework/container/DiContainer.h"
#include "framework/lifecycle/VornFrameworkDisposer.h"
#include "support/EngineTest.h"

namespace {

using namespace VornGames::Framework;
using Common::ExpBackoff;
using testing::ElementsAre;

struct Journal : Object {
    std::vector<std::string> lines;
};

struct IGreeter {
    virtual ~IGreeter() = default;
    virtual std::string Greet() const = 0;
};

struct Service : Object, IGreeter, IVornFrameworkDisposable {
    Ref<Journal> journal;
    Owned<ExpBackoff> backoff;

    Service(Ref<Journal> journal, Owned<ExpBackoff> backoff) : journal(journal), backoff(std::move(backoff)) {}
    std::string Greet() const override { return "hello"; }
    void Dispose() override { journal->lines.emplace_back("service"); }
    void OnExpire() override { journal->lines.emplace_back("expired"); }
};

struct Content : Object, IVornDisposable {
    Ref<Journal> journal;
    Ref<IGreeter> greeter;

    Content(Ref<Journal> journal, IfBound<IGreeter> greeter) : journal(journal), greeter(greeter) {}
    void BeforeDispose() override { journal->lines.emplace_back("before content"); }
    void Dispose() override { journal->lines.emplace_back("content"); }
};

// Each needs the other in its constructor, so neither can be built first.
struct Egg;
struct Hen : Object {
    explicit Hen(const Ref<Egg>& /*egg*/) {}
};
struct Egg : Object {
    explicit Egg(const Ref<Hen>& /*hen*/) {}
};

class ContainerTest : public Testing::EngineTest {
protected:
    Owned<DiContainer> container = Make<DiContainer>();
};

TEST_F(ContainerTest, MakesEachServiceOnceInWhateverOrderTheyWereBound) {
    // Content is bound before the Journal it needs, so needs have to be looked up on resolving,
    // not on binding.
    container->BindSingle<Content>();
    container->BindSingle<Service, IGreeter>();
    container->BindSingle<Journal>();

    EXPECT_EQ(container->Resolve<Content>()->greeter->Greet(), "hello");
    EXPECT_TRUE(container->Resolve<IGreeter>() == container->Resolve<Service>());
    // Create makes a fresh Service beside the shared one, and each gets its own backoff although
    // ExpBackoff was not bound.
    EXPECT_NE(container->Create<Service>()->backoff.Get(), container->Resolve<Service>()->backoff.Get());
}

TEST_F(ContainerTest, NamesWhatIsMissingOrCircular) {
    container->BindSingle<Content>();
    container->BindSingle<Hen>();
    container->BindSingle<Egg>();
    using testing::HasSubstr, testing::ThrowsMessage;
    EXPECT_THAT([&] { container->Resolve<Content>(); }, ThrowsMessage<std::logic_error>(HasSubstr("Journal")));
    EXPECT_THAT([&] { container->Resolve<Hen>(); },
                ThrowsMessage<std::logic_error>(HasSubstr("Hen depends on itself")));

    container->BindSingle<Journal>();
    // The earlier failure does not stick: with Journal bound, Content resolves, and its greeter is
    // empty because IGreeter is not bound.
    EXPECT_FALSE(container->Resolve<Content>()->greeter);
}

TEST_F(ContainerTest, ServicesEndWithItBeforeWhatTheyNeed) {
    container->BindSingle<Service, IGreeter>();
    container->BindInstance(Make<Journal>());
    const Ref<IGreeter> greeter = container->Resolve<IGreeter>();
    const Journal& journal = *container->Resolve<Journal>();

    container.Reset();

    EXPECT_FALSE(greeter);
    // Ending the container calls OnExpire, not Dispose. The Service writes to the journal there,
    // so it has to end before the Journal it was given.
    EXPECT_THAT(journal.lines, ElementsAre("expired"));
}

TEST_F(ContainerTest, DisposerTearsDownTheFrameworkBetweenTheGamesTwoPhases) {
    container->BindSingle<Journal>();
    container->BindSingle<Content>();
    container->BindSingle<Service, IVornFrameworkDisposable>();
    const auto disposer = container->Create<VornFrameworkDisposer>();

    disposer->BeforeDispose();
    disposer->Dispose();

    // Dispose ends the framework's Service first, so the game's Content is torn down after it.
    EXPECT_THAT(container->Resolve<Journal>()->lines, ElementsAre("before content", "service", "content"));
}

} // namespace
