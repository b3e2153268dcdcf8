#pragma once

#include "app/ui_framework/helpers/WorldTargetPin.h"
#include "engine/ui/Ui.h"
#include "match_modes/common/Notice.h"

namespace Game {

/// A number that jumps out of a hit.
class DamageNumberTextController final : public Notice {
public:
    /// Drops the fraction, on purpose, though health bars round up.
    void Set(float value) const { _numberText->SetText(std::to_string(static_cast<int>(value))); }

    /// It stays over that point of the world, wherever the one who was hit flies off to.
    void PlaceAt(Vec3 position) const {
        if (!_pin->target)
            _pin->SetTarget(Node::Create("DamageNumberTarget"));
        _pin->target->SetPosition(position);
    }

private:
    Ref<Label> _numberText;
    Ref<Kto::UI::WorldTargetPin> _pin;

    DESCRIBE(DamageNumberTextController, (Notice), _numberText, _pin)
};

} // namespace Game
