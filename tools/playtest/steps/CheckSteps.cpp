#include "engine/platform/storage/Outbox.h"
#include "playtest/Driver.h"
#include "playtest/Target.h"
#include "playtest/steps/Steps.h"

namespace Playtest {

namespace {

using namespace Engine;

/// The analytics report each value as JSON text: "\"Win\"" is Win.
std::string ShowField(const Json& value) {
    if (!value.is_string())
        return value.dump();
    const Json inner = Json::parse(value.get<std::string>(), nullptr, false);
    return inner.is_string() ? inner.get<std::string>() : value.get<std::string>();
}

/// The first reported event of that name after the one found last, whose fields hold those values.
void ExpectEvent(Driver& driver, const Step& step) {
    struct Wanted {
        std::string key;
        std::string value;
    };
    std::vector<Wanted> wanted;
    for (std::size_t i = 1; i < step.arguments.size(); ++i) {
        const std::string& pair = step.GetText(i);
        const std::size_t equals = pair.find('=');
        if (equals == std::string::npos || equals == 0)
            throw Failure{fmt::format("expected FIELD=VALUE or FIELD!=VALUE, not {}", pair)};
        wanted.push_back({pair.substr(0, equals), pair.substr(equals + 1)});
    }
    static std::size_t seen = 0;
    driver.WaitUntilClear([&]() -> std::optional<std::string> {
        const std::vector<Json> records = Outbox::Read("analytics");
        std::optional<std::string> mismatch;
        for (std::size_t i = std::min(seen, records.size()); i < records.size(); ++i) {
            const Json& record = records[i];
            if (record.value("eventName", "") != step.GetText(0))
                continue;
            const Json& fields = record.contains("customFields") ? record["customFields"] : Json::object();
            mismatch.reset();
            for (const auto& [key, value] : wanted) {
                // "place!" is the field place, wanted to differ.
                const bool differs = key.ends_with('!');
                const std::string field = differs ? key.substr(0, key.size() - 1) : key;
                const std::string shown = fields.contains(field) ? ShowField(fields[field]) : "absent";
                if ((shown == value) == differs && !mismatch)
                    mismatch = fmt::format("{} of {} is {}", field, step.GetText(0), shown);
            }
            if (!mismatch) {
                seen = i + 1;
                return {};
            }
        }
        return mismatch ? mismatch : std::optional{fmt::format("nothing has reported {}", step.GetText(0))};
    });
}

} // namespace

void AddCheckSteps(StepRegistry& steps) {
    steps.Add("expect TARGET", "wait for it to be there",
              [](Driver& driver, const Step& step) { Target{step.arguments[0]}.Expect(driver); });
    steps.Add("expect-no TARGET", "wait for it to be gone",
              [](Driver& driver, const Step& step) { Target{step.arguments[0]}.ExpectGone(driver); });
    steps.Add("expect-in-view TARGET", "wait for its middle to be in sight and at rest",
              [](Driver& driver, const Step& step) { Target{step.arguments[0]}.ExpectInView(driver); });
    steps.Add("expect-event NAME [FIELD=VALUE] [FIELD=VALUE] [FIELD=VALUE] [FIELD=VALUE]",
              "wait for the analytics to report that event, after the one found last, with those values (!= for not)",
              ExpectEvent);
    steps.AddSetup("allow-error \"text\"", "errors that contain this text do not fail the run",
                   [](Driver& driver, const Step& step) { driver.GetErrors().Allow(step.GetText(0)); });
}

} // namespace Playtest
