/*
 * Follows the remote configuration from the backend through the service to a typed model and into
 * the stored copy. The fixture publishes an interstitial frequency of 77, and tests look for that
 * number in the model after relaunches, bad answers and timeouts. A failed fetch makes the start
 * throw, but the stored values remain in use.
 */
#include "HostileAnswers.h"
#include "backend/configuration/HalyxAppConfiguration.h"
#include "engine/platform/storage/Preferences.h"
#include "support/BackendServicesTest.h"

namespace {

using namespace VornGames::Framework;
using namespace VornHalyx;

class ConfigurationTest : public Testing::BackendServicesTest {
protected:
    ConfigurationTest() { PublishFrequency(77); }

    Ref<HalyxAppConfiguration> Service() const { return Get<HalyxAppConfiguration>(); }
    void PublishFrequency(int seconds) {
        PublishConfig("VornFrameworkConfigData", {{"interstitialFrequency", seconds}});
    }

    // Connects the model before calling Init. Tests do this before the service starts, and again
    // after a relaunch, which needs a new model.
    Ref<Configs::VornFrameworkConfigs> FollowWithModel() const {
        const auto model = Get<Configs::VornFrameworkConfigs>();
        model->AppConfiguration = Service();
        model->Init();
        return model;
    }
};

TEST_F(ConfigurationTest, ReachesItsModelAndStillDoesFromTheCache) {
    auto model = FollowWithModel();
    LogIn();
    Start<HalyxAppConfiguration>();
    EXPECT_EQ(model->GetData().interstitialFrequency, 77);
    // Values from the configuration are laid over the given object, so supportMail, which was not
    // published, keeps the caller's text.
    const auto overlaid =
        Service()->GetConfig(model->ConfigName, Configs::VornFrameworkConfigData{.supportMail = "kept"});
    EXPECT_EQ(overlaid.value().interstitialFrequency, 77);
    EXPECT_EQ(overlaid->supportMail, "kept");

    Relaunch();
    SetOnline(false);
    model = FollowWithModel();
    LogIn();
    // Offline, the start fails, yet the model still gets 77 from the stored copy.
    EXPECT_ANY_THROW(Start<HalyxAppConfiguration>());
    EXPECT_EQ(Service()->GetCurrentAppConfigStatus(), AppConfigStatus::Cached);
    EXPECT_EQ(model->GetData().interstitialFrequency, 77);
}

TEST_F(ConfigurationTest, NoAnswerSpoilsTheCache) {
    const auto model = FollowWithModel();
    LogIn();
    Start<HalyxAppConfiguration>();
    const std::string cached = System<Preferences>().GetString(HalyxAppConfiguration::SaveKey);
    // Published after the copy was stored, so if any later answer were accepted, the model would
    // show 1 instead of 77.
    PublishFrequency(1);

    auto faults = Testing::MakeHostileAnswers("/config");
    faults.push_back({.times = 1, .edit = [](auto& response) { response.body[20] ^= 1; }}); // no longer what was signed
    for (const Fault& fault : faults) {
        backend.Force(fault);
        EXPECT_THROW(Await(Service()->InitAsync(), 9), std::runtime_error);
        RunFor(2);
    }
    backend.EditContent([](Content& content) { content.configuration = "signed, but no object"; });
    EXPECT_THROW(Await(Service()->InitAsync(), 1), std::runtime_error);

    // One request for the start, one for each fault and one for the signed text, so a failed fetch
    // is not repeated.
    EXPECT_EQ(CountRequests("/config"), faults.size() + 2);
    EXPECT_EQ(System<Preferences>().GetString(HalyxAppConfiguration::SaveKey), cached);
    EXPECT_EQ(model->GetData().interstitialFrequency, 77);
}

TEST_F(ConfigurationTest, ALateAnswerIsKeptButNotAnnounced) {
    System<Preferences>().SetString(HalyxAppConfiguration::SaveKey, "{broken");
    int announced = 0;
    Service()->OnConfigSet.Subscribe(Owner::Process(), [&] { ++announced; });
    LogIn();
    backend.Force({.delay = 10});
    EXPECT_THROW(Start<HalyxAppConfiguration>(), TimeoutError);
    // The status falls back to Cached even though the stored text is unreadable and gives no
    // entries.
    EXPECT_EQ(Service()->GetCurrentAppConfigStatus(), AppConfigStatus::Cached);
    EXPECT_EQ(Service()->FindEntry("VornFrameworkConfigData"), nullptr);

    RunFor(3);
    EXPECT_EQ(Service()->GetCurrentAppConfigStatus(), AppConfigStatus::Fetched);
    // The count covers the timed-out start and the late answer together, so only one of them is
    // announced.
    EXPECT_EQ(announced, 1);

    const Task<> interrupted = Service()->InitAsync();
    DisposeServices();
    EXPECT_TRUE(interrupted.IsCancelled());
}

} // namespace
