/*
 * Lays the cells of a list out along the scroll axis and keeps nodes only for those near the view.
 * A reload measures the source's cells into spans, sizes the content from them, moves to the
 * wanted position and then shows what is in sight. Scrolling and late updates both go through
 * ShowCellsInSight, which puts nodes out of range aside before it asks the source for missing
 * cells, so that TakeCell can hand them out again. A new source only marks a reload as due;
 * LateUpdate or JumpTo carries it out.
 */
#include "engine/ui/scroll/RecyclingList.h"

namespace Engine {

void RecyclingList::Awake() {
    OnScrolled.Subscribe(this, &RecyclingList::ShowCellsInSight);
}

void RecyclingList::SetSource(Ref<IListSource> source) {
    _source = std::move(source);
    _isReloadDue = true;
}

void RecyclingList::Reload(float fraction) {
    _isReloadDue = false;
    // No index lies within 0 to -1, so this makes spares of all the cells.
    RecycleOutside(0, -1);
    MeasureCells();
    SetPosition(GetRange() * fraction);
    // SetPosition raises OnScrolled only if the position changes, so the cells are shown here in
    // any case.
    ShowCellsInSight();
}

void RecyclingList::ReloadInPlace() {
    // The fraction is worked out from the old range before the reload: 300 of 600 gives 0.5, which
    // becomes 500 if the new range is 1000.
    Reload(Math::InverseLerp(0, GetRange(), GetPosition()));
}

void RecyclingList::Clear() {
    RecycleOutside(0, -1);
    for (const Cell& cell : std::exchange(_cells, {}))
        cell.node->Destroy();
    _spans.clear();
    _isReloadDue = false;
}

void RecyclingList::MeasureCells() {
    const bool isVertical = GetOrientation() == Orientation::Vertical;
    const Edges& padding = GetPadding();
    float length = isVertical ? padding.top : padding.left;
    _spans.clear();
    for (int index = 0, count = _source ? _source->GetCellCount() : 0; index < count; ++index) {
        // Spacing goes between cells only. With a padding of 10, a spacing of 5 and sizes of 100
        // and 50, the spans are 10 to 110 and 115 to 165.
        const float start = index == 0 ? length : length + _spacing;
        length = start + _source->GetCellSize(index);
        _spans.push_back({start, length});
    }
    if (isVertical)
        GetContent().SetHeight(Length::Fixed(length + padding.bottom));
    else
        GetContent().SetWidth(Length::Fixed(length + padding.right));
}

float RecyclingList::GetCellPosition(int index, float cellOffset) const {
    if (_spans.empty())
        return 0;
    const Span& span = _spans[static_cast<std::size_t>(std::clamp(index, 0, GetCellCount() - 1))];
    return Math::LerpUnclamped(span.start, span.end, cellOffset);
}

int RecyclingList::GetIndexAt(float position) const {
    // Half the spacing is taken off so that a gap is split between its neighbours. With those
    // spans, 112 becomes 109.5 and finds cell 0, while 113 becomes 110.5 and finds cell 1. An
    // empty list gives -1.
    const auto span = std::ranges::lower_bound(_spans, position - _spacing / 2, {}, &Span::end);
    return std::min(static_cast<int>(span - _spans.begin()), GetCellCount() - 1);
}

Ref<Node> RecyclingList::FindCell(int index) const {
    const auto cell = std::ranges::find(_cells, std::optional{index}, &Cell::index);
    return cell != _cells.end() ? cell->node : nullptr;
}

Task<> RecyclingList::JumpTo(int index, float viewOffset, float cellOffset, float seconds, Ease ease) {
    // A reload that is due comes first, or the index would be looked up in the spans of the old
    // cells.
    if (_isReloadDue)
        Reload();
    return ScrollTo(GetCellPosition(index, cellOffset) - GetViewportLength() * viewOffset, seconds, ease);
}

void RecyclingList::LateUpdate() {
    if (_isReloadDue)
        Reload();
    // Needed without scrolling too, since a view that has grown has more cells in sight.
    ShowCellsInSight();
}

float RecyclingList::GetItemPosition(int index) {
    const float half = GetViewportLength() / 2;
    return std::clamp(GetCellPosition(index, 0.5f) - half, 0.0f, GetRange());
}

int RecyclingList::FindItemNear(float position) {
    // The position is that of the view's start, whereas items are compared at its middle, as in
    // GetItemPosition.
    return GetIndexAt(position + GetViewportLength() / 2);
}

void RecyclingList::ShowCellsInSight() {
    if (_spans.empty() || !_source)
        return;
    const int first = GetIndexAt(GetPosition() - _lookAhead);
    const int last = GetIndexAt(GetPosition() + GetViewportLength() + _lookAhead);
    RecycleOutside(first, last);
    for (int index = first; index <= last; ++index) {
        if (!FindCell(index))
            ShowCell(index);
    }
}

void RecyclingList::RecycleOutside(int first, int last) {
    // Entries without a node go first, because the loop below and TakeCell use the node unchecked.
    std::erase_if(_cells, [](const Cell& cell) { return !cell.node; });
    for (Cell& cell : _cells) {
        if (cell.index && (*cell.index < first || *cell.index > last)) {
            cell.index.reset();
            cell.node->SetActive(false);
        }
    }
}

Node& RecyclingList::TakeCell(const Template& source) {
    // Templates are matched by address. The cell counts as spare until ShowCell gives it its
    // index.
    const auto spare =
        std::ranges::find_if(_cells, [&](const Cell& each) { return !each.index && each.source == &source; });
    if (spare != _cells.end()) {
        spare->node->SetActive(true);
        return *spare->node;
    }
    const Ref<Node> node = source.Instantiate(&GetContent().GetNode());
    node->SetAsFirstSibling();
    _cells.push_back({node, &source, std::nullopt});
    return *node;
}

void RecyclingList::ShowCell(int index) {
    Node& node = _source->GetCellView(*this, index)->GetNode();
    // Looked up only after GetCellView has run, since TakeCell may have added to the vector and
    // moved its entries.
    const auto cell = std::ranges::find_if(_cells, [&](const Cell& each) { return each.node == &node; });
    if (cell == _cells.end())
        throw std::logic_error{fmt::format("The cell '{}' did not come from TakeCell", node.GetPath())};
    cell->index = index;

    RectTransform& rect = *node.GetOrAddComponent<RectTransform>();
    const auto [start, end] = _spans[static_cast<std::size_t>(index)];
    const Edges& padding = GetPadding();
    if (GetOrientation() == Orientation::Vertical) {
        rect.SetAnchor({0.5f, 1});
        rect.SetHeight(Length::Fixed(end - start));
        rect.SetMargin({padding.left, 0, padding.right, 0});
        // Anchored at the top with y growing upwards, a cell further down has a more negative y.
        rect.SetAnchoredPosition({0, -start});
    } else {
        rect.SetAnchor({0, 0.5f});
        rect.SetWidth(Length::Fixed(end - start));
        rect.SetMargin({0, padding.top, 0, padding.bottom});
        rect.SetAnchoredPosition({start, 0});
    }
}

} // namespace Engine
