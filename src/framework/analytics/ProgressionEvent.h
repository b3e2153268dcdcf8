#pragma once

#include "framework/analytics/Parameters.h"

namespace VornGames::Framework::Analytics {

enum class StartType { First, Retry, Continue };
DESCRIBE_ENUM(StartType, First, Retry, Continue)

enum class EndType { Success, Fail, Quit, Skip };
DESCRIBE_ENUM(EndType, Success, Fail, Quit, Skip)

/// One step of the player's progress, as analytics are told of it.
struct ProgressionEvent {
    std::string Progression01;
    /// Up to three names, joined by '|'.
    std::string Progression02;
    /// The name of a `StartType` or an `EndType`, or empty.
    std::string ProgressionType;
    /// In seconds.
    float duration = 0;
    int attempt = 1;
    Parameters EventParams;

    bool HasParam(std::string_view name) const { return EventParams.Contains(name); }
    /// A null value is ignored.
    void AddParam(const std::string& name, Json value, bool overrideExisting = false);
    void AddParams(const Parameters& parameters, bool overrideExisting = false);

    OrderedMap<std::string, double> GetNumericEventParams() const;
    Parameters GetNonNumericEventParams() const;
    /// All its numbers that are not 0, as a JSON list of keys and values.
    std::string GetProgressionValue() const;
    std::string ToString() const;
};

/// The start or the end of a level.
struct GameEvent : ProgressionEvent {
    int LevelIndex;
    std::string LevelId;

    GameEvent(int levelIndex, std::string levelId) : LevelIndex(levelIndex), LevelId(std::move(levelId)) {}
};

} // namespace VornGames::Framework::Analytics
