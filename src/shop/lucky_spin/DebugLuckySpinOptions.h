#pragma once

#include "app/Prelude.h"

// clang-format off
namespace Shop { class ShopService; }
namespace VornGames::Savable { class ISavableDataFactory; }
// clang-format on

namespace LuckySpinSystem {

/// The debug console's page "Lucky Spin": starts a batch of one or three spins of each pack that the shop offers, as
/// if it had been bought, in whichever scene has a frame that lists the wheel; and reopens a batch that was cut off,
/// as the shop does when it starts.
class DebugLuckySpinOptions : public Object, public IInjectionReady, public IUnbind {
public:
    void OnReady() override;
    void OnUnbind() override;

private:
    void Open(const std::string& packId, int count) const;

    Inject<Shop::ShopService> _shopService{this};
    Inject<VornGames::Savable::ISavableDataFactory> _savableDataFactory{this};
};

} // namespace LuckySpinSystem
