#pragma once

#include "core/audio/AudioData.h"
#include "engine/render/cameras/ImpulseSource.h"
#include "match/agents/views/BaseAgentViewController.h"
#include "match/serve/AgentServeController.h"

namespace Game {

/// Acts out an agent's serve. The very strongest shake the camera, rouse the crowd and burn until they are returned.
class AgentServeViewController final : public Component {
public:
    void Awake() override;

private:
    void OnPrepare();
    void OnServe(const ServeInfo& info);
    void Celebrate(BallController& ball);
    void RemoveTrail();

    Ref<AgentServeController> _serveController;
    Ref<BaseAgentViewController> _view;
    OptionalRef<ImpulseSource> _shakeSource;
    const AudioData* _shootSfx = nullptr;
    const AudioData* _crowdSfx = nullptr;
    const Template* _trailTemplate = nullptr;

    Ref<Node> _trail;

    DESCRIBE(AgentServeViewController, (Component), _serveController, _view, _shakeSource, _shootSfx, _crowdSfx,
             _trailTemplate)
};

} // namespace Game
