#include "match/modes/wall_smash/WallSmashSettingsData.h"

#include "engine/platform/device/Clipboard.h"

namespace Game::WallSmash {

namespace {

/// As the live event's editors are used to reading it.
constexpr int Indent = 4;

} // namespace

void WallSmashSettingsData::CopyWallConfigToClipboard() const {
    config = ToJson(RemoteConfig).dump(Indent);
    System<Clipboard>().SetText(config);
}

} // namespace Game::WallSmash
