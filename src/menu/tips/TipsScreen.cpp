/*
 * Pages through one of two guides, chosen by the swipe setting. Each opening starts a routine that
 * waits for Start to make the dots, then marks the tips and shows page 0. The arrows pick an
 * index, ShowPage draws everything that depends on it, and the page-turn animation follows.
 */
#include "menu/tips/TipsScreen.h"

#include "app/shell/saves/PlayerSave.h"
#include "engine/animation/Animator.h"
#include "match/input/PlayerInputData.h"

namespace Main {

void TipsScreen::OnCreated() {
    previousButton->OnClick.Subscribe(this, &TipsScreen::PreviousPage);
    nextButton->OnClick.Subscribe(this, &TipsScreen::NextPage);
    closeButton->OnClick.Subscribe(this, &TipsScreen::Close);
    backingCloseButton->OnClick.Subscribe(this, &TipsScreen::Close);
    // The dots that the template shows are only there to see its layout by.
    for (const Owned<Node>& child : pageDotsRoot->GetChildren())
        child->Destroy();
}

// Makes the dots once, one per page; later openings reuse them. The flag is set last, so the
// waiting routine finds them all.
void TipsScreen::Start() {
    for (int page = 0; page < GetPageCount(); ++page)
        _dots.push_back(pageDotTemplate.Instantiate(pageDotsRoot));
    _hasStarted = true;
}

void TipsScreen::OnOpened() {
    StartRoutine(ShowFirstPage());
}

Routine TipsScreen::ShowFirstPage() {
    // At the first opening the dots come one frame after the screen.
    co_await Wait::Until([this] { return _hasStarted; });
    _currentPage = 0;
    _playerSave->CheckTips();
    ShowPage(0);
}

// Wraps around: with 5 pages, index 4 leads to 0. The arrows do not get that far, as ShowPage
// hides the next one on the last page, but the method is public.
void TipsScreen::NextPage() {
    _currentPage = _currentPage + 1 < GetPageCount() ? _currentPage + 1 : 0;
    ShowPage(_currentPage);
    PlayPageTurn("next");
}

void TipsScreen::PreviousPage() {
    _currentPage = _currentPage > 0 ? _currentPage - 1 : GetPageCount() - 1;
    ShowPage(_currentPage);
    PlayPageTurn("prev");
}

// An index outside the guide throws in at() before the current page or a label has changed. A page
// without a picture hides the whole container.
void TipsScreen::ShowPage(int index) {
    const TipsData& page = *GetActiveTips().Tips.at(static_cast<std::size_t>(index));
    _currentPage = index;
    titleText->SetText(FormatPageNumber(index) + page.Title);
    descriptionText->SetText(page.Description);
    imageContainer->SetActive(page.Image != nullptr);
    image->SetSprite(page.Image);
    for (std::size_t dot = 0; dot < _dots.size(); ++dot)
        _dots[dot]->SetDotState(static_cast<int>(dot) == index);
    previousButton->GetNode().SetActive(index != 0);
    nextButton->GetNode().SetActive(index + 1 != GetPageCount());
}

std::string TipsScreen::FormatPageNumber(int index) {
    return fmt::format("{:02}. ", index + 1);
}

const TipsDatabase& TipsScreen::GetActiveTips() const {
    // Asked each time, so that a change of the setting shows at the next page.
    return *(Game::PlayerInputData::IsSwipeEnabled(_gameConfigs.Get()) ? tipsDatabase : tipsDatabaseNoSwipe);
}

void TipsScreen::PlayPageTurn(std::string_view state) {
    if (animator && animator->HasState(state))
        animator->Play(state);
}

} // namespace Main
