#pragma once

#include "engine/input/Input.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/graphics/Label.h"

namespace Engine {

/// One line that the player types. It takes the focus when tapped, and loses it to Enter, Escape or a touch elsewhere.
class TextInput final : public Control {
public:
    Event<const std::string&> OnValueChanged;
    /// Enter was pressed. `OnEndEdit` follows.
    Event<const std::string&> OnSubmit;
    Event<const std::string&> OnEndEdit;

    /// The one that typing goes to, if any.
    static Ref<TextInput> GetFocused();

    const std::string& GetText() const { return _text; }
    /// Raises nothing.
    void SetText(std::string_view text);

    bool IsFocused() const { return GetFocused() == this; }
    /// With all of its text selected, as a field that is handed over to be changed: typing replaces it, and a move of
    /// the caret keeps it.
    void Focus();
    bool IsAllSelected() const { return _isAllSelected; }
    int GetMaxLength() const { return _maxLength; }
    /// In characters.
    int GetLength() const;
    void Unfocus();

    void Awake() override;
    void OnDisable() override;
    void Draw(DrawList2D& list, const Rect& rect) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void Insert(const std::string& typed);
    void HandleKey(Key key);
    void Replace(std::size_t from, std::size_t to, std::string_view replacement);
    void MoveCaret(std::size_t offset);
    /// What typing or a deletion replaces: the whole text while it is selected, else nothing at the caret.
    std::pair<std::size_t, std::size_t> GetReplaced() const;
    void Show() const;

    std::string _text;
    std::string _placeholder;
    /// In characters.
    int _maxLength = 24;
    Color _caretColor = Color::Black;
    Ref<Label> _label;
    Ref<Label> _hint;

    /// A byte offset, always between two characters.
    std::size_t _caret = 0;
    bool _isAllSelected = false;
    double _caretMoveTime = 0;

    DESCRIBE(TextInput, (Control), _text, _placeholder, _maxLength, _caretColor, _label, _hint)
};

} // namespace Engine
