#pragma once

#include "engine/base/Object.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace Engine {

/// Small values that outlive the run, in one file of the data folder; `System<Preferences>()`.
///
/// A key holds one value of one type: asked for as another type, it gives the fallback. Changes reach the disk on
/// `Flush`, on pause and on quit.
class Preferences : public Object {
public:
    bool Has(std::string_view key) const { return _values.contains(key); }

    int GetInt(std::string_view key, int fallback = 0) const;
    /// Absent when the key holds no value, or one of another type.
    std::optional<int> FindInt(std::string_view key) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const;

    void SetInt(std::string key, int value) { Set(std::move(key), value); }
    /// What is not a finite number is stored as 0.
    void SetFloat(std::string key, float value);
    void SetString(std::string key, std::string value) { Set(std::move(key), std::move(value)); }

    void Delete(std::string_view key);
    void DeleteAll();

    /// Writes the file if anything has changed. A failure is logged and gives false; the next flush tries again.
    bool Flush();

    /// From now on `Flush` hands its work to `commit`, which writes the file together with others, as one change: it
    /// takes `GetUnwrittenText`, and calls `MarkWritten` once that text is on the disk. It says whether all went well.
    void SetCommitter(const Object* owner, std::function<bool()> commit);
    /// The file's text, if anything has changed since it was last written; nothing without a data folder.
    std::optional<std::string> GetUnwrittenText() const;
    void MarkWritten() { _hasChanged = false; }
    /// Empty when there is no data folder.
    const std::filesystem::path& GetPath() const { return _path; }
    /// Reads the file again, forgetting what was not written, as when the files were put back from an older set.
    void Reload();
    /// The file could not be read at the launch, and the values are those of its previous copy, or none.
    bool WasDamaged() const { return _wasDamaged; }

protected:
    void OnMade() override;
    void OnExpire() override { Flush(); }

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string key, Value value);
    void MarkChanged();
    void Load();
    void Parse(std::string_view text);
    std::string Format() const;

    /// Empty when there is no data folder; the values then last for the run.
    std::filesystem::path _path;
    std::map<std::string, Value, std::less<>> _values;
    bool _hasChanged = false;
    bool _wasDamaged = false;
    bool _isInBackground = false;
    Ref<const Object> _committerOwner;
    std::function<bool()> _commit;
};

} // namespace Engine
