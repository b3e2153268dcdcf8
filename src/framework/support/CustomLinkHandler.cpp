/*
 * Adds a `TextLinks` to its own node on `Awake` and opens the address of a clicked link, unless
 * that is empty.
 */
#include "framework/support/CustomLinkHandler.h"

#include "engine/platform/device/UrlOpener.h"
#include "engine/ui/controls/TextLinks.h"

namespace VornGames::Framework::Support {

void CustomLinkHandler::Awake() {
    GetNode().AddComponent<TextLinks>()->OnLinkClicked.Subscribe(this, [](const std::string& url) {
        if (!url.empty())
            System<UrlOpener>().Open(url);
    });
}

} // namespace VornGames::Framework::Support
