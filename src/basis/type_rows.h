// The table of the calculation types that one routine serves: each row holds
// a type's code and what sets it apart from the others.
#pragma once
#include <cstddef>

namespace qov::basis {

// The row of `table` whose `code` is `code`; the row `fallback` (the first
// unless said) for a code the table does not hold.
template <class Row, std::size_t N>
const Row& row_of(const Row (&table)[N], int code, std::size_t fallback = 0) {
  for (const Row& row : table)
    if (row.code == code) return row;
  return table[fallback];
}

}  // namespace qov::basis
