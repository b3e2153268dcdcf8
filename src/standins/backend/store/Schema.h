#pragma once

#include "standins/backend/store/Database.h"

namespace Standins::Backend {

/// The backend's database with all its tables, in memory when `file` is empty. A damaged file is set aside.
Database OpenDatabase(const std::filesystem::path& file);

} // namespace Standins::Backend
