/*
 * Follows a player's ad choices from the consent dialog into the stored string, on to the backend
 * and back to a device that lost them. The fixture answers the terms in advance and switches the
 * dialog on, both before the first start, so that the consent dialog is the one to answer. The
 * string is read by a separate decoder under Node.js, so a mistake in encoding cannot be hidden by
 * the same mistake in decoding.
 */
#include "ads_privacy/PrivacyTest.h"
#include "engine/assets/AssetFiles.h"
#include "standins/privacy/tcf/ConsentStore.h"

#include <cstdio>

namespace Testing {
namespace {

namespace Tcf = Qelmo::Halyx::TcfConsent;

// Runs the script through a shell and parses what it prints. Node has to be on the path: if it
// cannot be started, the output is empty and the parse throws.
Json DecodeWithTheIabsDecoder(const std::string& tcString) {
    const auto script = std::filesystem::canonical(AssetFiles::GetInstallFolder() / "test_assets").parent_path() /
                        "ads_privacy/decode-tc-string.mjs";
    // The pipe is closed by the deleter, which also covers a parse that throws.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> output{
        popen(fmt::format("node '{}' '{}'", script.string(), tcString).c_str(), "r"), pclose};
    return Json::parse(output.get());
}

class TcfTest : public PrivacyTest {
protected:
    TcfTest() {
        PresetTerms();
        PublishFrameworkConfig({{"tcfConsentDialogEnabled", true}});
    }

    static Standins::ConsentStore& Store() { return *Get<Standins::ConsentStore>(); }

    void StartAndAccept() {
        const Task<> step = StartPrivacy();
        Answer("acceptButton");
        Await(step);
    }
};

TEST_F(TcfTest, TheStoredStringHoldsThePlayersChoices) {
    const auto expectStored = [](const std::vector<int>& purposes, const std::vector<int>& vendors) {
        const std::string stored = Store().GetTcfString();
        // Taken from the string itself and compared with the clock only loosely. The decoder's
        // value can then be compared exactly, however long the dialog took.
        const UtcTime created = Tcf::ConsentsHelper::GetCreationTime(stored);
        EXPECT_LT(abs(Clock::GetUtcNow() - created), std::chrono::seconds{1});
        // Vendor 1 stays disclosed and no legitimate interest is claimed whatever the player
        // chooses, even after a refusal.
        EXPECT_EQ(DecodeWithTheIabsDecoder(stored), (Json{{"version", 2},
                                                          {"created", created.time_since_epoch().count()},
                                                          {"language", "EN"},
                                                          {"purposes", purposes},
                                                          {"vendors", vendors},
                                                          {"disclosed", {1}},
                                                          {"legitimateInterests", 0}}));
    };
    StartAndAccept();
    expectStored({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {1});

    ASSERT_TRUE(Privacy().IsOptionsDialogRequired());
    Privacy().OnShowOptionsDialogButtonClicked().Forget();
    RunFor(1);
    // The text sits on a label inside the button, so the button is looked up among its parents.
    // Choosing this entry takes purposes 2, 3 and 4 out of the eleven accepted before.
    UiQuery::FindByText("Choose ads for me").at(0)->GetComponentInParent<Button>()->Click();
    Answer("saveButton");
    expectStored({1, 5, 6, 7, 8, 9, 10, 11}, {1});

    Privacy().OnShowOptionsDialogButtonClicked().Forget();
    Answer("refuseButton");
    expectStored({}, {});
    EXPECT_EQ(CountAnswers(), 3u) << "each choice is backed up";
}

TEST_F(TcfTest, ADeviceWithoutTheChoicesGetsThemFromTheBackend) {
    StartAndAccept();
    const std::string chosen = Store().GetTcfString();
    // The first pass keeps the local store and the second empties it, so there the string can only
    // come from the backend. The count stays at one because a restored choice is not posted again.
    for (const bool isWiped : {false, true}) {
        if (isWiped)
            Store().ClearData();
        QuitAndInstall();
        Await(StartPrivacy());
        EXPECT_EQ(Store().GetTcfString(), chosen);
        EXPECT_EQ(CountAnswers(), 1u);
    }

    // A backup with an unusable string must leave the stored choice as it is.
    Store().ImportBackup(R"({"IABTCF_TCString": "CAAA"})");
    EXPECT_EQ(Store().GetTcfString(), chosen);
}

TEST_F(TcfTest, ABackupThatFailedIsMadeAtTheNextLaunch) {
    // Refuses the one post that backs the choice up, so after this launch only the device knows
    // it.
    backend.Force({.path = "/consent/2/", .times = 1, .status = 409});
    StartAndAccept();
    QuitAndInstall();
    Await(StartPrivacy());
    EXPECT_EQ(Halyx::Consents::GetTcfConsent()->AnswerProperties.At("tcstring"), Store().GetTcfString());
}

TEST_F(TcfTest, TheBackendDecidesWhoIsAsked) {
    struct Case {
        const char* name;
        bool isSwitchedOn;
        const char* answer;
        Json properties;
        // Stands for a choice already in the local store, which is separate from the answer the
        // backend gives.
        bool hasChosen;
        bool isAsked;
    };
    // The properties come as text, and both "True" and "true" switch them on. Forcing asks even a
    // player who has chosen before.
    const std::vector<Case> cases{
        {"a new player", true, "NOT_ANSWERED", {}, false, true},
        {"switched off", false, "NOT_ANSWERED", {}, false, false},
        {"a child", true, "NO", {}, false, false},
        {"the prompt is disabled", true, "NOT_ANSWERED", {{"prompt-disabled", "True"}}, false, false},
        {"chosen before", true, "YES", {}, true, false},
        {"the prompt is forced", true, "YES", {{"prompt-forced", "true"}}, true, true},
    };
    for (const Case& each : cases) {
        PublishFrameworkConfig({{"tcfConsentDialogEnabled", each.isSwitchedOn}});
        const Json consent{{"consentId", "tcf"},
                           {"answer", each.answer},
                           {"properties", each.properties},
                           {"consent", Json::object()}};
        backend.ClearFaults();
        // This consent replaces the backend's whole list, so the row alone decides the outcome.
        backend.Force({.path = "/consent/", .body = Json{{"consents", Json::array({consent})}}.dump()});
        Start();
        if (each.hasChosen)
            Store().Save({Clock::GetUtcNow(), {1}});
        // The two services are started by hand and in this order, since the second judges by the
        // consents that the first has read. No other dialog of the privacy step can get in
        // between.
        Await(Get<VornHalyx::Privacy::IConsentsService>()->StartAsync());
        const Task<> step = Get<VornHalyx::Privacy::TcfConsentService>()->StartAsync(true);
        RunFor(1);
        EXPECT_EQ(IsShown("ConsentDialog"), each.isAsked) << each.name;
        // An open dialog keeps the task waiting, so it has succeeded exactly when nobody was
        // asked.
        EXPECT_EQ(step.HasSucceeded(), !each.isAsked) << each.name;
        QuitAndInstall();
    }
}

} // namespace
} // namespace Testing
