/*
 * Turns text with tags into runs of letters or sprites, each with its finished style. The parser
 * walks the text once; a tag it understands changes the list of open tags or adds a run, and
 * anything else stays in the text as letters. Each new run applies the open tags, oldest first, to
 * a fresh style. Colours, styles and sprites are looked up in the Markup asset when a tag names
 * them.
 */
#include "engine/render/text/RichText.h"

#include "engine/assets/Assets.h"
#include "engine/render/text/Markup.h"

#include <charconv>

namespace Engine::RichText {
namespace {

constexpr float ScriptScale = 0.6f;
constexpr float SubscriptRise = -0.12f;
constexpr float SuperscriptRise = 0.32f;

/// `<name=value>` or `<name attribute=value>`; `length` counts the brackets too.
struct Tag {
    std::string_view name;
    std::string_view value;
    std::size_t length = 0;
};

std::optional<Tag> ReadTag(std::string_view text) {
    // A second opening bracket before the closing one means that the first was plain text, such as
    // a less-than sign.
    const std::size_t end = text.starts_with('<') ? text.find_first_of("<>", 1) : std::string_view::npos;
    if (end == std::string_view::npos || text[end] != '>')
        return std::nullopt;
    const std::string_view inside = text.substr(1, end - 1);
    // The search starts at 1 so that a closing tag keeps its leading slash in the name, while
    // "br/" becomes "br".
    Tag tag{.name = inside.substr(0, inside.find_first_of("= /", 1)), .length = end + 1};
    if (const std::size_t equals = inside.find('='); equals != std::string_view::npos) {
        tag.value = inside.substr(equals + 1);
        if (tag.value.starts_with('"') || tag.value.starts_with('\''))
            tag.value = tag.value.substr(1, tag.value.find(tag.value.front(), 1) - 1);
    }
    return tag;
}

/// Splits a text into runs. It keeps the tags that are open, so that they may be closed in any order.
class Parser {
public:
    Parser(std::string_view text, float fontSize, std::vector<TextRun>& runs)
        : _text(text), _fontSize(fontSize), _runs(runs) {
        _runs.clear();
    }

    void Parse() {
        while (_position < _text.size()) {
            const std::optional<Tag> tag = ReadTag(_text.substr(_position));
            if (tag && tag->name == "noparse") {
                _position += tag->length;
                // Without a closing tag the rest of the text is taken as letters. The closing tag
                // itself is left for Close, which is why its list names noparse.
                TakeLettersUpTo(_text.find("</noparse>", _position));
            } else if (tag && Obey(*tag)) {
                _position += tag->length;
            } else {
                // Starts one letter on, so a bracket that opens no tag is taken as text and the
                // loop moves forward.
                TakeLettersUpTo(_text.find('<', _position + 1));
            }
        }
    }

private:
    void TakeLettersUpTo(std::size_t end) {
        const std::string_view letters = _text.substr(_position, end - _position);
        AddRun(letters);
        _position += letters.size();
    }

    void AddRun(std::string_view letters, const Sprite* sprite = nullptr) {
        // Built anew for each run: tags may close out of order, and their effects on scale and
        // rise could not be undone one by one.
        RunStyle style;
        for (const Tag& tag : _open)
            Apply(tag, style);
        _runs.push_back({letters, sprite, _position, style});
    }

    /// False when it is no tag of ours.
    bool Obey(const Tag& tag) {
        if (tag.name.starts_with('/'))
            return Close(tag.name.substr(1));
        if (tag.name == "br") {
            AddRun("\n");
            return true;
        }
        if (tag.name == "sprite") {
            const Sprite* sprite = FindSprite(tag.value);
            if (sprite)
                AddRun({}, sprite);
            return sprite != nullptr;
        }
        // Tried on a spare style first: a tag with a bad value is not opened and shows up as text.
        RunStyle trial;
        const bool isStyling = Apply(tag, trial);
        if (isStyling)
            _open.push_back(tag);
        return isStyling;
    }

