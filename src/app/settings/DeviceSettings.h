#pragma once

#include "engine/audio/MixerChannel.h"

/// What the player has chosen for sound and vibration. Each setter both stores its value and puts it into effect.
namespace Kto::Settings::DeviceSettings {

/// For the start of a run.
void ApplyStored();

/// From 0, which is silent, to 1, which is the channel's authored level and what a new player has.
float GetVolume(const Engine::MixerChannel& channel);
void SetVolume(const Engine::MixerChannel& channel, float volume);

/// Off for a new player.
bool HasHaptics();
void SetHaptics(bool isOn);

} // namespace Kto::Settings::DeviceSettings
