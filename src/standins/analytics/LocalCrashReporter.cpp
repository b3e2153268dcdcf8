/*
 * Keeps a short log in memory and writes it out with each exception reported while collection is
 * on.
 */
#include "standins/analytics/LocalCrashReporter.h"

#include "engine/base/TypeName.h"
#include "engine/platform/storage/Outbox.h"

namespace Standins {

void LocalCrashReporter::Log(const std::string& message) {
    constexpr std::size_t MostLines = 50;
    _lines.push_back(message);
    // The 51st line pushes out the first. Lines are gathered even while collection is off, so a
    // later report can include them.
    if (_lines.size() > MostLines)
        _lines.pop_front();
}

void LocalCrashReporter::LogException(const std::exception& exception) {
    if (!_isCollecting)
        return;
    Outbox::Append("crashes", {{"time", Clock::GetUnixTime()},
                               {"type", FullTypeName(typeid(exception))},
                               {"message", exception.what()},
                               {"userId", _userId},
                               {"keys", ToJson(_keys)},
                               {"log", _lines}});
}

} // namespace Standins
