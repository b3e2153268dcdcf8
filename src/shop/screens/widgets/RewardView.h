#pragma once

#include "app/ui_framework/helpers/PreloaderView.h"
#include "engine/ui/Ui.h"
#include "shop/catalogue/Product.h"

// clang-format off
namespace Combat { struct GearDatabase; }
namespace Content { class AddressableProviderBase; }
namespace CustomizationSystem { struct CustomizationDatabase; }
namespace Rewards { struct ChestDatabase; }
// clang-format on

namespace Shop::UI {

/// One reward of a shop product, "screens/shop/parts/RewardView": the picture of its kind and, from two on, how many.
/// Each kind shows in a group of its own, which kinds may share. A costume's picture is downloadable, and loads with a
/// wheel turning meanwhile.
class RewardView : public Component, public IInjectionReady {
public:
    /// The nodes that show one kind of reward.
    struct RewardVisual {
        Ref<Node> group;
        Ref<Image> icon;

        DESCRIBE(RewardVisual, (), group, icon)
    };

    /// Starts showing it, once the view is injected; `overrideSprite` takes the place of the kind's own picture.
    /// Throws `std::out_of_range` for a kind that the template has no group for.
    void Init(std::string id, RewardType type, const Sprite* overrideSprite = nullptr);
    /// The same, with its amount: "x3", and nothing for one.
    void Init(const Reward& reward, const Sprite* overrideSprite = nullptr);
    /// Tints the picture, once there is one.
    void SetColor(Color color);

    const std::optional<Reward>& GetReward() const { return _reward; }

    void OnReady() override { _isReady = true; }

private:
    /// Cards make it from their templates, so it finds its own services.
    void Awake() override;

    Task<> SetUp(std::string id, RewardType type, const Sprite* overrideSprite);
    /// Null for a kind that has a picture of its own to load, or none at all.
    const Sprite* FindIcon(const std::string& id, RewardType type) const;
    Task<> SetupCustomizationReward(std::string id);
    Task<> ApplyColor(Color color);

    Inject<const CustomizationSystem::CustomizationDatabase> _customizationDatabase{this};
    Inject<const Combat::GearDatabase> _gearDatabase{this};
    Inject<const Rewards::ChestDatabase> _chestDatabase{this};
    Inject<Content::AddressableProviderBase> _addressableProviderBase{this};

    Ref<Kto::UI::PreloaderView> preloaderView;
    OptionalRef<Label> txtAmount;
    OrderedMap<RewardType, RewardVisual> rewardVisuals;

    bool _isReady = false;
    Ref<Image> _activeImage;
    std::optional<Reward> _reward;

    DESCRIBE(RewardView, (Component), preloaderView, txtAmount, rewardVisuals)
};

} // namespace Shop::UI
