#pragma once

#include "app/Prelude.h"
#include "engine/ui/Ui.h"
#include "engine/ui/scroll/RecyclingList.h"

namespace Events::SeasonPass {
class SeasonPassService;
}

namespace Events::SeasonPass::UI {

class SeasonPassElementUI;
class SeasonPassScreen;
enum class SeasonPassElementState : std::int32_t;

/// The reward track: a row for each level, the last at the top, down to level 1 and a start row at the bottom. Only
/// the rows in sight exist. It brings the player's level to the top of the view, and a marker between that level's
/// row and the next shows how far the points have gone towards it.
///
/// Rows are counted from the top: row d shows level N - d, and row N is the start.
class SeasonPassScreenTabRewards : public Component, public IListSource {
public:
    void OnEnable() override;
    void OnDisable() override;

    /// At each opening of the screen.
    void Init(Ref<SeasonPassScreen> screen);
    /// Brings the saved points' level into sight.
    void UpdateScrollRect();
    void UpdateScrollRect(int reachedLevels, float seconds = ScrollSeconds);

    int GetCellCount() override;
    float GetCellSize(int index) override;
    Ref<Component> GetCellView(RecyclingList& list, int index) override;

    /// How many levels those points complete.
    int GetReachedLevels(float points) const;
    SeasonPassElementState GetState(int level, int reachedLevels) const;

private:
    static constexpr float ScrollSeconds = 1;

    Routine ShowWhenReady();
    void Refresh(float points);
    void OnVisualCurrencyChanged(float points);
    void PlaceMarker(float points);
    int GetLevelCount() const;

    Inject<SeasonPassService> _seasonPassService{this};

    Ref<RecyclingList> list;
    Prefab<SeasonPassElementUI> levelRowTemplate;
    Prefab<RectTransform> startRowTemplate;
    /// The height of every row, the start row's too.
    float rowHeight = 260;
    /// Over the rows, with the marker as its handle: full at the top of the view.
    Ref<ProgressBar> handle;
    /// The track behind the level numbers, filled up to the marker.
    Ref<ProgressBar> track;

    bool _isReady = false;
    Ref<SeasonPassScreen> _seasonPassScreen;
    std::vector<Ref<SeasonPassElementUI>> _seasonPassElementUIs;

    DESCRIBE(SeasonPassScreenTabRewards, (Component), list, levelRowTemplate, startRowTemplate, rowHeight, handle,
             track)
};

} // namespace Events::SeasonPass::UI
