/*
 * Holds the conversions that need more than a line: floats, rotations as Euler angles, and colours
 * by name or code.
 */
#include "engine/data/Codec.h"

#include "engine/assets/Theme.h"

#include <charconv>

namespace Engine {

void Codec<float>::Read(const Reader& reader, float& value) {
    const double number = reader.AsNumber();
    value = static_cast<float>(number);
    // 1e39 is a valid double but becomes infinite as a float, so it is refused; a number that was
    // infinite already passes.
    if (std::isinf(value) && !std::isinf(number))
        reader.Fail("the number is too large");
}

Json Codec<float>::Write(float value) {
    const std::string shortest = fmt::format("{}", value);
    // Stays as the result if the text cannot be parsed.
    double number = value;
    std::from_chars(shortest.data(), shortest.data() + shortest.size(), number);
    return number;
}

void Codec<Quat>::Read(const Reader& reader, Quat& rotation) {
    rotation = Math::FromEuler(Engine::Read<Vec3>(reader));
}

Json Codec<Quat>::Write(Quat rotation) {
    return ToJson(Math::ToEuler(rotation));
}

void Codec<Color>::Read(const Reader& reader, Color& color) {
    const std::string text = reader.AsText();
    const std::size_t space = text.find(' ');
    // Without a space, the whole text is the colour. In "ink 0.5", the part after the space goes
    // through the float codec and scales the alpha that the colour already has.
    const auto found = Theme::FindColor(std::string_view{text}.substr(0, space));
    if (!found)
        reader.Fail(fmt::format("unknown colour '{}'", text));
    color = *found;
    if (space != std::string::npos)
        color.a *= Engine::Read<float>(reader.With(text.substr(space + 1)));
}

} // namespace Engine
