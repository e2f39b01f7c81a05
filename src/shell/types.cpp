#include "shell/types.h"

#include <map>
#include <optional>
#include <stdexcept>

namespace qov::shell {

namespace {

// Calculation codes have three or four digits.
constexpr int kLargestCode = 9999;

// While a row is being built, the row that the registrations fill: they run
// through every method group, and hook() hands them a scratch row for every
// other code.
TypeRow* g_building = nullptr;

// A row is built, and the method groups' routines hooked into it, when it is
// first asked for: a calculation builds the row of its own type only.
// nullptr for a number that is no calculation code.
TypeRow* built(int code) {
  static std::map<int, TypeRow> rows;  // by code; a row stays where it was built
  if (auto it = rows.find(code); it != rows.end()) return &it->second;
  std::optional<TypeRow> row = table_row(code);
  if (!row) return nullptr;
  {
    struct Building {
      explicit Building(TypeRow& r) { g_building = &r; }
      ~Building() { g_building = nullptr; }
    } building(*row);
    register_types();
  }
  return &rows.emplace(code, std::move(*row)).first->second;
}

}  // namespace

TypeRow& hook(int code) {
  if (g_building) {
    if (code == g_building->code) return *g_building;
    static TypeRow scratch;  // another type's slots, filled and left
    return scratch;
  }
  if (TypeRow* row = built(code)) return *row;
  throw std::out_of_range("no calculation type " + std::to_string(code));
}

TypeRows all_types() {
  TypeRows rows;
  for (int code = 1; code <= kLargestCode; ++code)
    if (const TypeRow* row = built(code)) rows.push_back(*row);
  return rows;
}

const TypeRow* find_type(int code) { return built(code); }

}  // namespace qov::shell
