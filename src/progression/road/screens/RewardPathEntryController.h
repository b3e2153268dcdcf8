#pragma once

#include "app/Prelude.h"
#include "app/ui_framework/helpers/PreloaderView.h"
#include "combat/gear/screens/GearEntryController.h"
#include "core/toolbox/values/MinMax.h"
#include "engine/ui/Ui.h"
#include "progression/road/RewardPathData.h"

// clang-format off
namespace App { struct CurrencyDatabase; }
namespace Content { class AddressableProviderBase; }
// clang-format on

namespace Progression {

class RewardPathClaims;

/// One cell of the trophy road: the trophies it takes, the reward's picture and amount, and whether it is still to
/// come, can be claimed or has been. The list hands cells out again, so `Setup` starts afresh.
class RewardPathEntryController : public Component {
public:
    enum class State { Locked = 0, Claimable = 1, Claimed = 2 };

    Event<const RewardPathEntry&> OnClaim;

    /// Where the road's bar meets this cell, from its bottom (0) to its top (1).
    float ProgressOffsetStart = 0.5f;
    /// Its height in the list.
    float cellHeight = 260;

    void Setup(const RewardPathEntry& entry, State state);
    const RewardPathEntry& GetEntry() const { return _entry; }
    State GetState() const { return _state; }

    /// "100", or "50-150" for a range.
    static std::string GetFormattedAmount(const MinMaxInt& amount);

    void Awake() override;
    void OnDestroy() override;

protected:
    virtual void RefreshCellView();
    virtual void SetupReward(const IRewardData* reward);

    Ref<Image> rewardIcon;
    Ref<Label> rewardCountText;
    /// The name of what a feature or a mode cell unlocks, which its picture alone may not tell; none on a cell that
    /// shows no such unlock.
    Ref<Label> captionText;

private:
    void ShowCaption(const std::string& name);

    Task<> LoadCostumeIcon(std::string key);
    void ShowIcon(const Sprite* sprite);

    Inject<const CurrencyDatabase> _currencyDatabase{this};
    Inject<Content::AddressableProviderBase> _addressableProvider{this};
    Inject<const RewardPathClaims> _claims{this};

    Ref<Label> trophyCountText;
    Ref<Button> claimButton;
    Ref<Kto::UI::PreloaderView> preloaderView;
    std::vector<Ref<Node>> lockedContent;
    std::vector<Ref<Node>> claimedContent;
    std::vector<Ref<Node>> claimableContent;

    RewardPathEntry _entry;
    State _state = State::Locked;
    CancellationSource _destroyed;

    DESCRIBE(RewardPathEntryController, (Component), ProgressOffsetStart, cellHeight, rewardIcon, rewardCountText,
             captionText, trophyCountText, claimButton, preloaderView, lockedContent, claimedContent, claimableContent)
};

/// The richer cell of a new tour: its name, logo and colours, and the gear that its chests bring.
class RewardPathTourEntryController : public RewardPathEntryController {
protected:
    void SetupReward(const IRewardData* reward) override;

private:
    Ref<Label> tourNameText;
    Ref<Image> tourLogo;
    Ref<Image> backgroundImage;
    Ref<Box> gradientBackground;
    Ref<Node> gearRoot;
    Ref<Node> gearAnchor;
    /// The game's gear card, sized for the cell, showing the item alone.
    Prefab<Combat::GearEntryController> gearCardTemplate;

    DESCRIBE(RewardPathTourEntryController, (RewardPathEntryController), tourNameText, tourLogo, backgroundImage,
             gradientBackground, gearRoot, gearAnchor, gearCardTemplate)
};

/// A picture and a count, for whoever shows the next reward of the road.
class RewardCard : public Component {
public:
    Ref<Image> Image;
    Ref<Label> Count;

    DESCRIBE(RewardCard, (Component), Image, Count)
};

/// A titled line between parts of a list.
class RewardPathDividerController : public Component {
public:
    void SetText(const std::string& text) { titleText->SetText(text); }

private:
    Ref<Label> titleText;

    DESCRIBE(RewardPathDividerController, (Component), titleText)
};

} // namespace Progression
