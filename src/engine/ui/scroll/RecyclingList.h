#pragma once

#include "engine/scene/templates/Template.h"
#include "engine/ui/scroll/ScrollView.h"

namespace Engine {

class RecyclingList;

/// What a `RecyclingList` shows.
class IListSource {
public:
    virtual ~IListSource() = default;

    virtual int GetCellCount() = 0;
    /// Its height, or in a horizontal list its width.
    virtual float GetCellSize(int index) = 0;
    /// Takes a cell with `list.TakeCell` and sets it up for that index.
    virtual Ref<Component> GetCellView(RecyclingList& list, int index) = 0;
};

/// A scroll view that has nodes only for the cells in sight, and uses them again for others. Whatever else is in its
/// content, such as a marker, scrolls along and is drawn over the cells.
class RecyclingList final : public ScrollView {
public:
    /// It asks for the cells before it is next drawn.
    void SetSource(Ref<IListSource> source);
    /// Asks for all the cells anew, and goes to that fraction of the range, 0 being the start.
    void Reload(float fraction = 0);
    /// The same, staying at the fraction where it is.
    void ReloadInPlace();
    /// Destroys every cell. It stays empty until the next reload.
    void Clear();

    /// A spare cell of that template, or a new one.
    template <class T>
    Ref<T> TakeCell(const Prefab<T>& prefab) {
        return TakeCell(prefab.GetTemplate()).template GetComponent<T>();
    }

    int GetCellCount() const { return static_cast<int>(_spans.size()); }
    /// Absent while that cell is out of sight.
    Ref<Node> FindCell(int index) const;
    /// The position of a point of a cell, from its start (0) to its end (1). The index is kept within the list.
    float GetCellPosition(int index, float cellOffset = 0) const;
    /// The cell that is at that position, or else the nearest.
    int GetIndexAt(float position) const;
    /// Brings that point of a cell to that point of the view.
    Task<> JumpTo(int index, float viewOffset = 0, float cellOffset = 0, float seconds = 0,
                  Ease ease = Ease::InOutQuad);

    // Its items are its cells, and it snaps with one in the middle of the view.
    int GetItemCount() override { return GetCellCount(); }
    float GetItemPosition(int index) override;
    int FindItemNear(float position) override;

    void Awake() override;
    void LateUpdate() override;
    bool WantsAllRoom(Orientation) override { return true; }

private:
    struct Span {
        float start;
        float end;
    };

    struct Cell {
        Ref<Node> node;
        const Template* source;
        /// Empty while it is spare.
        std::optional<int> index;
    };

    Node& TakeCell(const Template& source);
    void MeasureCells();
    void ShowCellsInSight();
    void ShowCell(int index);
    void RecycleOutside(int first, int last);

    float _spacing = 0;
    /// Cells this far out of sight are there already.
    float _lookAhead = 100;

    Ref<IListSource> _source;
    bool _isReloadDue = false;
    std::vector<Span> _spans;
    std::vector<Cell> _cells;

    DESCRIBE(RecyclingList, (ScrollView), _spacing, _lookAhead)
};

} // namespace Engine
