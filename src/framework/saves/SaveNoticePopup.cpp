/*
 * Subscribes the popup's own Close to its OK button.
 */
#include "framework/saves/SaveNoticePopup.h"

namespace VornGames::Framework::Saves {

void SaveNoticePopup::Init(DiContainer&) {
    okButton->OnClick.Subscribe(this, &SaveNoticePopup::Close);
}

} // namespace VornGames::Framework::Saves
