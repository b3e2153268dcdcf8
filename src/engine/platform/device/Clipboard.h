#pragma once

#include "engine/base/Object.h"

#include <string>

namespace Engine {

/// Copied text; `System<Clipboard>()`.
class Clipboard : public Object {
public:
    std::string GetText() const;
    void SetText(std::string text);

    /// Whether it is the desktop's clipboard. Otherwise, as in tests and playtests, the text stays in the game.
    bool isShared = false;

private:
    std::string _text;
};

} // namespace Engine
