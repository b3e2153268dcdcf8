#pragma once

#include <string>

namespace Halyx {

/// The words of the erasure notice.
struct ErasureStrings {
    /// "{0}" stands for the date.
    std::string Title = "Your purchases, game progress, and personal data will be erased on {0}";
    std::string Body = "To continue playing, you can cancel the erasure.";
    std::string ButtonCancel = "Cancel Erasure";
    /// Empty for the built-in English.
    std::string Locale;

    /// The nearest translation: for "pt-BR" that, or else "pt", or else the built-in English.
    static ErasureStrings Load(const std::string& locale);
};

} // namespace Halyx
