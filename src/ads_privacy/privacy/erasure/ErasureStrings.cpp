/*
 * Loads the words of the erasure notice from a JSON asset keyed by locale tag. A missing file,
 * locale or text gives the built-in English, so the caller has words to show in each of these
 * cases.
 */
#include "ads_privacy/privacy/erasure/ErasureStrings.h"

#include "ads_privacy/privacy/common/Locale.h"
#include "backend/library/core/Logger.h"
#include "engine/assets/AssetFiles.h"

namespace Halyx {
namespace {

constexpr std::string_view TranslationsFile = "halyx-l10n/erasure.json";

std::string ChooseLocale(const Json& translations, std::string tag) {
    // Cuts the tag at its last hyphen until a key matches: "zh-Hant-TW", "zh-Hant", "zh". With no
    // hyphen left, the empty result means no match.
    while (!translations.contains(tag)) {
        const std::size_t hyphen = tag.rfind('-');
        if (hyphen == std::string::npos)
            return {};
        tag.erase(hyphen);
    }
    return tag;
}

} // namespace

ErasureStrings ErasureStrings::Load(const std::string& locale) {
    if (!AssetFiles::Exists(TranslationsFile)) {
        Logger{"ErasureDialog"}.Warning("Failed to load {} from resources", TranslationsFile);
        return {};
    }
    try {
        const Json translations = Json::parse(AssetFiles::Read(TranslationsFile));
        const std::string chosen = ChooseLocale(translations, Locale::ToTag(locale));
        if (chosen.empty())
            return {};
        const Json& texts = translations.at(chosen);
        // `at` throws if a text is missing, so a partial translation is dropped whole and not
        // mixed with English.
        return {texts.at("title"), texts.at("body"), texts.at("buttonCancel"), chosen};
    } catch (const Json::exception&) {
        // The player has to be told, in whatever language.
        return {};
    }
}

} // namespace Halyx
