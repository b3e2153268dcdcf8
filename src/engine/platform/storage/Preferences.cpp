/*
 * Holds typed values in a map and stores them as one JSON object. The file is loaded when the
 * object is made; after that, changes only mark the map as changed, and `Flush` writes it whole,
 * either directly or through the committer. Once the game is in the background, each change is
 * flushed at once. Without a data folder `_path` stays empty, and loading and writing are skipped.
 */
#include "engine/platform/storage/Preferences.h"

#include "engine/base/Log.h"
#include "engine/data/Json.h"
#include "engine/platform/storage/Files.h"
#include "engine/runtime/Application.h"

#include <cmath>

namespace Engine {

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
    const auto entry = _values.find(key);
    // `get_if` gives null for another type and nothing is converted: after `SetInt("x", 3)`,
    // `GetFloat("x", 1)` gives 1.
    const T* value = entry == _values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return Get(key, fallback);
}

std::optional<int> Preferences::FindInt(std::string_view key) const {
    const auto entry = _values.find(key);
    const int* value = entry == _values.end() ? nullptr : std::get_if<int>(&entry->second);
    return value ? std::optional{*value} : std::nullopt;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return Get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string fallback) const {
    return Get(key, std::move(fallback));
}

void Preferences::SetFloat(std::string key, float value) {
    // JSON has no NaN or infinity; they would be written as null, which `Parse` leaves out. NaN
    // also never equals itself, so `Set` would see a change every time.
    Set(std::move(key), std::isfinite(value) ? value : 0.0f);
}

void Preferences::Delete(std::string_view key) {
    if (const auto entry = _values.find(key); entry != _values.end()) {
        _values.erase(entry);
        MarkChanged();
    }
}

void Preferences::DeleteAll() {
    _values.clear();
    MarkChanged();
}

bool Preferences::Flush() {
    if (!_hasChanged || _path.empty())
        return true;
    // `_hasChanged` is left alone on this path: the committer clears it through `MarkWritten`, and
    // until then `GetUnwrittenText` goes on offering the text.
    if (_commit && _committerOwner)
        return _commit();
    try {
        // Private, because the session's tokens are among the values.
        Files::WriteAtomically(_path, Format(), {.isPrivate = true});
    } catch (const FileError& error) {
        Log::Error("The preferences were not saved: {}", error.what());
        return false;
    }
    _hasChanged = false;
    return true;
}

void Preferences::SetCommitter(const Object* owner, std::function<bool()> commit) {
    _committerOwner = owner;
    _commit = std::move(commit);
}

std::optional<std::string> Preferences::GetUnwrittenText() const {
    if (!_hasChanged || _path.empty())
        return std::nullopt;
    return Format();
}

std::string Preferences::Format() const {
    Json document = Json::object();
    // Each value keeps its type in the text: the float 2 is written as 2.0, so that `Parse` reads
    // it back as a float and not as an int.
    for (const auto& [key, value] : _values)
        document[key] = std::visit([](const auto& typed) { return Json(typed); }, value);
    // Invalid UTF-8 in a string is replaced, since the exception it would otherwise cause is not a
    // `FileError` and would get past the handler in `Flush`.
    return document.dump(2, ' ', false, Json::error_handler_t::replace);
}

void Preferences::OnMade() {
    Application& application = Application::Get();
    if (!application.DataFolder.empty()) {
        _path = application.DataFolder / "preferences.json";
        Load();
    }
    _isInBackground = application.IsPaused();
    const auto flushOnLeaving = [this](bool isLeaving) {
        // Set before the flush, so that whatever is stored later in the same pause or quit is
        // written by `MarkChanged`.
        _isInBackground = isLeaving;
        Flush();
    };
    application.OnPause.Subscribe(this, flushOnLeaving);
    application.OnQuit.Subscribe(this, [flushOnLeaving] { flushOnLeaving(true); });
}

void Preferences::Set(std::string key, Value value) {
    // Setting an equal value causes no write. The comparison includes the type, so going from the
    // int 1 to the float 1 is a change.
    if (const auto entry = _values.find(key); entry != _values.end() && entry->second == value)
        return;
    _values.insert_or_assign(std::move(key), std::move(value));
    MarkChanged();
}

void Preferences::MarkChanged() {
    _hasChanged = true;
    // Others hear of a pause or a quit after we have, and there may be no later chance to store what they set.
    if (_isInBackground)
        Flush();
}

void Preferences::Reload() {
    _values.clear();
    // Cleared before `Load`, which may set it again when the values come from the previous copy.
    _hasChanged = false;
    if (!_path.empty())
        Load();
}

/// A damaged file is set aside, and the values go on from its previous copy if that can be read.
void Preferences::Load() {
    enum class Found { Nothing, Values, Damage };
    const auto read = [this](const std::filesystem::path& path) {
        try {
            const auto text = Files::ReadOwn(path);
            if (!text)
                return Found::Nothing;
            Parse(*text);
            return Found::Values;
        } catch (const std::exception&) {
            // `Parse` fills the map as it goes, so a failure could leave some values of a bad file
            // behind.
            _values.clear();
            return Found::Damage;
        }
    };
    // A missing file is an ordinary first run: the previous copy is consulted only after damage.
    if (read(_path) != Found::Damage)
        return;
    _wasDamaged = true;
    // Comes before any later flush, whose rename would put a new file in the damaged one's place
    // and lose it.
    RunGuarded(
        [this] { Log::Warning("The preferences were damaged; they are kept as {}", Files::SetAside(_path).string()); });
    if (read(Files::GetPreviousPath(_path)) == Found::Values) {
        Log::Warning("The preferences go on from their previous copy");
        // Written again at the next flush, so that the file is whole again.
        _hasChanged = true;
    }
}

void Preferences::Parse(std::string_view text) {
    const Json document = ParseJson(text);
    // Text that is valid JSON but not an object, such as `[1]`, throws here and so counts as
    // damage in `Load`.
    for (const auto& [key, value] : document.get_ref<const Json::object_t&>()) {
        // The way a number is written picks its type: 3 becomes an int, 3.0 a float.
        if (value.is_number_integer())
            _values[key] = value.get<int>();
        else if (value.is_number_float())
            _values[key] = value.get<float>();
        else if (value.is_string())
            _values[key] = value.get<std::string>();
        else // One odd value should not cost the player every other preference.
            Log::Warning("The preference {} holds a {}, which no preference can be; it is left out", key,
                         value.type_name());
    }
}

} // namespace Engine
