/*
 * Runs the list and detail panel that the tabs share, leaving to each derived tab its items,
 * service events and preview. Once ready, it builds both groups of cells, selects the worn item,
 * connects the buttons and fills the panel. A tap on a cell changes the selection and the panel,
 * while sorting, filtering or a change of ownership makes the cells again. Selected data and
 * selected cell are kept apart, since cells come and go while the data stays.
 */
#pragma once

#include "app/features/FeatureData.h"
#include "app/features/IRoadUnlocks.h"
#include "app/feedback/ToastFeedback.h"
#include "app/ui_framework/screens/UIFrame.h"
#include "engine/ui/Ui.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/scroll/ScrollView.h"
#include "rewards/customization/IGetItemRoutes.h"
#include "rewards/customization/screens/CustomizationScreen.h"
#include "rewards/customization/screens/LockedItemOrder.h"
#include "rewards/customization/screens/VisualData.h"

namespace CustomizationSystem::UI {

/// One tab of the customization screen: every cosmetic of a kind, in a group of those owned and a group of those
/// locked, and a panel with the selected one's name, quote, rarity and live preview. USE wears an owned item; GET
/// leads to where a locked one can be had.
///
/// The selection is the item, not its cell: it survives the groups being made again, as they are whenever the
/// player sorts or filters them or gains or loses an item. The sorts and the filter last as long as the tab.
template <class TData, class TVisual>
class CustomizationTabBase : public Component, public IInjectionReady {
public:
    OptionalRef<ScrollView> scrollRect;
    Ref<Box> backgroundGradient;
    Ref<Node> ownedGroup;
    Ref<Node> lockedGroup;
    Prefab<TVisual> itemTemplate;
    Ref<Image> rarityImage;
    Ref<Label> rarityText;
    Ref<Button> ownedRarityButton;
    Ref<Button> getButton;
    Ref<Button> lockedRarityButton;
    Ref<Button> useButton;
    Ref<Label> lockedRarityText;
    Ref<Label> characterNameText;
    Ref<Label> quoteText;
    Ref<Label> useButtonText;
    Ref<Image> quoteImage;
    Ref<Image> ownedRarityArrow;
    // Used, with the gradient, for rarities that have no background picture of their own.
    Ref<Image> lightImage;
    Ref<Image> backgroundImage;
    Ref<Node> tickObject;
    Ref<Node> lockObject;
    Ref<RawImage> rawImage;
    /// Shown while the filter leaves no locked item.
    OptionalRef<Node> lockedEmptyObject;
    OrderedMap<CosmeticRarity, VisualData> visualData;

    bool IsReady = false;
    bool IsInitialized = false;
    // Cells in the order they are shown. Both lists are emptied and filled again on each
    // repopulation, so don't hold on to their entries.
    std::vector<Ref<TVisual>> OwnedItems;
    std::vector<Ref<TVisual>> LockedItems;
    /// False once its cell is gone.
    Ref<TVisual> SelectedItemUI;
    const TData* SelectedItemData = nullptr;
    RarityFilter LockedRarityFilter = RarityFilter::All;
    bool IsOwnedRarityAscended = true;
    // Only handed on to the locked items' sort, whose version here ignores it.
    bool IsLockedProgressSorted = false;

    /// Shows or hides the tab; the screen calls it as the tab's toggle changes.
    void SetActive(bool active) {
        // Set before the hooks run, so that a panel refresh made while opening reaches the
        // preview, and one made while closing does not.
        _isActive = active;
        GetNode().SetActive(active);
        if (active)
            OnOpened();
        else
            OnClosed();
    }
    bool IsActive() const { return _isActive; }

    void OnReady() override {
        // A repeated call would build the groups again and put the selection back on the worn
        // item.
        if (IsReady)
            return;
        PopulateItems();
        SelectedItemData = GetActiveItemData();
        SearchSelectedItem(SelectedItemData);
        // This must come before the initialized flag is set, because the service's events are
        // subscribed only while it is false.
        SetActions();
        if (SelectedItemData)
            SetVisuals(*SelectedItemData);
        IsReady = IsInitialized = true;
    }

