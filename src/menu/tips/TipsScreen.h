#pragma once

#include "app/ui_framework/screens/UIScreen.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Ui.h"
#include "menu/tips/TipsData.h"
#include "menu/tips/TipsPageDot.h"

namespace App {
class GameConfigs;
class PlayerSave;
} // namespace App

namespace Main {

/// The how-to-play guide: numbered pages with a picture, paged with arrows and dots. It shows the pages for the way
/// the player swings, and every opening starts at the first page.
class TipsScreen : public UIScreen {
public:
    void NextPage();
    void PreviousPage();
    void ShowPage(int index);

    int GetCurrentPage() const { return _currentPage; }

    void Start() override;

    /// "01. " to "09. ", then "10. ".
    static std::string FormatPageNumber(int index);

protected:
    void OnCreated() override;
    void OnOpened() override;

private:
    const TipsDatabase& GetActiveTips() const;
    int GetPageCount() const { return static_cast<int>(GetActiveTips().Tips.size()); }
    Routine ShowFirstPage();
    void PlayPageTurn(std::string_view state);

    Inject<PlayerSave> _playerSave{this};
    Inject<App::GameConfigs> _gameConfigs{this, WhileBound};

    const TipsDatabase* tipsDatabase = nullptr;
    const TipsDatabase* tipsDatabaseNoSwipe = nullptr;
    Prefab<TipsPageDot> pageDotTemplate;
    Ref<Node> pageDotsRoot;
    Ref<Label> titleText;
    Ref<Label> descriptionText;
    Ref<Button> previousButton;
    Ref<Button> nextButton;
    Ref<Button> closeButton;
    Ref<Button> backingCloseButton;
    Ref<Image> image;
    Ref<Node> imageContainer;
    OptionalRef<Animator> animator;

    int _currentPage = 0;
    std::vector<Ref<TipsPageDot>> _dots;
    bool _hasStarted = false;

    DESCRIBE(TipsScreen, (UIScreen), tipsDatabase, tipsDatabaseNoSwipe, pageDotTemplate, pageDotsRoot, titleText,
             descriptionText, previousButton, nextButton, closeButton, backingCloseButton, image, imageContainer,
             animator)
};

} // namespace Main
