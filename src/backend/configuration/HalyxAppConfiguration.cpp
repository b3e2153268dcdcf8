/*
 * Asks the client library for the remote configuration and makes it the current document, or falls
 * back on the text saved from the last good answer. InitAsync drives this: FetchFromServer waits
 * for the library's callbacks with a time limit, Accept takes the answer, and GetFromLocal steps
 * in on failure. Both ways end in SetDocument, which changes the document, its status and its
 * number together.
 */
#include "backend/configuration/HalyxAppConfiguration.h"

#include "engine/net/codecs/Entropy.h"
#include "engine/platform/storage/Preferences.h"

#include <cstring>

namespace VornGames::Framework::VornHalyx {
namespace {

namespace VornLog = Common::VornLog;

constexpr std::string_view TAG = "HalyxAppConfiguration";
constexpr double FetchTimeout = 8;

} // namespace

Task<> HalyxAppConfiguration::InitAsync() {
    // GetFromLocal loads the cache only while the status is None, so it is reset before each
    // fetch. The previous document still answers FindEntry until a new one is set.
    _status = AppConfigStatus::None;
    const double start = Clock::GetRealTime();
    try {
        co_await FetchFromServer();
        VornLog::Log(TAG, "Fetch Duration: {}", Clock::GetRealTime() - start);
    } catch (const OperationCancelled&) {
        throw;
    } catch (const std::exception& error) {
        VornLog::Log(TAG, "Halyx AppConfiguration Fetch Exception. {}", error.what());
        GetFromLocal();
        OnConfigSet.Raise();
        throw;
    }
    OnConfigSet.Raise();
}

void HalyxAppConfiguration::Dispose() {
    _appConfiguration.Reset();
    // Renewed so that a later InitAsync waits on a token that is not yet cancelled. The document
    // stays, but IsReady is false without the library object.
    _fetchSource.CancelAndRenew();
}

const Json* HalyxAppConfiguration::FindEntry(std::string_view name) const {
    const auto entry = _document.find(std::string(name));
    return entry == _document.end() ? nullptr : &*entry;
}

Task<> HalyxAppConfiguration::FetchFromServer() {
    const Ref<ISessionAdapter> session = _sessionService->Get();
    if (session->GetAccessTokenString().empty())
        throw std::runtime_error("Halyx access token is null!");

    // What went wrong is a value, not a failure: an answer may still come when nobody waits for it any more.
    const TaskSource<std::optional<std::string>> problem;
    // No value means success. An answer that does not parse becomes a message, so it fails in the
    // waiting task and not inside the library's callback.
    const auto onSuccess = [this, problem](const Halyx::AppConfiguration::ConfigurationDetails& details) {
        try {
            Accept(details);
            problem.Complete(std::nullopt);
        } catch (const CodecError& error) {
            problem.Complete(error.what());
        }
    };
    _appConfiguration = Make<Halyx::AppConfiguration>(session->GetAdaptee());
    _appConfiguration->FetchDetailed(
        {this, onSuccess}, {this, [problem](auto, const std::string& message) { problem.Complete(message); }});

    co_await Wait::Seconds(FetchTimeout, _fetchSource.GetToken()).OrDone(problem.GetTask());
    if (!problem.IsDone())
        throw TimeoutError();
    if (const std::optional<std::string> message = problem.GetTask().GetResult())
        throw std::runtime_error(*message);
}

void HalyxAppConfiguration::Accept(const Halyx::AppConfiguration::ConfigurationDetails& details) {
    VornLog::Log(TAG, "Got Result From Server {}", details.Configuration);
    // Parsing comes before saving: if it throws, the current document and the saved text both stay
    // as they were.
    SetDocument(WireJson::ParseObject(details.Configuration), AppConfigStatus::Fetched);
    System<Preferences>().SetString(SaveKey, details.Configuration);

    std::vector<std::string> ruleIds;
    for (const Halyx::ManageRule& rule : details.ManageRules)
        ruleIds.push_back(rule.Id);
    OnRulesFetched(ruleIds);
}

void HalyxAppConfiguration::GetFromLocal() {
    if (_status != AppConfigStatus::None)
        return;
    VornLog::Log(TAG, "Getting From Local Cache.");
    const std::string text = System<Preferences>().GetString(SaveKey, "{}");
    VornLog::Log(TAG, "Local Cache Data.{}", text);
    try {
        SetDocument(WireJson::ParseObject(text), AppConfigStatus::Cached);
    } catch (const CodecError& error) {
        VornLog::LogWarning(TAG, "The cache cannot be read: {}", error.what());
        // The game then goes on with an empty document, the same as when nothing has been saved.
        SetDocument(Json::object(), AppConfigStatus::Cached);
    }
}

// The number comes from random bytes, so setting the same text twice almost surely gives two
// different numbers.
void HalyxAppConfiguration::SetDocument(Json document, AppConfigStatus status) {
    _document = std::move(document);
    _status = status;
    // It names this copy of the document, not its content.
    std::memcpy(&_hashcode, Entropy::GetBytes(sizeof _hashcode).data(), sizeof _hashcode);
}

} // namespace VornGames::Framework::VornHalyx
