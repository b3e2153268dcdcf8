#pragma once

#include "engine/net/Reachability.h"
#include "standins/backend/LocalBackend.h"
#include "support/EngineTest.h"

namespace Testing {

/// An `EngineTest` with the local backend running beside it, in memory, with the content that the game ships. Each
/// `Step` completes the requests made so far. The backend lives on through `Relaunch`.
///
/// All in this header, because only the tests of the outer layers link the stand-ins.
class BackendTest : public EngineTest {
protected:
    using Content = Standins::Backend::Content;
    using Fault = Standins::Backend::Fault;

    /// Connections are refused and nothing is reachable, or all is well again.
    void SetOnline(bool isOnline) {
        backend.SetUp(isOnline);
        Engine::System<Engine::Reachability>().isCutOff = !isOnline;
    }

    /// Sets one entry of the remote configuration.
    void PublishConfig(const std::string& name, const Engine::Json& value) {
        backend.EditContent([&](Content& content) { content.configuration[name] = value; });
    }

    std::size_t CountRequests(std::string_view pathPart) const { return backend.GetRequests(pathPart).size(); }

    Standins::Backend::LocalBackend backend{{.recordsRequests = true}, Content::LoadInstalled()};
};

} // namespace Testing
