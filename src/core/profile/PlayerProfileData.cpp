/*
 * Supplies avatars and random opponent profiles from lists that are checked as the asset is read.
 * `GetAvatar` relies on that check, since its fallback to entry 0 needs at least one avatar.
 */
#include "core/profile/PlayerProfileData.h"

#include "engine/assets/AssetFiles.h"

namespace Core {
namespace {

/// Empty lines are left out, as nobody should be nameless.
std::vector<std::string> SplitLines(std::string_view text) {
    constexpr std::string_view LineBreaks = "\r\n";
    std::vector<std::string> lines;
    // For "Ann\r\n\r\nBob" the starts are 0 and 7, which gives "Ann" and "Bob". On the last line
    // `end` is `npos`: `substr` stops at the end of the text, and the next search finds nothing.
    for (auto begin = text.find_first_not_of(LineBreaks); begin != std::string_view::npos;) {
        const auto end = text.find_first_of(LineBreaks, begin);
        lines.emplace_back(text.substr(begin, end - begin));
        begin = text.find_first_not_of(LineBreaks, end);
    }
    return lines;
}

} // namespace

const Sprite* PlayerProfileData::GetAvatar(int index) const {
    return _avatars[index >= 0 && index < std::ssize(_avatars) ? static_cast<std::size_t>(index) : 0];
}

PlayerProfileInfo PlayerProfileData::GetRandom() const {
    const int index = Random::Shared().Range(0, static_cast<int>(_avatars.size()));
    return {GetAvatar(index), Random::Shared().Pick(_nicknameList), index};
}

void PlayerProfileData::OnRead(const Reader& reader) {
    _nicknameList = SplitLines(AssetFiles::Read(_nicknames));
    if (_avatars.empty() || _nicknameList.empty())
        reader.Fail("expected at least one avatar and one nickname");
}

} // namespace Core
