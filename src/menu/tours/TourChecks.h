#pragma once

#include <string>
#include <vector>

namespace Main {

/// Adds a line for each thing that a tour lacks in its own table.
void CheckTourTables(std::vector<std::string>& problems);

/// The rules of the tours' configuration: sane multipliers and weights of things that exist, for every tour.
void AddTourConfigRules();

} // namespace Main
