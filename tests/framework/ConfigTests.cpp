/*
 * Feeds entries to the framework's configs through a small provider and checks which values a
 * reader then sees. Deliver stores an entry and raises the provider's event, on which the configs
 * read it again, while Init picks up an entry that is already there. The last test covers which
 * log lines reach the engine's log.
 */
#include "framework/FrameworkTypes.h"
#include "framework/configs/ConfigInstaller.h"
#include "framework/configs/VornFrameworkConfigs.h"
#include "framework/logging/DebugAdapter.h"
#include "support/EngineTest.h"

namespace {

using namespace VornGames::Framework;
using namespace Configs;
using namespace Common;
using testing::ElementsAre;
using VornHalyx::AppConfigStatus;

struct Document : Object, VornHalyx::IAppConfigurationProvider {
    Json entries = Json::object();

    AppConfigStatus GetCurrentAppConfigStatus() const override {
        return entries.empty() ? AppConfigStatus::None : AppConfigStatus::Fetched;
    }
    int GetConfigsHashcode() const override { return 0; }
    const Json* FindEntry(std::string_view name) const override {
        return entries.contains(name) ? &entries.at(std::string{name}) : nullptr;
    }
};

class ConfigTest : public Testing::EngineTest {
protected:
    ConfigTest() {
        RegisterFrameworkTypes(TypeRegistry::Get());
        container->BindSingle<Document, VornHalyx::IAppConfigurationProvider>();
        ConfigInstaller::Install(*container);
        configs = container->Resolve<VornFrameworkConfigs>();
        configs->Init();
    }

    void Deliver(const char* entry) {
        // Stored before the event is raised, because the listener looks the entry up when it hears
        // the event.
        container->Resolve<Document>()->entries["VornFrameworkConfigData"] = ParseJson(entry);
        container->Resolve<Document>()->OnConfigSet.Raise();
    }

    Owned<DiContainer> container = Make<DiContainer>();
    Ref<VornFrameworkConfigs> configs;
};

TEST_F(ConfigTest, AnEntryReplacesTheAuthoredValuesWholeWithoutDisturbingAReader) {
    const VornFrameworkConfigData& before = configs->GetData();
    ASSERT_TRUE(before.hasHalyxLiveOpsCalendar);

    Deliver(R"({"isAdsEnabled": false, "FirstRatingThreshold": 3, "somethingNew": 1})");

    EXPECT_FALSE(configs->GetData().isAdsEnabled);
    EXPECT_EQ(configs->GetData().FirstRatingThreshold, 3);
    // The authored value was true. A key that the entry leaves out falls back to the type's
    // default, not to the authored value.
    EXPECT_FALSE(configs->GetData().hasHalyxLiveOpsCalendar);
    // The reference taken earlier still shows the old data, so a delivery must not write into the
    // object it refers to.
    EXPECT_TRUE(before.isAdsEnabled);
}

TEST_F(ConfigTest, AnEntryThatIsMissingOrUnreadableLeavesTheLastOne) {
    Deliver(R"({"latestAppVersion": "2.0"})");
    // The second entry has a good version beside a list where a flag belongs, and is refused
    // whole. Four entries give three warnings, so one of them is passed over silently.
    for (const char* entry : {"null", R"({"latestAppVersion": "3.0", "isAdsEnabled": []})", "7", R"("{")"}) {
        Deliver(entry);
        EXPECT_EQ(configs->GetData().latestAppVersion, "2.0") << entry;
    }
    EXPECT_EQ(TakeWarnings().size(), 3);
}

TEST_F(ConfigTest, CatchesUpAfterARestart) {
    configs->Dispose();
    Deliver(R"({"latestAppVersion": "2.0"})");
    EXPECT_EQ(configs->GetData().latestAppVersion, "0.0.0");
    configs->Init();
    EXPECT_EQ(configs->GetData().latestAppVersion, "2.0");
}

TEST_F(ConfigTest, TheLogFallsSilentOnceTheAdapterExistsExceptForListeners) {
    VornLog::LogWarning("X", "unheard");
    VornLog::LogError("X", "boom");
    // From here on even errors are dropped, until ShowLines lets them through again. The first
    // warning went unheard before the adapter existed.
    const auto adapter = Make<DebugAdapter>(VornFrameworkSettings::LoadCopy().GetRef());
    adapter->LogError("X", "unheard");
    VornLog::ShowLines(Log::Severity::Error);
    adapter->LogWarning("Y", "unheard");
    adapter->LogError("Y", "heard");

    EXPECT_THAT(TakeErrors(), ElementsAre("[Vorn/X]: boom", "[Vorn/Y]: heard"));
    EXPECT_THAT(TakeWarnings(), ElementsAre());
}

} // namespace
