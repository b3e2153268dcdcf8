#pragma once

#include "engine/scene/Node.h"
#include "playtest/script/Step.h"

namespace Playtest {

class Driver;

/// Something on the screen, named as a script names it: a whole "text", a #nodeId or the type of a screen.
class Target {
public:
    explicit Target(Argument name) : _name(std::move(name)) {}

    static Target Text(std::string text) { return Target{{std::move(text), true}}; }
    static Target Id(std::string_view id) { return Target{{"#" + std::string{id}}}; }
    static Target Screen(std::string typeName) { return Target{{std::move(typeName)}}; }

    /// The topmost match that is shown now, if any.
    Engine::Ref<Engine::Node> Find() const;
    /// Why it cannot be tapped right now, as a sentence about it; nothing if it can.
    std::optional<std::string> FindObstacle() const;

    // These wait for as long as the driver's patience lasts, and then throw `Failure`.
    void Expect(Driver& driver) const;
    void ExpectGone(Driver& driver) const;
    /// Until its middle is in sight and at rest, as after something has scrolled to it.
    void ExpectInView(Driver& driver) const;
    /// Scrolls it into view, and taps once it is enabled, uncovered and at rest.
    void Tap(Driver& driver) const;
    /// As `Tap`, but gives up and returns false as soon as it is no longer shown, as a popup that closes by itself.
    bool TapUnlessGone(Driver& driver) const;
    /// As `TapUnlessGone`, but gives up as well once something covers it, as a popup that opens over it: for a caller
    /// that then looks again at what there is to tap.
    bool TapUnlessBlocked(Driver& driver) const;
    /// Where `Tap` would touch it, once it is in view, enabled, uncovered and at rest; for a touch that comes later
    /// without looking again, as a player's who has seen it appear.
    Engine::Vec2 Aim(Driver& driver) const;

    /// As a script names it.
    std::string Describe() const;

private:
    enum class GiveUp { Never, OnceGone, OnceBlocked };
    /// Where to tap it, or nothing when it is gone or covered while it waits, as `giveUp` asks.
    std::optional<Engine::Vec2> AimWhen(Driver& driver, GiveUp giveUp) const;

    Argument _name;
};

} // namespace Playtest
