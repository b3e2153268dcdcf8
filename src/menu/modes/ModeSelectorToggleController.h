#pragma once

#include "engine/ui/Ui.h"
#include "menu/modes/ModeProgress.h"

namespace Main {

/// One mode in the selector. Its three looks are groups of nodes, of which one is shown.
class ModeSelectorToggleController final : public Component {
public:
    using State = ModeState;

    /// The player chose this mode.
    Event<> OnSelected;

    void SetName(std::string_view text) const;
    void SetDescription(std::string_view text) const;
    void SetIcon(const Sprite* icon) const;
    /// Fills the number into the text's authored format, such as "<sprite=trophy>{0}".
    void SetTrophyCount(int trophies);
    void SetNewVisible(bool visible) const { newBadge->SetActive(visible); }
    /// Only an available mode can be chosen.
    void SetState(State state) const;

    void Awake() override {
        button->OnClick.Subscribe(this, [this] { OnSelected.Raise(); });
    }

private:
    Ref<Button> button;
    std::vector<Ref<Node>> availableGroup;
    std::vector<Ref<Node>> selectedGroup;
    std::vector<Ref<Node>> lockedGroup;
    Ref<Node> newBadge;
    std::vector<Ref<Label>> titleTexts;
    std::vector<Ref<Label>> descriptionTexts;
    Ref<Label> trophyCountText;
    std::vector<Ref<Image>> icons;

    std::string _trophyCountLabel;

    DESCRIBE(ModeSelectorToggleController, (Component), button, availableGroup, selectedGroup, lockedGroup, newBadge,
             titleTexts, descriptionTexts, trophyCountText, icons)
};

} // namespace Main
