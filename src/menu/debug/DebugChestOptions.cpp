/*
 * Puts a page on the debug console that works out a chest's gold for each tour and copies the list
 * as JSON. The action calls CopyGoldScalingJson, which leaves the lookup and the sums to
 * MakeGoldScalingJson and deals only with the clipboard and the log.
 */
#include "menu/debug/DebugChestOptions.h"

#include "engine/debug/DebugConsole.h"
#include "engine/platform/device/Clipboard.h"
#include "rewards/chests/ChestData.h"
#include "world/tours/TourData.h"

namespace Main {

void DebugChestOptions::OnReady() {
    DebugPage page{"Chests"};
    page.AddText("Chest Id", _chestId);
    page.AddAction("Copy Gold Scaling JSON", [this] { CopyGoldScalingJson(); });
    System<DebugConsole>().Add(this, std::move(page));
}

void DebugChestOptions::OnUnbind() {
    // The page's action holds a pointer to this object, so the page must not outlast it.
    System<DebugConsole>().Remove(this);
}

std::optional<std::string> DebugChestOptions::MakeGoldScalingJson() const {
    const Rewards::ChestData* chest = _chestDatabase->TryGetChestData(_chestId);
    if (!chest || _chestId.empty())
        return std::nullopt;
    Json tours = Json::array();
    for (const TourData* tour : _tourDatabase->Tours) {
        // Not rounded: a multiplier of 1.5 on 75 gold gives 112.5.
        const float gold = tour->CurrencyMultiplier * static_cast<float>(chest->GoldAmount.GetValue());
        tours.push_back({{"TourData", tour->GetAssetName()}, {"Gold", gold}});
    }
    return tours.dump();
}

void DebugChestOptions::CopyGoldScalingJson() const {
    const std::optional<std::string> json = MakeGoldScalingJson();
    // Leaves the clipboard as it was.
    if (!json)
        return Log::Info("Chest Id doesn't exist in chest database");
    System<Clipboard>().SetText(*json);
    Log::Info("Copied to clipboard: {}", *json);
}

} // namespace Main