    void PopulateItems() {
        PopulateOwnedItems(IsOwnedRarityAscended);
        PopulateLockedItems(LockedRarityFilter, IsLockedProgressSorted);
    }

    void OnItemSelected(TVisual& itemVisual) {
        // A tap on the cell already selected changes nothing, so its preview is not shown anew.
        if (SelectedItemUI.Get() == &itemVisual)
            return;
        if (SelectedItemUI)
            SelectedItemUI->SetSelected(false);
        SelectedItemData = itemVisual.GetItemData();
        if (SelectedItemData)
            SetVisuals(*SelectedItemData);
        SelectedItemUI = Ref<TVisual>{&itemVisual};
        SelectedItemUI->SetSelected(true);
    }

protected:
    // Cells and the selection keep these pointers and compare them by address. The items must
    // therefore outlive the cells, and the worn item must be one of these same objects.
    virtual const std::vector<const TData*>& GetAllItems() const = 0;
    virtual bool HasItem(const TData& item) const = 0;
    virtual const TData* GetActiveItemData() const = 0;
    virtual void SetActiveItemData(const TData& item) = 0;
    /// What the get button asks the shop for, in the order to try.
    virtual std::span<const Shop::RewardType> GetRewardTypes() const = 0;
    /// The toast when nowhere has the item.
    virtual std::string_view GetUnavailableMessage() const = 0;
    virtual void SubscribeServiceEvents() = 0;
    virtual void UnsubscribeServiceEvents() = 0;
    virtual void OnOpened() = 0;
    virtual void OnClosed() = 0;
    /// Puts the item on the tab's preview, while the tab is shown.
    virtual void ShowPreview(const TData& selected) = 0;

    /// The filter, and on the costume tab the progress sort; the list may be replaced.
    virtual void SortLockedItems(RarityFilter rarityFilter, std::vector<const TData*>& sortedItems,
                                 bool /*isAscendedProgress*/) {
        // The list still holds owned items at this point; they are skipped later, as the cells are
        // made. An override should expect both kinds.
        ApplyRarityFilter(rarityFilter, sortedItems);
    }

    virtual void SetActions() {
        const auto connect = [this](const Ref<Button>& button, void (CustomizationTabBase::*handler)()) {
            // Clearing first keeps a second call from running each handler twice per click.
            button->OnClick.Clear();
            button->OnClick.Subscribe(this, handler);
        };
        connect(ownedRarityButton, &CustomizationTabBase::OwnedRaritySort);
        connect(lockedRarityButton, &CustomizationTabBase::OnLockedRarityButtonClicked);
        connect(getButton, &CustomizationTabBase::OnGetButtonClicked);
        connect(useButton, &CustomizationTabBase::OnUseButtonClicked);
        if (!IsInitialized)
            SubscribeServiceEvents();
    }

    virtual void SetVisuals(const TData& selected) {
        const bool owned = HasItem(selected);
        // Three states follow: a worn item shows a disabled IN USE button and the tick, an owned
        // one that is not worn shows USE, and a locked one shows GET and the lock.
        const bool inUse = GetActiveItemData() == &selected;
        useButton->GetNode().SetActive(owned);
        getButton->GetNode().SetActive(!owned);
        if (owned) {
            useButton->interactable = !inUse;
            useButtonText->SetText(inUse ? "IN USE" : "USE");
        }
        tickObject->SetActive(inUse);
        lockObject->SetActive(!owned);
        SetRarityVisuals(selected.Rarity);
        quoteText->SetText(selected.Quote);
        characterNameText->SetText(selected.Name);
        // A hidden tab still updates its texts, but must leave the preview alone.
        if (_isActive)
            ShowPreview(selected);
    }

    void SetRarityVisuals(CosmeticRarity rarity) {
        const VisualData* entry = visualData.Find(rarity);
        // A rarity without an entry leaves the previous rarity's look in place, while the name,
        // quote and buttons still change.
        if (!entry) {
            Log::Error("The customization tab has no look for {} items", EnumName(rarity));
            return;
        }
        rarityImage->SetSprite(entry->rarityImage);
        rarityText->SetText(entry->rarityText);
        quoteImage->SetSprite(entry->quoteImage);
        // Exactly one of the two backgrounds is on: the picture, or the light over a gradient.
        backgroundImage->GetNode().SetActive(entry->useBackgroundImage);
        lightImage->GetNode().SetActive(!entry->useBackgroundImage);
        if (entry->useBackgroundImage) {
            backgroundImage->SetSprite(entry->backgroundImage);
            return;
        }
        lightImage->color = entry->backgroundLightColor;
        backgroundGradient->SetGradient(entry->backgroundDarkColor, entry->backgroundDarkColor);
    }

