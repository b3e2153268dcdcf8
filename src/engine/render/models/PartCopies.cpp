/*
 * Lists the placements of a part by multiplying its own transform with those of jitter, repeat,
 * ring and place, the rightmost acting first. One generator runs through all the copies, so the
 * order of the loops decides which jitter a copy gets.
 */
#include "engine/render/models/PartCopies.h"

#include <glm/gtx/transform.hpp>

#include <random>

namespace Engine {
namespace {

Mat4 Compose(Vec3 at, Vec3 turn, Vec3 scale) {
    return glm::translate(at) * glm::mat4_cast(Math::FromEuler(turn)) * glm::scale(scale);
}

Mat4 GetRingPlacement(const PartRing& ring, int index) {
    // A full ring leaves out the end, which would fall on the start: 4 copies in 360 degrees stand
    // 90 apart. An open arc fills both ends: 3 copies in 90 degrees stand at -45, 0 and 45. A
    // single copy counts as whole, which avoids a division by zero.
    const bool isWhole = ring.arc >= 360 || ring.count == 1;
    const float step = ring.arc / static_cast<float>(isWhole ? ring.count : ring.count - 1);
    const float angle = step * static_cast<float>(index) - (isWhole ? 0 : ring.arc / 2);
    return glm::mat4_cast(Math::AngleAxis(angle, Axis::Up)) * glm::translate(Axis::Forward * ring.radius);
}

Mat4 GetRepeatPlacement(const PartRepeat& repeat, int index) {
    const auto times = static_cast<float>(index);
    // Scale compounds while step and turn add up: at 0.5 the third copy has a quarter of the size.
    return Compose(repeat.step * times, repeat.turn * times, Vec3(std::pow(repeat.scale, times)));
}

Mat4 DrawJitter(const PartJitter& jitter, std::mt19937& generator) {
    // Gives -1 to 1 in thousandths. The remainder of `std::mt19937` is the same on every platform,
    // unlike the standard distributions.
    const auto stray = [&] { return static_cast<float>(generator() % 2001) / 1000 - 1; };
    const Vec3 at{stray(), stray(), stray()};
    const Vec3 turn{stray(), stray(), stray()};
    return Compose(jitter.at * at, jitter.turn * turn, Vec3(1 + jitter.scale * stray()));
}

} // namespace

std::vector<PartCopy> GetPartCopies(const ModelPart& part, std::uint32_t seed) {
    std::mt19937 generator(seed);
    const Mat4 own = Compose({}, part.turn, part.scale);

    std::vector<PartCopy> copies;
    std::size_t number = 0;
    for (const Vec3& place : part.places.empty() ? std::vector<Vec3>(1) : part.places) {
        for (int around = 0; around < part.ring.count; ++around) {
            for (int along = 0; along < part.repeat.count; ++along, ++number) {
                const Mat4 placement = glm::translate(part.at + place) * GetRingPlacement(part.ring, around) *
                                       GetRepeatPlacement(part.repeat, along) * DrawJitter(part.jitter, generator) *
                                       own;
                copies.push_back({placement, number});
                // The image reuses the finished placement, jitter included, so that both sides
                // match.
                if (part.mirror)
                    copies.push_back({glm::scale(Vec3(-1, 1, 1)) * placement, number, true});
            }
        }
    }
    return copies;
}

} // namespace Engine
