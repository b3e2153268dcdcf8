#pragma once

#include "composition/Services.h"
#include "composition/Types.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/platform/device/UrlOpener.h"
#include "engine/platform/storage/Outbox.h"
#include "engine/runtime/Application.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/controls/Button.h"
#include "framework/gateway/IVornFrameworkGateway.h"
#include "framework/lifecycle/Initializers.h"
#include "framework/logging/VornLog.h"
#include "support/BackendTest.h"

namespace Testing {

using namespace VornGames::Framework;

/// The game's services as the composition root binds them, talking to the local backend over HTTP. The entry scene is
/// empty, and the player is asked nothing about privacy.
class FrameworkTest : public BackendTest {
protected:
    FrameworkTest() { Install(); }

    template <class T>
    static Ref<T> Get() {
        return System<DiContainer>().Resolve<T>();
    }
    static IVornFrameworkGateway& Gateway() { return *Get<IVornFrameworkGateway>(); }

    bool RunUntilReady(double limit = 60) {
        return RunUntil([] { return Gateway().IsReady(); }, limit);
    }
    void Start() {
        Composition::StartServices();
        ASSERT_TRUE(RunUntilReady());
    }
    void Restart() {
        Gateway().Restart();
        ASSERT_TRUE(RunUntilReady());
    }
    /// Quits, and binds the services of the next launch without starting them.
    void QuitAndInstall() {
        Application::Get().OnQuit.Raise();
        Composition::StopServices();
        Relaunch();
        Install();
    }

    void PublishFrameworkConfig(const Json& entry) { PublishConfig("VornFrameworkConfigData", entry); }

    /// The records of an outbox that have that value under that key.
    static std::vector<Json> FindRecords(std::string_view outbox, const std::string& key, const Json& value) {
        std::vector<Json> records = Outbox::Read(outbox);
        std::erase_if(records, [&](const Json& record) { return record.value(key, Json{}) != value; });
        return records;
    }
    static std::vector<Json> FindDesignEvents(const std::string& name) {
        return FindRecords("analytics", "eventName", name);
    }

    static void Press(std::string_view buttonId) { UiQuery::FindById(buttonId).at(0)->GetComponent<Button>()->Click(); }
    static const std::vector<std::string>& GetOpenedLinks() { return System<UrlOpener>().GetRecorded(); }

    /// What the framework has logged as errors, which the engine's log does not hear.
    std::vector<std::string> frameworkErrors;

private:
    struct NoPrivacyQuestions : Object, IPrivacyServiceInitializer {
        bool IsReady() const override { return true; }
        Task<> InitAsync() override { co_return; }
    };

    void Install() {
        AddAssetFile(fmt::format("scenes/{}.xml", EntrySceneName), "<Scene/>");
        Composition::RegisterGameTypes(TypeRegistry::Get());
        Application::Get().Version = "1.2";
        Composition::InstallServices({backend.GetUrl(), backend.GetClientSecret()});
        System<DiContainer>().BindSingle<NoPrivacyQuestions, IPrivacyServiceInitializer>();
        Common::VornLog::OnLog().Subscribe(&System<DiContainer>(),
                                           [this](Log::Severity severity, std::string_view, std::string_view message) {
                                               if (severity == Log::Severity::Error)
                                                   frameworkErrors.emplace_back(message);
                                           });
    }
};

} // namespace Testing
