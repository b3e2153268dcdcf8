/*
 * Finds a node of the interface by its text, id or component, and waits until it can be seen or
 * tapped. The waits hand a condition to the driver, which runs frames until the condition names no
 * obstacle and otherwise fails with the last one named. Nodes are looked up afresh at each look,
 * since the interface may change between frames. The taps share AimWhen, and differ in when they
 * give up.
 */
#include "playtest/Target.h"

#include "engine/platform/window/Display.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiQuery.h"
#include "playtest/Driver.h"

namespace Playtest {

using namespace Engine;

namespace {

/// In screen heights a frame: quicker than a button that bobs, slower than a panel that slides in.
constexpr float RestingSpeed = 0.003f;

// Starts at the parent, so a node is not within itself.
bool IsWithinNodeNamed(const Node& node, std::string_view name) {
    for (Ref<Node> parent = node.GetParent(); parent; parent = parent->GetParent())
        if (parent->name == name)
            return true;
    return false;
}

std::vector<Ref<Node>> FindAll(const Argument& name) {
    if (name.isQuoted)
        return UiQuery::FindByText(name.text);
    if (!name.text.starts_with('#'))
        return UiQuery::FindByComponent(name.text);
    // "#outer/#inner" is a node within another, as the Play button of one entry among many alike.
    const std::string_view id = std::string_view{name.text}.substr(1);
    // For "#shop/#buy" the id is "shop/#buy" and the slash is at 4: the outer name is "shop", and
    // skipping two characters leaves "buy".
    const std::size_t slash = id.find("/#");
    if (slash == std::string_view::npos)
        return UiQuery::FindById(id);
    std::vector<Ref<Node>> inner = UiQuery::FindById(id.substr(slash + 2));
    std::erase_if(inner,
                  [outer = id.substr(0, slash)](const Ref<Node>& node) { return !IsWithinNodeNamed(*node, outer); });
    return inner;
}

} // namespace

Ref<Node> Target::Find() const {
    const std::vector<Ref<Node>> matches = FindAll(_name);
    // When several nodes match, the first one stands for the target.
    return matches.empty() ? nullptr : matches.front();
}

// Names the first reason in this order, so a node that is both covered and disabled is reported as
// covered.
std::optional<std::string> Target::FindObstacle() const {
    const Ref<Node> node = Find();
    if (!node)
        return Describe() + " is not shown";
    if (!UiQuery::FindVisibleRect(*node))
        return Describe() + " is out of view";
    if (const Ref<Node> cover = UiQuery::FindCover(*node))
        return Describe() + " is covered by " + cover->GetPath();
    if (!UiQuery::IsEnabled(*node))
        return Describe() + " is disabled";
    return std::nullopt;
}

void Target::Expect(Driver& driver) const {
    // Being found is enough here: the node may be covered, disabled or out of view.
    driver.WaitUntilClear([this] { return Find() ? std::nullopt : std::optional{Describe() + " is not shown"}; });
}

void Target::ExpectGone(Driver& driver) const {
    driver.WaitUntilClear([this] { return Find() ? std::optional{Describe() + " is still shown"} : std::nullopt; });
}

void Target::ExpectInView(Driver& driver) const {
    std::optional<Vec2> middle;
    driver.WaitUntilClear([&]() -> std::optional<std::string> {
        // Clears the point at each look, so a node that vanishes has to prove again that it rests.
        // Holding still takes two looks, so this passes after one frame at the earliest.
        const std::optional<Vec2> middleBefore = std::exchange(middle, std::nullopt);
        const Ref<Node> node = Find();
        if (!node)
            return Describe() + " is not shown";
        middle = node->GetComponent<RectTransform>()->GetScreenRect().GetCenter();
        const std::optional<Rect> visible = UiQuery::FindVisibleRect(*node);
        // The middle of the whole node has to be visible; an edge that shows is not enough.
        if (!visible || !visible->Contains(*middle))
            return Describe() + " is out of view";
        // On a screen 960 pixels high this allows 2.88 pixels of movement a frame.
        const float tolerance = RestingSpeed * static_cast<float>(System<Display>().GetSize().y);
        if (!middleBefore || glm::distance(*middle, *middleBefore) > tolerance)
            return Describe() + " does not hold still";
        return std::nullopt;
    });
}

void Target::Tap(Driver& driver) const {
    driver.Tap(Aim(driver));
}

bool Target::TapUnlessGone(Driver& driver) const {
    const std::optional<Vec2> point = AimWhen(driver, GiveUp::OnceGone);
    if (point)
        driver.Tap(*point);
    return point.has_value();
}

bool Target::TapUnlessBlocked(Driver& driver) const {
    const std::optional<Vec2> point = AimWhen(driver, GiveUp::OnceBlocked);
    if (point)
        driver.Tap(*point);
    return point.has_value();
}

Vec2 Target::Aim(Driver& driver) const {
    // With Never, AimWhen either returns a point or the wait throws, so there is a value here.
    return AimWhen(driver, GiveUp::Never).value();
}

std::optional<Vec2> Target::AimWhen(Driver& driver, GiveUp giveUp) const {
    std::optional<Vec2> point;
    bool isGone = false;
    driver.WaitUntilClear([&]() -> std::optional<std::string> {
        const std::optional<Vec2> pointBefore = std::exchange(point, std::nullopt);
        const Ref<Node> node = Find();
        // A cover ends the wait only for OnceBlocked; the other modes wait for it to go away.
        const bool isCovered = node && giveUp == GiveUp::OnceBlocked && UiQuery::FindCover(*node);
        if ((!node && giveUp != GiveUp::Never) || isCovered) {
            isGone = true;
            // Ends the wait as if all were clear; isGone tells the two apart afterwards.
            return std::nullopt;
        }
        // Done before the search for obstacles, so that a node in a scrolled list is not held to
        // be out of view without a try.
        if (node)
            UiQuery::ScrollIntoView(*node);
        if (std::optional<std::string> obstacle = FindObstacle())
            return obstacle;

        // FindObstacle has just found the node and no frame has run since, so Find returns one
        // here.
        point = UiQuery::GetTapPoint(*Find());
        const float tolerance = RestingSpeed * static_cast<float>(System<Display>().GetSize().y);
        // An obstacle at the last look left no earlier point, so a tap needs two clear looks in a
        // row, with the point at rest between them.
        if (!pointBefore || glm::distance(*point, *pointBefore) > tolerance)
            return Describe() + " does not hold still";
        return std::nullopt;
    });
    return isGone ? std::nullopt : point;
}

std::string Target::Describe() const {
    return _name.isQuoted ? fmt::format("\"{}\"", _name.text) : _name.text;
}

} // namespace Playtest
