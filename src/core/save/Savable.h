#pragma once

#include "core/Prelude.h"

namespace Core {

/// A piece of the player's progress, as the `SaveManager` sees it.
class ISavable {
public:
    /// Raised after every change, which is how the save comes to be written.
    Event<> OnChanged;

    virtual ~ISavable() = default;

    virtual std::string GetRawSave() const = 0;
    /// Throws `DataError`, and changes nothing, if the text is not a save of this kind.
    virtual void LoadRawSave(std::string_view rawSave) = 0;
};

/// The base of every save. `Save` is a described struct: its fields are the file's members, and their initial values
/// are what a new player has. A save offers operations on `_save`, and ends each change with `OnChanged.Raise()`.
/// See `CurrencySave`.
template <Described Save>
class Savable : public Object, public ISavable {
public:
    using SaveObject = Save;

    std::string GetRawSave() const final { return Serialize(_save); }
    void LoadRawSave(std::string_view rawSave) final { _save = Deserialize<Save>(rawSave); }

protected:
    /// The whole of a change that only sets a field.
    template <class Field>
    void Change(Field& field, std::type_identity_t<Field> value) {
        field = std::move(value);
        OnChanged.Raise();
    }

    Save _save{};
};

} // namespace Core
