#pragma once

#include "core/audio/AudioData.h"
#include "engine/platform/device/Haptics.h"

namespace Core {

/// A haptic pulse: a row of data/feedback.json.
struct FeedbackData : Asset {
    HapticPreset presetType = HapticPreset::Selection;

    void Play() const { System<Haptics>().Play(presetType); }

    DESCRIBE(FeedbackData, (Asset), presetType)
};

/// A sound that is felt as well: a file of assets/audio/ that has a "presetType".
class AudioFeedbackData : public AudioData {
public:
    HapticPreset presetType = HapticPreset::Selection;

protected:
    void OnPlay() const override { System<Haptics>().Play(presetType); }

    DESCRIBE(AudioFeedbackData, (AudioData), presetType)
};

} // namespace Core
