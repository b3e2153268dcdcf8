#pragma once

#include "app/ui_framework/helpers/PreloaderView.h"
#include "engine/ui/Ui.h"
#include "rewards/customization/CustomizationService.h"

#include <functional>

namespace CustomizationSystem::UI {

/// One cosmetic in a list of the customization screen: its picture on its rarity's colour, a lock while it is not
/// owned, a tick while it is worn and a frame while it is selected. A tap hands the cell to its tab.
///
/// Its tab makes it from a template and calls `Init`; the cell shows itself once both it and the
/// customization service are ready, and only then follows the service's events, until `Unregister` or its end.
template <class TData, class TVisual>
class CustomizationItemBase : public Component, public IInjectionReady {
public:
    using SelectedAction = std::function<void(TVisual&)>;

    Ref<Image> backgroundImage;
    Ref<Node> lockIcon;
    Ref<Node> tickIcon;
    Ref<Node> selectedFrame;
    Ref<Button> selectButton;
    OrderedMap<CosmeticRarity, const Sprite*> backgrounds;
    /// The cosmetic's picture.
    Ref<Image> iconImage;
    OptionalRef<Kto::UI::PreloaderView> preloaderView;

    bool IsReady = false;
    bool IsInitialized = false;
    SelectedAction ItemSelectedAction;

    const TData* GetItemData() const { return _itemData; }

    /// Returns at once; the cell shows the item when it can.
    void Init(const TData& data, SelectedAction itemSelected, bool isSelected) {
        SetUp(&data, std::move(itemSelected), isSelected).Forget();
    }

    void OnReady() override { IsReady = true; }

    virtual bool HasItem() const = 0;
    /// Drops the service's events; the tab calls it as it lets the cell go.
    virtual void Unregister() = 0;

    void SetSelected(bool status) { selectedFrame->SetActive(status); }
    void SetUsed(bool hasItem, bool isActive) { tickIcon->SetActive(hasItem && isActive); }
    void SetLocked(bool hasItem) { lockIcon->SetActive(!hasItem); }

protected:
    virtual void SetVisuals(const TData& data) = 0;
    /// Each cell then follows the service's events of its kind.
    virtual void SetActions() {
        selectButton->OnClick.Clear();
        selectButton->OnClick.Subscribe(this, &CustomizationItemBase::OnSelectButtonClick);
    }

    void OnDestroy() override { Unregister(); }

    /// The picture, the rarity's colour, and a faded picture for what is not owned yet.
    void ShowIcon(const TData& data, const Sprite* icon, bool owned) {
        ShowBackground(data);
        iconImage->SetSprite(icon);
        iconImage->GetNode().SetActive(icon != nullptr);
        SetIconTint(owned);
    }
    void ShowBackground(const TData& data) {
        if (const Sprite* const* background = backgrounds.Find(data.Rarity))
            backgroundImage->SetSprite(*background);
    }
    void SetIconTint(bool owned) { iconImage->color = Color{1, 1, 1, owned ? 1.0f : 0.5f}; }

    /// The item under this cell, or null before `Init`.
    const TData* _itemData = nullptr;
    Inject<CustomizationService> _customizationService{this};

private:
    Task<> SetUp(const TData* data, SelectedAction itemSelected, bool isSelected) {
        ItemSelectedAction = std::move(itemSelected);
        _itemData = data;
        co_await Wait::Until([this] { return IsReady; }, GetDestroyToken());
        co_await Wait::Until([this] { return _customizationService->IsReady(); }, GetDestroyToken());
        SetSelected(isSelected);
        SetVisuals(*data);
        IsInitialized = true;
        SetActions();
    }

    void OnSelectButtonClick() {
        if (ItemSelectedAction)
            ItemSelectedAction(static_cast<TVisual&>(*this));
    }

    DESCRIBE(CustomizationItemBase, (Component), backgroundImage, lockIcon, tickIcon, selectedFrame, selectButton,
             backgrounds, iconImage, preloaderView)
};

} // namespace CustomizationSystem::UI
