/*
 * Checks what a script expects to be there or gone, and what the analytics have reported. The
 * event steps read their pairs first and then compare them with the records in the outbox. Waiting
 * for an event remembers where the last one was found, and that position lasts from step to step,
 * so expected events must be named in the order they are reported. The check that an event is
 * absent ignores the position and goes through the records once, without waiting.
 */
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
    // The text "5" parses as a number and plain words do not parse, so both are shown as they
    // stand; only an inner JSON string loses its quotes.
    const Json inner = Json::parse(value.get<std::string>(), nullptr, false);
    return inner.is_string() ? inner.get<std::string>() : value.get<std::string>();
}

struct Wanted {
    std::string key;
    std::string value;
};

/// The FIELD=VALUE and FIELD!=VALUE pairs after the event's name.
std::vector<Wanted> ReadWanted(const Step& step) {
    std::vector<Wanted> wanted;
    for (std::size_t i = 1; i < step.arguments.size(); ++i) {
        const std::string& pair = step.GetText(i);
        const std::size_t equals = pair.find('=');
        if (equals == std::string::npos || equals == 0)
            throw Failure{fmt::format("expected FIELD=VALUE or FIELD!=VALUE, not {}", pair)};
        // The split is at the first =, so a value may hold more of them: "a=b=c" wants a to be
        // "b=c". "place!=Win" gives the key "place!", whose mark is left for `FindMismatch`.
        wanted.push_back({pair.substr(0, equals), pair.substr(equals + 1)});
    }
    return wanted;
}

/// Empty when the record is that event with those values; else what differs.
std::optional<std::string> FindMismatch(const Json& record, const std::string& name,
                                        const std::vector<Wanted>& wanted) {
    if (record.value("eventName", "") != name)
        return fmt::format("nothing has reported {}", name);
    const Json& fields = record.contains("customFields") ? record["customFields"] : Json::object();
    for (const auto& [key, value] : wanted) {
        // "place!" is the field place, wanted to differ.
        const bool differs = key.ends_with('!');
        const std::string field = differs ? key.substr(0, key.size() - 1) : key;
        // A field the record lacks is shown as "absent", so "place=absent" demands that it is not
        // there and "place!=absent" that it is.
        const std::string shown = fields.contains(field) ? ShowField(fields[field]) : "absent";
        // True in both bad cases: "Win" found for place!=Win, where they are equal but should
        // differ, and "Loss" found for place=Win, where they differ but should be equal.
        if ((shown == value) == differs)
            return fmt::format("{} of {} is {}", field, name, shown);
    }
    return std::nullopt;
}

/// The first reported event of that name after the one found last, whose fields hold those values.
void ExpectEvent(Driver& driver, const Step& step) {
    const std::vector<Wanted> wanted = ReadWanted(step);
    static std::size_t seen = 0;
    driver.WaitUntilClear([&]() -> std::optional<std::string> {
        const std::vector<Json> records = Outbox::Read("analytics");
        std::optional<std::string> mismatch;
        for (std::size_t i = std::min(seen, records.size()); i < records.size(); ++i) {
            const std::optional<std::string> differs = FindMismatch(records[i], step.GetText(0), wanted);
            if (!differs) {
                // Only a match moves the position. With Start, Win and End reported, finding End
                // leaves it at 3, and a later step that expects Win needs a new one.
                seen = i + 1;
                return {};
            }
            // A record of the right name replaces an earlier reason, so the last such record's
            // difference is the one shown.
            if (!mismatch || records[i].value("eventName", "") == step.GetText(0))
                mismatch = differs;
        }
        return mismatch ? mismatch : std::optional{fmt::format("nothing has reported {}", step.GetText(0))};
    });
}

/// No event of that name with those values has been reported in this run so far.
void ExpectNoEvent(Driver& /*driver*/, const Step& step) {
    const std::vector<Wanted> wanted = ReadWanted(step);
    for (const Json& record : Outbox::Read("analytics")) {
        if (!FindMismatch(record, step.GetText(0), wanted))
            throw Failure{fmt::format("{} was reported: {}", step.GetText(0), record.dump())};
    }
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
    steps.Add("expect-no-event NAME [FIELD=VALUE] [FIELD=VALUE]",
              "fail if the analytics have reported that event with those values (!= for not) so far", ExpectNoEvent);
    steps.AddSetup("allow-error \"text\"", "errors that contain this text do not fail the run",
                   [](Driver& driver, const Step& step) { driver.GetErrors().Allow(step.GetText(0)); });
}

} // namespace Playtest