    // Moves the selection frame to the cell that shows this item, looking through the owned group
    // first. When no cell shows it, for instance because the filter hides it, the old frame is
    // cleared and no new one is set.
    void SearchSelectedItem(const TData* data) {
        if (SelectedItemUI)
            SelectedItemUI->SetSelected(false);
        for (const std::vector<Ref<TVisual>>* items : {&OwnedItems, &LockedItems}) {
            for (const Ref<TVisual>& cell : *items) {
                if (cell && cell->GetItemData() == data) {
                    SelectedItemUI = cell;
                    cell->SetSelected(true);
                    return;
                }
            }
        }
    }

    void RefreshUsed(const TData* activeItemData) {
        for (const Ref<TVisual>& cell : OwnedItems)
            if (cell)
                cell->tickIcon->SetActive(cell->GetItemData() == activeItemData);
        // An item that is not owned can't be worn, so locked cells lose their tick whatever the
        // active item is.
        for (const Ref<TVisual>& cell : LockedItems)
            if (cell)
                cell->tickIcon->SetActive(false);
    }

    /// After the groups have been made again, the selection finds its new cell.
    void RepopulateKeepingSelection() {
        PopulateItems();
        // Making the cells already picks up the selected item's new cell, so the search is only
        // needed when there was none.
        if (!SelectedItemUI)
            SearchSelectedItem(SelectedItemData);
    }

    // The service's events, alike on every tab.
    void OnActiveItemChanged(const std::string& id) {
        // Only the panel is refreshed here, as the cells follow the worn item through their own
        // subscriptions.
        if (SelectedItemData && SelectedItemData->Id == id)
            SetVisuals(*SelectedItemData);
    }
    void OnItemAddedOrRemoved(const std::string& id) {
        // Both groups are made again, because the item moves from one to the other. If it is the
        // selected one, the panel must also swap its USE and GET buttons.
        PopulateItems();
        if (SelectedItemData && SelectedItemData->Id == id)
            SetVisuals(*SelectedItemData);
    }

    void OnDestroy() override {
        // Set before the closing hook, so that a derived tab can tell destruction from an ordinary
        // close.
        _isDestroying = true;
        if (_isActive) {
            // A tab destroyed while shown still gets its closing call, in the same order as when
            // it is switched off.
            _isActive = false;
            OnClosed();
        }
        // The events were subscribed only if set-up ran to its end, and the service may already be
        // gone.
        if (IsReady && IsInitialized && _customizationService)
            UnsubscribeServiceEvents();
    }

    bool IsDestroying() const { return _isDestroying; }

    Inject<CustomizationService> _customizationService{this};
    Inject<UIFrame> _uiFrame{this};
    Inject<App::ToastFeedback> _toastFeedback{this};
    Inject<const App::FeatureDatabase> _featureDatabase{this};
    Inject<App::IRoadUnlocks> _roadUnlocks{this};
    Inject<IGetItemRoutes> _getItemRoutes{this, WhileBound};

private:
    // Nothing is sorted here: ascending means the order of the full list, and descending is that
    // list read backwards. The list must therefore come in order of rarity.
    void PopulateOwnedItems(bool isAscendedRarity) {
        DropCells(OwnedItems);
        const std::vector<const TData*>& all = GetAllItems();
        const auto add = [this](const TData* item) {
            if (HasItem(*item))
                CreateItem(*item, ownedGroup, OwnedItems);
        };
        if (isAscendedRarity)
            std::ranges::for_each(all, add);
        else
            std::ranges::for_each(all | std::views::reverse, add);
    }

