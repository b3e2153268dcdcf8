#pragma once

#include <string>
#include <vector>

namespace Main {

/// Adds a line for each thing that a tour lacks, in its own table or in the tours' configuration.
void CheckTourTables(std::vector<std::string>& problems);

} // namespace Main
