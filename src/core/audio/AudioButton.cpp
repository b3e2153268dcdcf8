/*
 * Links a button's click to a sound; its node must have a Button by Awake.
 */
#include "core/audio/AudioButton.h"

#include "engine/ui/controls/Button.h"

namespace Core {

void AudioButton::Awake() {
    GetNode().GetComponent<Button>()->OnClick.Subscribe(this, [this] {
        if (clickAudioData)
            clickAudioData->Play();
    });
}

} // namespace Core
