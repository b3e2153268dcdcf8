#pragma once

#include "framework/configs/ConfigRules.h"
#include "framework/configs/HalyxConfig.h"

#include <list>

namespace VornGames::Framework::Configs {

/// Values that the backend can tune. `TData` is a described struct; a model only names it:
///
///     class GameConfigs : public HalyxConfigWrapper<GameConfigData> {
///     public:
///         GameConfigs() : HalyxConfigWrapper("Game Configs", "GameConfigData") {}
///     };
///
/// It starts with the values authored in data/configs/GameConfigs.json (see `ConfigInstaller`). A backend entry
/// replaces them whole: what the entry leaves out falls back to the struct's own defaults, not to the authored ones.
/// An entry that breaks one of the model's `ConfigRules` is refused whole, with one line in the log, and the values
/// in force stay.
template <class TData>
class HalyxConfigWrapper : public HalyxConfig {
public:
    using DataType = TData;

    /// Ask again for the newest values. A reference into older ones stays good, and stays as it was.
    const TData& GetData() const { return _versions.back(); }
    TData& GetData() { return _versions.back(); }
    void SetData(TData data) { _versions.push_back(std::move(data)); }

    Json GetConfigData() const override { return ToJson(GetData()); }

protected:
    using HalyxConfig::HalyxConfig;

private:
    bool TakeEntry() override {
        // Every retry of the configuration brings the same entry again: once in the log is enough.
        const Json* raw = AppConfiguration->FindEntry(ConfigName);
        if (raw && *raw == _refusedEntry)
            return false;
        std::optional<TData> entry = AppConfiguration->GetConfig<TData>(ConfigName);
        if (!entry) {
            if (raw && !raw->is_null())
                _refusedEntry = *raw;
            return false;
        }
        if (ToJson(*entry) == GetConfigData()) {
            _refusedEntry = Json{};
            return true;
        }
        const std::vector<std::string> problems =
            ConfigRules<TData>::FindProblems(*entry, fmt::format("the backend's {}", ConfigName));
        if (!problems.empty()) {
            Log::Warning("The remote {} is refused, and the values in force stay: {}", ConfigName,
                         fmt::format("{}", fmt::join(problems, "; ")));
            _refusedEntry = *raw;
            return false;
        }
        SetData(std::move(*entry));
        _refusedEntry = Json{};
        return true;
    }

    /// A configuration can arrive in the middle of anything, so what it replaces is kept for those still reading it.
    std::list<TData> _versions = std::list<TData>(1);
    /// The last entry refused, as the backend sent it; null when the last one was taken.
    Json _refusedEntry;
};

} // namespace VornGames::Framework::Configs
