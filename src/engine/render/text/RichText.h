#pragma once

// The tags that a text may hold. One that is left open lasts to the end; anything in angle brackets that is not one of
// these stays as it is written.
//
//     <color=#RRGGBB> <color=#RRGGBBAA> <color=white>
//     <size=70%> <size=48> <size=+8>
//     <b> <i> <u> <sub> <sup> <br>
//     <sprite=9> <sprite name="gem">     pictures listed in assets/text/markup.json
//     <style=highlight>                  tags listed there under a name
//     <link="https://...">               see TextLayout::FindLink
//     <noparse>                          no tags until </noparse>, for text that a player wrote

#include "engine/base/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Sprite;

/// What the tags around a stretch of text make of it.
struct RunStyle {
    std::optional<Color> color;
    /// A factor on the text's size.
    float scale = 1;
    /// How far the baseline is raised, as a fraction of the text's size.
    float rise = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::string_view link;
};

/// A stretch of letters in one style, or one inline sprite. It views the text it was parsed from.
struct TextRun {
    std::string_view text;
    const Sprite* sprite = nullptr;
    /// Where the run starts in the whole text.
    std::size_t byteOffset = 0;
    RunStyle style;
};

namespace RichText {

/// `fontSize` is what sizes given in units are measured against.
std::vector<TextRun> Parse(std::string_view text, float fontSize);
/// The same into `runs`, which it empties first and whose room it keeps: a text laid out anew each frame, such as a
/// counter's, then allocates nothing.
void Parse(std::string_view text, float fontSize, std::vector<TextRun>& runs);
/// The text as a reader sees it: no tags, no sprites, and a line feed for each `<br>`.
std::string StripTags(std::string_view text);

} // namespace RichText
} // namespace Engine
