#pragma once

#include "app/Prelude.h"
#include "core/toolbox/collections/ListExtensions.h"
#include "engine/base/SubtractiveRandom.h"

/// Picks that depend on nothing but their seed.
namespace App::RandomNameGenerator {

/// Logs an error, and gives none, if there are fewer than `count`.
template <class T>
std::vector<T> GetRandomUniqueElements(std::vector<T> elements, int count, int seed) {
    if (std::ssize(elements) < count) {
        Log::Error("[RandomNameGenerator]: Not enough elements in the list.");
        return {};
    }
    SubtractiveRandom random{seed};
    std::vector<T> picked;
    while (std::ssize(picked) < count)
        picked.push_back(ListExtensions::PopRandomElement(elements, random));
    return picked;
}

/// The list in data/<fileName>.json.
std::vector<std::string> ReadNicknamesFromFile(std::string_view fileName);
std::vector<std::string> GenerateRandomNicknames(int count, int seed);

} // namespace App::RandomNameGenerator
