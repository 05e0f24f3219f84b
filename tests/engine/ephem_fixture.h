#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace selenar::testing {

// The rows of a reference table written by fixtures/ephem_tables.py, each
// split at blanks; comment lines are left out.
inline std::vector<std::vector<std::string>> EphemTable(const std::string& name) {
  std::vector<std::vector<std::string>> rows;
  std::ifstream in(std::string(SELENAR_ENGINE_FIXTURES) + "/" + name);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::vector<std::string> row;
    for (std::string field; fields >> field;) row.push_back(field);
    rows.push_back(row);
  }
  return rows;
}

}  // namespace selenar::testing
