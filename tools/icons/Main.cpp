// ringshot-icons SVG ID FOLDER
// Draws the game's icon at the sizes that desktops look for, as FOLDER/<size>x<size>/apps/ID.png: the layout of an icon
// theme, ready to install. Each size is the drawing shrunk from 512 pixels, which keeps thin outlines smooth.

#include "engine/platform/storage/Files.h"
#include "engine/render/sprites/Bitmap.h"

#include <fmt/format.h>

#include <array>
#include <cstdlib>
#include <filesystem>

namespace {

using namespace Engine;

constexpr std::array Sizes{16, 22, 24, 32, 48, 64, 128, 256, 512};

int Draw(const std::filesystem::path& drawing, const std::string& id, const std::filesystem::path& folder) {
    const std::optional<std::string> document = Files::Read(drawing);
    const std::optional<Bitmap> picture = document ? Bitmap::FromSvg(*document) : std::nullopt;
    if (!picture || picture->GetSize() != Vec2i{Sizes.back()}) {
        fmt::print(stderr, "ringshot-icons: {} is not a drawing of {} by {}\n", drawing.string(), Sizes.back(),
                   Sizes.back());
        return EXIT_FAILURE;
    }
    for (const int size : Sizes) {
        const std::filesystem::path place = folder / fmt::format("{0}x{0}", size) / "apps";
        std::filesystem::create_directories(place);
        (size == Sizes.back() ? *picture : picture->Shrunk(Vec2i{size})).SavePng(place / (id + ".png"));
    }
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        fmt::print(stderr, "usage: ringshot-icons SVG ID FOLDER\n");
        return 2;
    }
    try {
        return Draw(argv[1], argv[2], argv[3]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "ringshot-icons: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
