/*
 * Implements the cells whose pictures need no loading, once for trails and once for smash effects.
 * The shared template does the work, and a small struct of static functions supplies the ownership
 * check, the worn item and the change event for its kind. The base class drives it: visuals first,
 * then subscriptions, until the cell is unregistered.
 */
#pragma once

#include "rewards/customization/screens/CustomizationItemBase.h"

namespace CustomizationSystem::UI {

/// What a trail's cell and a smash effect's cell share: a picture that ships with the game, and a tick that follows
/// the worn item of their kind. `Kind` says which service calls those are.
template <class TData, class TVisual, class Kind>
class CustomizationItemPlain : public CustomizationItemBase<TData, TVisual> {
    using Base = CustomizationItemBase<TData, TVisual>;

public:
    // Reads the item's data, so it must not be called before the cell has been given its item.
    bool HasItem() const override { return Kind::Has(*this->_customizationService, this->_itemData->Id); }

    void Unregister() override {
        // Until set-up has finished there is no subscription to drop. The flag is cleared at the
        // end, so that the tab and the cell's own destruction can both call this.
        if (!this->IsInitialized)
            return;
        if (this->_customizationService)
            Kind::ActiveChanged(*this->_customizationService).Unsubscribe(this);
        this->IsInitialized = false;
    }

protected:
    void SetVisuals(const TData& data) override {
        const bool owned = HasItem();
        this->ShowIcon(data, data.Icon, owned);
        this->SetLocked(owned);
        // The worn item is matched by address here, while the change event below carries an id and
        // is matched by that.
        this->SetUsed(owned, Kind::GetActive(*this->_customizationService) == &data);
    }

    void SetActions() override {
        // The base hooks up the tap on the cell, and without this call the cell could not be
        // selected.
        Base::SetActions();
        Kind::ActiveChanged(*this->_customizationService).Subscribe(this, &CustomizationItemPlain::OnActiveChanged);
    }

private:
    void OnActiveChanged(const std::string& id) {
        // Each cell hears of every change, so the one that loses its place clears its tick as the
        // new one gains it. Locked cells have no tick to change.
        if (HasItem())
            this->SetUsed(true, this->_itemData->Id == id);
    }

    DESCRIBE(CustomizationItemPlain, (Base))
};

// Another kind of cosmetic needs a struct with these same three functions, which the template
// calls by name.
struct TrailCalls {
    static bool Has(const CustomizationService& service, std::string_view id) { return service.HasTrail(id); }
    static const TrailData* GetActive(const CustomizationService& service) { return service.GetActiveTrailData(); }
    // Returns the service's own event by reference, so that subscribing and unsubscribing reach
    // the same one.
    static CustomizationService::IdEvent& ActiveChanged(CustomizationService& service) {
        return service.OnActiveTrailChanged;
    }
};

struct SmashFXCalls {
    static bool Has(const CustomizationService& service, std::string_view id) { return service.HasSmashFX(id); }
    static const SmashFXData* GetActive(const CustomizationService& service) { return service.GetActiveSmashFX(); }
    static CustomizationService::IdEvent& ActiveChanged(CustomizationService& service) {
        return service.OnActiveSmashFXChanged;
    }
};

/// A trail's cell.
class CustomizationItemTrail final : public CustomizationItemPlain<TrailData, CustomizationItemTrail, TrailCalls> {
    DESCRIBE(CustomizationItemTrail, (CustomizationItemPlain))
};

/// A smash effect's cell.
class CustomizationItemSmashFX final
    : public CustomizationItemPlain<SmashFXData, CustomizationItemSmashFX, SmashFXCalls> {
    DESCRIBE(CustomizationItemSmashFX, (CustomizationItemPlain))
};

} // namespace CustomizationSystem::UI
