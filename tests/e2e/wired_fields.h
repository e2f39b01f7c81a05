// Helpers of the tests that go over every wired type and every numeric
// field (field_table_test.cpp, fill_seeds_test.cpp).
#pragma once
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "resources/resource.h"
#include "shell/types.h"

namespace qov::e2e {

inline bool numeric(ControlKind k) {
  return k == ControlKind::IntegerEdit || k == ControlKind::IntegerSpin || k == ControlKind::RealEdit;
}

// The codes whose dialog and calculation are wired, in code order.
inline std::vector<int> wired_codes() {
  std::vector<int> codes;
  for (const auto& row : shell::all_types())
    if (row.wired() && find_dialog(row.dialog)) codes.push_back(row.code);
  return codes;
}

// File names match whatever their case (as on the drives the program knows).
inline std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

inline std::string bytes_of(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

}  // namespace qov::e2e
