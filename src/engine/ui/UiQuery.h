#pragma once

#include "engine/scene/Node.h"

/// What a player could see and touch right now, for tests and playtests.
namespace Engine::UiQuery {

struct ShownText {
    /// Without tags, and with single spaces between its words.
    std::string text;
    Ref<Node> node;
    /// False when it is scrolled out of its view or lies off the display.
    bool isInView = true;
};

/// Active on a canvas, and neither faded out nor scaled to nothing. It may be covered or out of view.
bool IsShown(const Node& node);
/// Topmost first, as are all these lists.
std::vector<Ref<Node>> ListShownNodes();
std::vector<ShownText> ListTexts();

std::vector<Ref<Node>> FindByText(std::string_view text);
std::vector<Ref<Node>> FindById(std::string_view id);
/// By the class of one of its components, without the namespace.
std::vector<Ref<Node>> FindByComponent(std::string_view typeName);

/// The pixels that it takes up, less what masks and the display's edges cut off; empty when nothing is left.
std::optional<Rect> FindVisibleRect(const Node& node);
/// The pixel at which to tap it.
Vec2 GetTapPoint(const Node& node);
void ScrollIntoView(const Node& node);
/// What would take a tap that is meant for it; absent when the tap would get through.
Ref<Node> FindCover(const Node& node);
/// False when the control that it is part of, or a group around it, is switched off.
bool IsEnabled(const Node& node);
bool IsTextInputFocused();

} // namespace Engine::UiQuery
