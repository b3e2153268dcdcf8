#pragma once

#include "app/Prelude.h"

namespace Main {

/// A hint of what to do with the finger, which turns to a tick once done.
class TutorialInstructionController : public Component {
public:
    void Show() {
        GetNode().SetActive(true);
        completeGroup->SetActive(false);
    }
    void Hide() { GetNode().SetActive(false); }
    void Complete() { completeGroup->SetActive(true); }

    void Awake() override { completeGroup->SetActive(false); }

private:
    Ref<Node> completeGroup;

    DESCRIBE(TutorialInstructionController, (Component), completeGroup)
};

} // namespace Main
