/*
 * Makes the changeable copy of the authored settings and builds store page addresses from them.
 */
#include "framework/settings/VornFrameworkSettings.h"

#include "engine/net/codecs/Url.h"

namespace VornGames::Framework {

Owned<VornFrameworkSettings> VornFrameworkSettings::LoadCopy() {
    const auto& authored = Assets::Get<VornFrameworkSettings>();
    Owned<VornFrameworkSettings> copy = Make<VornFrameworkSettings>();
    copy->SetAssetName(authored.GetAssetName());
    // Copies the fields listed in DESCRIBE; one left out of that list would keep its default in
    // the copy. The asset's name is set separately above.
    ForEachField<VornFrameworkSettings>([&](std::string_view, auto field) { (*copy).*field = authored.*field; });
    return copy;
}

std::string VornFrameworkSettings::GetStoreUrl() const {
    return GetStoreUrl(Common::VornPlatformSpecificString{AppleStoreId, ApplicationIdentifier}.GetValue());
}

std::string VornFrameworkSettings::GetStoreUrl(std::string_view storeId) const {
    // The format comes from data, so it can only be checked when this runs, and a malformed one
    // throws. The id is encoded to fit in a URL.
    return fmt::format(fmt::runtime(StorePageFormat.GetValue()), Url::Encode(storeId));
}

} // namespace VornGames::Framework
