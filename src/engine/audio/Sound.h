#pragma once

#include "engine/assets/Asset.h"
#include "engine/audio/synth/SoundRecipe.h"

namespace Engine {

/// A sound by name: "ui/click" is the recipe assets/sounds/ui/click.json. It is synthesised when it is first heard.
class Sound : public Asset {
public:
    void Read(const Reader& reader);
    Json Write() const;

    const SoundRecipe& GetRecipe() const { return _recipe; }
    /// In seconds, at a pitch of 1.
    float GetLength() const { return _length; }

private:
    SoundRecipe _recipe;
    float _length = 0;
};

} // namespace Engine
