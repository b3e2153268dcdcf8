#pragma once

#include "app/Prelude.h"
#include "app/configs/ShopPacks.h"

// clang-format off
namespace Shop { class ShopService; }
namespace VornGames::Savable { class ISavableDataFactory; }
// clang-format on

namespace LuckySpinSystem {

/// The debug console's page "Lucky Spin": starts a batch of one or three spins of each pack that the shop offers, as
/// if it had been bought, in whichever scene has a frame that lists the wheel; and reopens a batch that was cut off,
/// as the shop does when it starts; and spins once a wheel of one kind of prize only ("Win Trail"), to show its reveal.
class DebugLuckySpinOptions : public Object, public IInjectionReady, public IUnbind {
public:
    void OnReady() override;
    void OnUnbind() override;

private:
    void Open(const std::string& packId, int count) const;
    void OpenOnly(App::LuckySpinRewardType kind) const;
    void OpenWheel(const App::LuckySpinPack& pack, int count) const;

    Inject<Shop::ShopService> _shopService{this};
    Inject<VornGames::Savable::ISavableDataFactory> _savableDataFactory{this};
};

} // namespace LuckySpinSystem
