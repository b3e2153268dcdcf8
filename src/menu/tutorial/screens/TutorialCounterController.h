#pragma once

#include "app/Prelude.h"
#include "engine/ui/graphics/Label.h"

namespace Main {

/// One box of the counter, ticked once its smash is done.
class TutorialCheckmarkController : public Component {
public:
    void SetComplete(bool value) { completeGroup->SetActive(value); }

private:
    Ref<Node> completeGroup;

    DESCRIBE(TutorialCheckmarkController, (Component), completeGroup)
};

/// A row of boxes that tick one by one, under a header that says what they count.
class TutorialCounterController : public Component {
public:
    /// Replaces the boxes with that many empty ones.
    void SetCount(int count);
    /// Ticks the next box; past the last it does nothing.
    void CompleteNext();
    void SetHeader(const std::string& text) { headerText->SetText(text); }
    void Show() { GetNode().SetActive(true); }
    void Hide() { GetNode().SetActive(false); }

    int GetCompletedCount() const { return _nextIndex; }
    const std::vector<Ref<TutorialCheckmarkController>>& GetCheckmarks() const { return _checkmarks; }

private:
    Prefab<TutorialCheckmarkController> checkmarkTemplate;
    Ref<Node> container;
    Ref<Label> headerText;

    std::vector<Ref<TutorialCheckmarkController>> _checkmarks;
    int _nextIndex = 0;

    DESCRIBE(TutorialCounterController, (Component), checkmarkTemplate, container, headerText)
};

} // namespace Main