    void PopulateLockedItems(RarityFilter rarityFilter, bool isAscendedProgress) {
        DropCells(LockedItems);
        // A copy, since the sort may reorder, shorten or replace it, and the service's own list
        // must stay as it is.
        std::vector<const TData*> sorted = GetAllItems();
        SortLockedItems(rarityFilter, sorted, isAscendedProgress);
        for (const TData* item : sorted)
            if (!HasItem(*item))
                CreateItem(*item, lockedGroup, LockedItems);
        if (lockedEmptyObject)
            lockedEmptyObject->SetActive(LockedItems.empty());
    }

    void DropCells(std::vector<Ref<TVisual>>& cells) {
        for (const Ref<TVisual>& cell : cells) {
            if (!cell)
                continue;
            // Unregistering before destruction makes the cell stop following the service's events
            // straight away.
            cell->Unregister();
            cell->GetNode().Destroy();
        }
        cells.clear();
    }

    void CreateItem(const TData& itemData, const Ref<Node>& group, std::vector<Ref<TVisual>>& items) {
        const Ref<TVisual> cell = itemTemplate.Instantiate(group);
        // Named after its item, so that a cell can be found by what it shows.
        cell->GetNode().name = itemData.Id;
        const bool isSelected = SelectedItemData == &itemData;
        if (isSelected)
            SelectedItemUI = cell;
        // The cell keeps both the item's address and a callback holding this tab's bare pointer,
        // so neither may go away while the cell can still be tapped.
        cell->Init(itemData, [this](TVisual& visual) { OnItemSelected(visual); }, isSelected);
        items.push_back(cell);
    }

    void OwnedRaritySort() {
        IsOwnedRarityAscended = !IsOwnedRarityAscended;
        Node& arrow = ownedRarityArrow->GetNode();
        // The turn is relative, so two taps bring the arrow back. Its starting direction must
        // match the sort's initial value, ascending.
        arrow.SetLocalRotation(arrow.GetLocalRotation() * Math::AngleAxis(180, Axis::Forward));
        RepopulateKeepingSelection();
    }

    void OnLockedRarityButtonClicked() {
        LockedRarityFilter = NextRarityFilter(LockedRarityFilter);
        lockedRarityText->SetText(GetRarityFilterText(LockedRarityFilter));
        RepopulateKeepingSelection();
    }

    void OnUseButtonClicked() {
        if (!SelectedItemData)
            return;
        SetActiveItemData(*SelectedItemData);
        // Refreshes the panel from what the service now reports as worn, so the button reads IN
        // USE only if the change took effect.
        SetVisuals(*SelectedItemData);
    }

    void OnGetButtonClicked() {
        if (!SelectedItemData)
            return;
        // The screen closes only when a route to the item was found. Otherwise it stays open under
        // the toast.
        if (TryAnimateToGetItem(SelectedItemData->Id, SelectedItemData->Rarity)) {
            if (_uiFrame->IsOpened<CustomizationScreen>())
                _uiFrame->Close<CustomizationScreen>();
        } else {
            _toastFeedback->Show(std::string{GetUnavailableMessage()});
        }
    }

    /// The places that can give an item stand above the rewards; the menu answers for them.
    bool TryAnimateToGetItem(const std::string& id, CosmeticRarity rarity) {
        // A locked shop ends the attempt before any route is asked, and the player sees the same
        // toast as when no route has the item.
        if (!_roadUnlocks->IsFeatureUnlocked(_featureDatabase->Shop))
            return false;
        // The routes are injected only while something provides them, so they are tested on each
        // use.
        return _getItemRoutes && _getItemRoutes->TryLeadToItem(id, rarity, GetRewardTypes());
    }

    bool _isActive = false;
    bool _isDestroying = false;

    DESCRIBE(CustomizationTabBase, (Component), scrollRect, backgroundGradient, ownedGroup, lockedGroup, itemTemplate,
             rarityImage, rarityText, ownedRarityButton, getButton, lockedRarityButton, useButton, lockedRarityText,
             characterNameText, quoteText, useButtonText, quoteImage, ownedRarityArrow, lightImage, backgroundImage,
             tickObject, lockObject, rawImage, lockedEmptyObject, visualData)
};

} // namespace CustomizationSystem::UI