    bool Close(std::string_view name) {
        constexpr std::string_view Closable[] = {"color", "size", "b",    "i",     "u",
                                                 "sub",   "sup",  "link", "style", "noparse"};
        // Takes the latest open tag of that name, whatever was opened after it. A known name is
        // accepted even when nothing was open, so a stray closing tag vanishes from the text.
        if (const auto latest = std::ranges::find(_open.rbegin(), _open.rend(), name, &Tag::name);
            latest != _open.rend())
            _open.erase(std::prev(latest.base()));
        return std::ranges::count(Closable, name) > 0;
    }

    bool Apply(const Tag& tag, RunStyle& style) const {
        if (tag.name == "color")
            return ApplyColor(tag.value, style);
        if (tag.name == "size")
            return ApplySize(tag.value, style);
        if (tag.name == "style")
            return ApplyStyle(tag.value, style);

        if (tag.name == "sub" || tag.name == "sup") {
            // The rise uses the scale from before this tag shrinks it, so nested scripts move
            // less: two superscripts give 0.32 + 0.6 * 0.32 = 0.512 at scale 0.36.
            style.rise += style.scale * (tag.name == "sub" ? SubscriptRise : SuperscriptRise);
            style.scale *= ScriptScale;
        } else if (tag.name == "link") {
            style.link = tag.value;
        } else if (tag.name == "b") {
            style.bold = true;
        } else if (tag.name == "i") {
            style.italic = true;
        } else if (tag.name == "u") {
            style.underline = true;
        } else {
            return false;
        }
        return true;
    }

    static bool ApplyColor(std::string_view value, RunStyle& style) {
        const auto& named = Assets::Get<Markup>().colors;
        const auto found = named.find(value);
        style.color = found != named.end() ? found->second : Color::FromHex(value);
        return style.color.has_value();
    }

    bool ApplySize(std::string_view value, RunStyle& style) const {
        const bool isRelative = value.starts_with('+') || value.starts_with('-');
        // std::from_chars takes a minus but no plus.
        value.remove_prefix(value.starts_with('+') ? 1 : 0);
        float number = 0;
        if (std::from_chars(value.begin(), value.end(), number).ec != std::errc{} || !std::isfinite(number))
            return false;
        // At font size 24, "36" gives 1.5, "+6" gives 1.25 and "-25%" gives 0.75. The result
        // replaces the scale set by earlier tags.
        const float scale = number / (value.ends_with('%') ? 100 : _fontSize) + (isRelative ? 1.0f : 0.0f);
        style.scale = std::clamp(scale, 0.05f, 20.0f);
        return true;
    }

    bool ApplyStyle(std::string_view name, RunStyle& style) const {
        const auto& styles = Assets::Get<Markup>().styles;
        const auto found = styles.find(name);
        if (found == styles.end())
            return false;
        std::string_view rest = found->second;
        for (; const std::optional<Tag> tag = ReadTag(rest); rest.remove_prefix(tag->length)) {
            // A style inside a style is skipped, so styles that name each other cannot loop.
            // Reading ends at the first thing that is no tag.
            if (tag->name != "style")
                Apply(*tag, style);
        }
        return true;
    }

    static const Sprite* FindSprite(std::string_view nameOrIndex) {
        for (const Markup::InlineSprite& each : Assets::Get<Markup>().sprites) {
            // The first entry that matches by name or number decides, even if it has no sprite.
            if (each.name == nameOrIndex || (each.index && std::to_string(*each.index) == nameOrIndex))
                return each.sprite;
        }
        return nullptr;
    }

    std::string_view _text;
    float _fontSize;
    std::size_t _position = 0;
    std::vector<Tag> _open;
    std::vector<TextRun>& _runs;
};

} // namespace

std::vector<TextRun> Parse(std::string_view text, float fontSize) {
    std::vector<TextRun> runs;
    Parse(text, fontSize, runs);
    return runs;
}

void Parse(std::string_view text, float fontSize, std::vector<TextRun>& runs) {
    // The lower bound keeps ApplySize from dividing by zero.
    Parser(text, std::max(fontSize, 1e-3f), runs).Parse();
}

std::string StripTags(std::string_view text) {
    std::string plain;
    // The size does not matter here, as only the letters are kept; a sprite adds none and a line
    // break adds its newline.
    for (const TextRun& run : Parse(text, 1))
        plain += run.text;
    return plain;
}

} // namespace Engine::RichText
