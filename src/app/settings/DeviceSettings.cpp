/*
 * Keeps each channel's volume and the vibration switch in the preferences, and passes them on to
 * the audio engine and the haptics system. Volumes are stored under the channel's asset name, so a
 * renamed channel starts again at full volume.
 */
#include "app/settings/DeviceSettings.h"

#include "app/Prelude.h"
#include "engine/audio/Audio.h"
#include "engine/platform/device/Haptics.h"
#include "engine/platform/storage/Preferences.h"

namespace Kto::Settings::DeviceSettings {

namespace {

constexpr const char* HapticsKey = "Haptics";

void ApplyVolume(const MixerChannel& channel) {
    // A stored volume of 1 gives the channel its authored level, 0 gives `SilentLevel`, and 0.5
    // lands halfway between the two.
    Audio::Get().SetLevel(channel.GetAssetName(), Math::Lerp(Audio::SilentLevel, channel.level, GetVolume(channel)));
}

} // namespace

void ApplyStored() {
    Preferences& preferences = System<Preferences>();
    // Writes back the value just read, so that the key is there from the first run on.
    preferences.SetInt(HapticsKey, preferences.GetInt(HapticsKey));
    preferences.Flush();
    System<Haptics>().isEnabled = HasHaptics();
    for (const MixerChannel* channel : Assets::GetAll<MixerChannel>())
        ApplyVolume(*channel);
}

float GetVolume(const MixerChannel& channel) {
    return System<Preferences>().GetFloat(channel.GetAssetName(), 1);
}

void SetVolume(const MixerChannel& channel, float volume) {
    System<Preferences>().SetFloat(channel.GetAssetName(), volume);
    ApplyVolume(channel);
}

bool HasHaptics() {
    return System<Preferences>().GetInt(HapticsKey) == 1;
}

void SetHaptics(bool isOn) {
    System<Preferences>().SetInt(HapticsKey, isOn ? 1 : 0);
    System<Haptics>().isEnabled = isOn;
}

} // namespace Kto::Settings::DeviceSettings
