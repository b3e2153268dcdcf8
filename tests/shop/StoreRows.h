#pragma once

#include "combat/gear/GearData.h"
#include "framework/logging/VornLog.h"
#include "rewards/RewardsTest.h"
#include "rewards/chests/ChestData.h"
#include "rewards/customization/CosmeticData.h"
#include "shop/catalogue/ProductParser.h"
#include "shop/catalogue/ShopService.h"

namespace Testing {

/// A row of the store's catalogue as the backend sends it: a sound one, with `patch` merged into it to break one thing.
inline Halyx::Billing::Product MakeStoreRow(std::string_view sound, std::string_view patch = "{}") {
    Json row = ParseJson(sound);
    row.merge_patch(ParseJson(patch));
    return FromJson<Halyx::Billing::Product>(row);
}

/// Reads store rows with the game's own tables, and keeps the warnings that the shop logs while it does.
class StoreRowTest : public RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        VornGames::Framework::Common::VornLog::OnLog().Subscribe(
            Get<Shop::ShopService>(), [this](Log::Severity severity, std::string_view, std::string_view message) {
                if (severity >= Log::Severity::Warning)
                    warnings.emplace_back(message);
            });
    }

    static std::optional<Shop::Product> Parse(const Halyx::Billing::Product& row) {
        const Shop::ProductParser parser{Assets::Get<Combat::GearDatabase>(), Assets::Get<Rewards::ChestDatabase>(),
                                         Assets::Get<CustomizationSystem::CustomizationDatabase>()};
        return parser.Parse(VornGames::Framework::VornHalyx::HalyxIAPProduct{row});
    }

    std::vector<std::string> warnings;
};

} // namespace Testing
