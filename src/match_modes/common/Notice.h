#pragma once

#include "engine/Prelude.h"
#include "engine/animation/Animator.h"

namespace Game {

/// Something that shows for the length of its clip, whose "Hide" event switches it off again.
class Notice : public Component {
public:
    /// From the beginning, even if it is showing.
    void Show() const {
        Hide();
        GetNode().SetActive(true);
    }

    void Hide() const { GetNode().SetActive(false); }
    bool IsShown() const { return GetNode().IsActive(); }

    void Awake() override {
        _animator->Listen("Hide", this, [this] { Hide(); });
    }

private:
    Ref<Animator> _animator;

    DESCRIBE(Notice, (Component), _animator)
};

} // namespace Game
