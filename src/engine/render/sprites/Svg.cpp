/*
 * Parses an SVG once into a list of layers, then draws them at whatever pixel size is asked for.
 * The constructor checks the document and sorts the root's children into shapes, masks and a
 * shared preamble. Rasterize wraps the text of each layer in a small SVG for Bitmap::FromSvg, and
 * blends the results from first to last.
 */
#include "engine/render/sprites/Svg.h"

#include "engine/assets/Asset.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cstdint>
#include <span>
#include <sstream>

namespace Engine {
namespace {

// Stops at the first word that is no number, so the callers judge by the count: "0 0 24 24" gives
// four, "0,0,24,24" only one, and a missing attribute none. The classic locale keeps the point as
// the decimal sign.
std::vector<float> ReadNumbers(const char* text) {
    std::istringstream words(text);
    words.imbue(std::locale::classic());
    return {std::istream_iterator<float>(words), {}};
}

std::string ToText(pugi::xml_node node) {
    std::ostringstream text;
    node.print(text, "", pugi::format_raw | pugi::format_no_empty_element_tags);
    return text.str();
}

bool CannotBeDrawn(pugi::xml_node node) {
    constexpr std::string_view Names[] = {"use", "text", "clipPath", "mask", "filter", "pattern", "image", "style"};
    return std::ranges::count(Names, node.name()) > 0;
}

/// Paints `layer` over `canvas`, as far as `shown` lets it, or wholly when there is no mask.
void Blend(Bitmap& canvas, const Bitmap& layer, std::span<const std::uint8_t> shown) {
    for (int y = 0; y < canvas.GetSize().y; ++y) {
        for (int x = 0; x < canvas.GetSize().x; ++x) {
            if (layer.At(x, y).a == 0)
                continue;
            const float share = shown.empty() ? 1.0f : static_cast<float>(shown[y * canvas.GetSize().x + x]) / 255;
            const Vec4 over = Vec4(layer.At(x, y)) * share;
            // Both pixels are weighted already, so the canvas is only dimmed by the alpha above
            // it: opaque white through a mask of 128 over opaque black gives 128 for colour and
            // 128 + 127 = 255 for alpha.
            canvas.At(x, y) = Pixel(over + Vec4(canvas.At(x, y)) * (1 - over.a / 255) + 0.5f);
        }
    }
}

} // namespace

Svg::Svg(std::string document, std::string_view path) {
    const auto fail = [&](std::ptrdiff_t offset, std::string_view problem) {
        // pugixml gives -1 for a node that is not there, which counts as the first line.
        const auto before = std::string_view(document).substr(0, std::max<std::ptrdiff_t>(offset, 0));
        throw AssetError(path, 1 + static_cast<int>(std::ranges::count(before, '\n')), problem);
    };

    pugi::xml_document xml;
    if (const pugi::xml_parse_result parsed = xml.load_string(document.c_str()); !parsed)
        fail(parsed.offset, parsed.description());
    if (const pugi::xml_node node = xml.find_node(CannotBeDrawn))
        fail(node.offset_debug(), fmt::format("<{}> cannot be drawn", node.name()));

    const pugi::xml_node root = xml.child("svg");
    const std::vector<float> box = ReadNumbers(root.attribute("viewBox").value());
    if (box.size() != 4 || box[2] <= 0 || box[3] <= 0)
        fail(root.offset_debug(), "expected <svg> with a viewBox");
    _origin = {box[0], box[1]};
    _size = {box[2], box[3]};

    if (const pugi::xml_attribute attribute = root.attribute("data-border")) {
        std::vector<float> sides = ReadNumbers(attribute.value());
        // The value is copied first, as assign must not be given a reference into the vector it
        // refills.
        if (sides.size() == 1)
            sides.assign(4, float{sides.front()});
        if (sides.size() != 4 || sides[0] + sides[2] > _size.x || sides[1] + sides[3] > _size.y)
            fail(root.offset_debug(), "data-border needs one number or four that fit in the viewBox");
        _border = {sides[0], sides[1], sides[2], sides[3]};
    }

    if (const pugi::xml_attribute attribute = root.attribute("data-max-resolution")) {
        const std::vector<float> pixels = ReadNumbers(attribute.value());
        if (pixels.size() != 1 || !(pixels[0] >= 1 && pixels[0] <= 16384))
            fail(root.offset_debug(), "data-max-resolution needs one number of pixels, from 1 to 16384");
        _maxResolution = static_cast<int>(pixels[0]);
    }

    _preamble = "<g";
    for (const pugi::xml_attribute attribute : root.attributes())
        _preamble += fmt::format(" {}=\"{}\"", attribute.name(), attribute.value());
    _preamble += ">";

    _layers.emplace_back();
    for (const pugi::xml_node child : root.children()) {
        // Gradients go into the preamble wherever they stand, so a layer can use those defined
        // after it.
        if (child.name() == std::string_view("defs")) {
            _preamble += ToText(child);
        } else if (child.attribute("data-mask")) {
            _layers.push_back({.mask = ToText(child)});
        } else {
            // A mask covers one child only: shape, mask, shape, shape makes three layers, with the
            // mask on the second.
            if (!_layers.back().mask.empty() && !_layers.back().shapes.empty())
                _layers.emplace_back();
            _layers.back().shapes += ToText(child);
        }
    }
}

Bitmap Svg::Rasterize(Vec2i pixels) const {
    // Each drawing is blended and let go before the next is made, and a mask is kept as a byte a pixel: at 1024
    // pixels a side every drawing is 4 MiB, and a masked layer used to hold three of them at once.
    Bitmap canvas = Draw(_layers.front().shapes, pixels);
    // The first layer never has a mask, as each mask opens a layer of its own. A mask with no
    // shape after it leaves a layer without shapes, which is skipped.
    for (const Layer& layer : std::span(_layers).subspan(1)) {
        if (layer.shapes.empty())
            continue;
        const std::vector<std::uint8_t> shown =
            layer.mask.empty() ? std::vector<std::uint8_t>() : Draw(layer.mask, pixels).GetAlpha();
        Blend(canvas, Draw(layer.shapes, pixels), shown);
    }
    return canvas;
}

Bitmap Svg::Draw(std::string_view shapes, Vec2i pixels) const {
    if (shapes.empty())
        return Bitmap(pixels);
    // Left to itself the loader keeps the proportions, and rounding would leave a faint row along one edge.
    const Vec2 scale = Vec2(pixels) / _size;
    // A view box of 10 10 20 20 drawn at 40 by 40 has scale 2 and offset -20, so 10 lands on 0 and
    // 30 on 40. The first closing tag ends the group that the preamble leaves open.
    const std::string document = fmt::format(
        R"svg(<svg width="{}" height="{}"><g transform="matrix({} 0 0 {} {} {})">{}{}</g></g></svg>)svg", pixels.x,
        pixels.y, scale.x, scale.y, -_origin.x * scale.x, -_origin.y * scale.y, _preamble, shapes);
    std::optional<Bitmap> bitmap = Bitmap::FromSvg(document);
    // A picture of another size would break the indexing in Blend, so it is replaced by a clear
    // one, as is a failed drawing.
    return bitmap && bitmap->GetSize() == pixels ? std::move(*bitmap) : Bitmap(pixels);
}

} // namespace Engine
