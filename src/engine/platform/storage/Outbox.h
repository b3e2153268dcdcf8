#pragma once

#include "engine/data/Json.h"

#include <cstdint>

/// Where the stand-ins for outside services put what they are handed: one file for each channel, with a JSON value a
/// line, as outbox/<channel>.jsonl in the data folder. Nothing in it is sent anywhere.
namespace Engine::Outbox {

/// A file that would grow beyond this becomes <channel>.old.jsonl, in place of the one before.
inline constexpr std::uintmax_t MaxFileBytes = 256 * 1024;

/// Never fails: a record that cannot be written is dropped. For the main thread.
void Append(std::string_view channel, const Json& record);
/// The records that are still kept, oldest first.
std::vector<Json> Read(std::string_view channel);

} // namespace Engine::Outbox
