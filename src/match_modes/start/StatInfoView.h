#pragma once

#include "engine/Prelude.h"
#include "engine/ui/Ui.h"

namespace Game {

/// One stat on a versus card, marked when it beats the other side's.
class StatInfoView final : public Component {
public:
    /// Compares the whole numbers that the player reads.
    void Show(float value, float rivalValue) const {
        const bool isAhead = std::ceil(value) > std::ceil(rivalValue);
        _statText->SetText(std::to_string(static_cast<int>(std::ceil(value))));
        _advantageGroup->SetActive(isAhead);
        if (isAhead)
            _statText->color = _statAdvantageColor;
    }

private:
    Ref<Label> _statText;
    Ref<Node> _advantageGroup;
    Color _statAdvantageColor;

    DESCRIBE(StatInfoView, (Component), _statText, _advantageGroup, _statAdvantageColor)
};

} // namespace Game
