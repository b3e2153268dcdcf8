#pragma once

#include "engine/Prelude.h"
#include "engine/ui/Ui.h"

namespace Game {

/// The name on a health bar.
class OpponentNameController final : public Component {
public:
    void SetName(std::string_view name) const { _nameText->SetText(name); }

private:
    Ref<Label> _nameText;

    DESCRIBE(OpponentNameController, (Component), _nameText)
};

} // namespace Game
