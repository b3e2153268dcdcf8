/*
 * Reads names from a JSON asset and draws entries without putting them back, so the same file,
 * count and seed give the same names.
 */
#include "app/meta/RandomNameGenerator.h"

#include "engine/assets/AssetFiles.h"

namespace App::RandomNameGenerator {

std::vector<std::string> ReadNicknamesFromFile(std::string_view fileName) {
    return Deserialize<std::vector<std::string>>(AssetFiles::Read(fmt::format("data/{}.json", fileName)));
}

std::vector<std::string> GenerateRandomNicknames(int count, int seed) {
    // The file is read and parsed again on every call.
    return GetRandomUniqueElements(ReadNicknamesFromFile("nicknames"), count, seed);
}

} // namespace App::RandomNameGenerator
