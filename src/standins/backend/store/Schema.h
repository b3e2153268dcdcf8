#pragma once

#include "standins/backend/store/Database.h"

namespace Standins::Backend {

/// The backend's database with all its tables, in memory when `file` is empty. A damaged file is set aside.
Database OpenDatabase(const std::filesystem::path& file);
/// Moves a damaged database out of the way, with what SQLite keeps beside it, which belongs to that file only.
void SetDatabaseAside(const std::filesystem::path& file, std::string_view reason);

} // namespace Standins::Backend
