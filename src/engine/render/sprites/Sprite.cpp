/*
 * Puts SVG drawings and PNG pixels behind one kind of sprite. An asset source finds and loads them
 * by name, and Locate picks a resolution for the size on screen and rasterises only when the atlas
 * has no region that will do. The sprite's serial is the source part of its atlas key.
 */
#include "engine/render/sprites/Sprite.h"

#include "engine/assets/AssetFiles.h"
#include "engine/assets/AssetSource.h"

namespace Engine {
namespace {

constexpr int HighestResolution = 1536;

/// Finds our own pictures by their path, and icons by their set and name.
class SpriteSource : public AssetSource {
public:
    std::vector<std::string> ListNames() override {
        std::vector<std::string> names = AssetFiles::ListNames("sprites/", ".svg");
        std::ranges::move(AssetFiles::ListNames("sprites/", ".png"), std::back_inserter(names));
        for (std::string& icon : AssetFiles::ListNames("icons/", ".svg")) {
            // Icons are listed as set/name but asked for as set:name, and GetPath turns the colon
            // back.
            std::ranges::replace(icon, '/', ':');
            names.push_back(std::move(icon));
        }
        return names;
    }

    bool Contains(const std::string& name) override { return AssetFiles::Exists(GetPath(name)); }

    void Load(const std::string& name, const Keep& keep) override {
        const std::string path = GetPath(name);
        std::string contents = AssetFiles::Read(path);
        Owned<Sprite> sprite =
            path.ends_with(".png") ? Sprite::FromPng(contents) : Sprite::FromSvg(std::move(contents), path);
        // Null comes from FromPng; a bad SVG has thrown already.
        if (!sprite)
            throw AssetError(path + ": not a PNG");
        keep(std::move(sprite));
    }

private:
    // "noto:trophy" becomes icons/noto/trophy.svg. Without a colon an SVG wins over a PNG of the
    // same name, and when neither exists the PNG path is returned, which Contains then finds
    // missing.
    static std::string GetPath(const std::string& name) {
        if (const std::size_t colon = name.find(':'); colon != std::string::npos)
            return fmt::format("icons/{}/{}.svg", name.substr(0, colon), name.substr(colon + 1));
        const std::string svg = fmt::format("sprites/{}.svg", name);
        return AssetFiles::Exists(svg) ? svg : fmt::format("sprites/{}.png", name);
    }
};

} // namespace

std::unique_ptr<AssetSource> Sprite::MakeSource() {
    return std::make_unique<SpriteSource>();
}

Owned<Sprite> Sprite::FromSvg(std::string document, std::string_view path) {
    Owned<Sprite> sprite = Make<Sprite>();
    const Svg& svg = sprite->_svg.emplace(std::move(document), path);
    sprite->_size = svg.GetSize();
    sprite->_border = svg.GetBorder();
    return sprite;
}

Owned<Sprite> Sprite::FromPng(std::string_view bytes) {
    std::optional<Bitmap> pixels = Bitmap::FromPng(bytes);
    if (!pixels)
        return nullptr;
    Owned<Sprite> sprite = Make<Sprite>();
    sprite->_size = pixels->GetSize();
    sprite->_pixels = std::move(*pixels);
    return sprite;
}

Rect Sprite::FitInside(const Rect& bounds) const {
    // A 100 by 50 sprite in a 200 by 200 rectangle has room 2 and 4; the smaller gives 200 by 100,
    // centred.
    const Vec2 room = bounds.GetSize() / _size;
    const Vec2 half = _size * std::min(room.x, room.y) * 0.5f;
    return {bounds.GetCenter() - half, bounds.GetCenter() + half};
}

Bitmap Sprite::Rasterize(int longerSide) const {
    const float scale = static_cast<float>(longerSide) / std::max(_size.x, _size.y);
    // At least one pixel each way: a 1000 by 2 drawing at 64 would otherwise round to a height of
    // zero.
    const Vec2i pixels = glm::max(Vec2i(glm::round(_size * scale)), 1);
    if (_svg)
        return _svg->Rasterize(pixels);
    return scale < 1 ? _pixels.Shrunk(pixels) : _pixels;
}

// A picture that fills more than the screen, such as a backdrop turning behind a title, costs a whole atlas page and
// tens of megabytes to rasterise at the finest resolution; on a small screen no one could see the difference.
const AtlasRegion& Sprite::Locate(Atlas& atlas, Vec2 pixels, float screenSide) const {
    const float longerSide = std::max(_size.x, _size.y);
    const Vec2 scale = glm::abs(pixels) / _size;
    // A PNG has no detail beyond its own pixels. An SVG may declare a cap above HighestResolution,
    // and the minimum below still holds it.
    const int finest = _svg ? _svg->GetMaxResolution().value_or(HighestResolution) : static_cast<int>(longerSide);
    int highest = std::min(HighestResolution, finest);
    if (screenSide > 0)
        highest = std::min<int>(highest, Atlas::ChooseResolution(screenSide, HighestResolution));
    // The more stretched axis decides: a 100 by 50 sprite shown at 300 by 300 has scales 3 and 6,
    // and asks for 600 pixels on its longer side before the limit.
    Atlas::Key key{.source = _serial,
                   .resolution = Atlas::ChooseResolution(longerSide * std::max(scale.x, scale.y), highest)};
    const AtlasRegion* region = atlas.FindAtLeast(key);
    return region ? *region : atlas.Add(key, Rasterize(key.resolution));
}

} // namespace Engine
