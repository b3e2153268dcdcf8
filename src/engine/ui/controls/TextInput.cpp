/*
 * Edits one line of UTF-8 text at a byte offset that stays on character boundaries. Focus is held
 * by one field at a time, and only while it has it does a field listen to typed text, keys and
 * presses elsewhere. Typing and deleting both end in Replace, which changes the text, moves the
 * caret, updates the labels and tells listeners. The selection is all or nothing, and every caret
 * move drops it.
 */
#include "engine/ui/controls/TextInput.h"

#include "engine/render/draw2d/DrawList2D.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/pointer/Pointers.h"

namespace Engine {
namespace {

constexpr Edges CaretThickness{1, 0, 3, 0};
constexpr double BlinkSeconds = 1;
/// The selection is the caret's colour, faint enough for the text to read over it.
constexpr float SelectionAlpha = 0.3f;

struct KeyboardFocus : Object {
    Ref<TextInput> holder;
};

// In UTF-8 the later bytes of a character have 10 as their top bits. Of the two bytes C3 A9 only
// C3 starts one, so counting starts counts characters.
bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// Compares as unsigned, because bytes from 0x80 up belong to longer characters and must not pass
// for negative ones. Dropping line breaks keeps the text on one line.
bool IsControlCharacter(char byte) {
    return static_cast<unsigned char>(byte) < ' ' || byte == '\x7F';
}

// Steps over one whole character and stops at the end of the text. In C3 A9 21, offset 0 leads to
// 2, as A9 starts nothing.
std::size_t NextCharacter(std::string_view text, std::size_t offset) {
    while (offset < text.size() && ++offset < text.size() && !StartsCharacter(text[offset])) {
    }
    return offset;
}

// The reverse step, which stays at 0 when there is nothing before it. In C3 A9 21, offset 2 leads
// back past A9 to 0.
std::size_t PreviousCharacter(std::string_view text, std::size_t offset) {
    while (offset > 0 && !StartsCharacter(text[--offset])) {
    }
    return offset;
}

} // namespace

Ref<TextInput> TextInput::GetFocused() {
    return System<KeyboardFocus>().holder;
}

void TextInput::Awake() {
    _hint->SetText(_placeholder);
    Show();
}

void TextInput::OnDisable() {
    Control::OnDisable();
    Unfocus();
}

void TextInput::SetText(std::string_view text) {
    _text = text;
    MoveCaret(_text.size());
    Show();
}

int TextInput::GetLength() const {
    return static_cast<int>(std::ranges::count_if(_text, StartsCharacter));
}

void TextInput::Focus() {
    // Runs even if the field has the focus already, which then loses its selection and has its
    // caret at the end.
    MoveCaret(_text.size());
    if (IsFocused() || !IsActiveAndEnabled())
        return;
    // Has to follow MoveCaret, which clears the flag.
    _isAllSelected = !_text.empty();
    // The other field clears the holder as it lets go, so this must happen before the holder is
    // set to this one.
    if (const Ref<TextInput> other = GetFocused())
        other->Unfocus();
    System<KeyboardFocus>().holder = this;
    System<Input>().OnText.Subscribe(this, &TextInput::Insert);
    System<Input>().OnKey.Subscribe(this, &TextInput::HandleKey);
    // A press inside the field's own node leaves the focus alone, so that a tap can place the
    // caret. A press on nothing ends the editing.
    System<Pointers>().OnPressed.Subscribe(this, [this](const Ref<Node>& hit) {
        if (!hit || !hit->IsBelow(GetNode()))
            Unfocus();
    });
}

void TextInput::Unfocus() {
    if (!IsFocused())
        return;
    _isAllSelected = false;
    System<KeyboardFocus>().holder = nullptr;
    System<Input>().OnText.Unsubscribe(this);
    System<Input>().OnKey.Unsubscribe(this);
    System<Pointers>().OnPressed.Unsubscribe(this);
    // Raised last, when the focus and the subscriptions are gone, so that a listener may focus
    // another field or this one again.
    OnEndEdit.Raise(_text);
}

void TextInput::OnPointerClick(const PointerEvent& event) {
    if (!IsInteractable())
        return;
    // The first tap hands the whole text over; a tap while editing places the caret.
    if (!IsFocused())
        return Focus();
    MoveCaret(_label->GetTextLayout().FindCaret(_label->GetRectTransform().ScreenToLocal(event.position)));
}

void TextInput::Insert(const std::string& typed) {
    std::string accepted = typed;
    std::erase_if(accepted, IsControlCharacter);
    // Nothing typed that the field takes leaves a selection in place rather than deleting it.
    if (accepted.empty())
        return;
    const auto [from, to] = GetReplaced();
    std::size_t end = 0;
    // Starts from the length of the text that stays and takes whole characters while there is
    // room. With 22 of 24 in use, 5 typed characters are cut to 2; with everything selected, the
    // count starts at 0.
    for (auto length = std::ranges::count_if(_text.substr(0, from) + _text.substr(to), StartsCharacter);
         length < _maxLength; ++length)
        end = NextCharacter(accepted, end);
    Replace(from, to, std::string_view{accepted}.substr(0, end));
}

void TextInput::HandleKey(Key key) {
    switch (key) {
    case Key::Backspace:
        // At the start of the text the range is empty, and Replace then returns without raising
        // anything.
        return _isAllSelected ? Replace(0, _text.size(), {}) : Replace(PreviousCharacter(_text, _caret), _caret, {});
    case Key::Delete:
        return _isAllSelected ? Replace(0, _text.size(), {}) : Replace(_caret, NextCharacter(_text, _caret), {});
    case Key::Left: return MoveCaret(PreviousCharacter(_text, _caret));
    case Key::Right: return MoveCaret(NextCharacter(_text, _caret));
    case Key::Home: return MoveCaret(0);
    case Key::End: return MoveCaret(_text.size());
    case Key::Enter: OnSubmit.Raise(_text); return Unfocus();
    case Key::Escape:
    case Key::Back: return Unfocus();
    }
}

void TextInput::Replace(std::size_t from, std::size_t to, std::string_view replacement) {
    if (from == to && replacement.empty())
        return;
    _text.replace(from, to - from, replacement);
    // The text has to change first, since MoveCaret limits the offset to its size. Replacing the b
    // of abc with xy gives axyc and puts the caret at 3.
    MoveCaret(from + replacement.size());
    Show();
    OnValueChanged.Raise(_text);
}

std::pair<std::size_t, std::size_t> TextInput::GetReplaced() const {
    return _isAllSelected ? std::pair{std::size_t{0}, _text.size()} : std::pair{_caret, _caret};
}

void TextInput::MoveCaret(std::size_t offset) {
    _isAllSelected = false;
    _caret = std::min(offset, _text.size());
    // Restarts the blinking, so that the caret is visible right after each move.
    _caretMoveTime = Time::GetUnscaledTime();
}

void TextInput::Show() const {
    _label->SetText(_text);
    _hint->SetEnabled(_text.empty());
}

void TextInput::Draw(DrawList2D& list, const Rect&) {
    if (!IsFocused())
        return;
    // The layout's carets are in the label's space, while the list is still set to that of the
    // field.
    list.SetTransform(list.GetTransform() * _label->GetRectTransform().GetLocalTransform());
    const TextLayout& layout = _label->GetTextLayout();
    if (_isAllSelected) {
        const Rect first = layout.GetCaret(0);
        const Rect last = layout.GetCaret(_text.size());
        const Rect selected{glm::min(first.min, last.min), glm::max(first.max, last.max)};
        list.AddRect(selected, _caretColor.WithAlpha(SelectionAlpha));
        return;
    }
    // Shown for the first half of each second since the last move: visible at 0.3, hidden at 0.7,
    // visible again at 1.2.
    if (std::fmod(Time::GetUnscaledTime() - _caretMoveTime, BlinkSeconds) <= BlinkSeconds / 2)
        list.AddRect(CaretThickness.Grow(layout.GetCaret(_caret)), _caretColor);
}

} // namespace Engine
