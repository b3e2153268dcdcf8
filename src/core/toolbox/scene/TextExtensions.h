#pragma once

#include "core/Prelude.h"
#include "engine/ui/graphics/Label.h"

namespace Kto::Toolbox::TextExtensions {

/// Shows a text, or any value as text, on every one of the labels.
template <class Value>
void SetText(std::span<const Ref<Label>> labels, const Value& value) {
    const std::string text = fmt::format("{}", value);
    for (const Ref<Label>& label : labels)
        label->SetText(text);
}

} // namespace Kto::Toolbox::TextExtensions
