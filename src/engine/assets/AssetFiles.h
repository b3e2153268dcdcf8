#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

/// The files that assets are read from, by paths such as "screens/Settings.xml". They come from the folders assets/
/// and generated/ that ship beside the program, and from whatever is mounted over those; the latest mount wins. A path
/// that would leave its folder does not exist.
namespace Engine::AssetFiles {

/// The folder that holds assets/ and generated/: the one above bin/ in a build, or share/ringshot/ there once
/// installed.
std::filesystem::path GetInstallFolder();

void MountFolder(std::filesystem::path folder);
/// Contents by path, such as those of a downloaded bundle.
void MountFiles(std::map<std::string, std::string> files);

bool Exists(std::string_view path);
/// Throws `AssetError` if there is no such file.
std::string Read(std::string_view path);
/// The files at any depth below `folder` ("models/") that end in `extension`, sorted, without either.
std::vector<std::string> ListNames(std::string_view folder, std::string_view extension);

} // namespace Engine::AssetFiles
