// A map from identifiers to values, kept as one block sorted by identifier:
// the menu's states (a few hundred, set at every start) and a dialog's fields
// (made all at once when it is loaded). One allocation instead of a node
// each, and lookups that stay in a few cache lines. Iterators and references
// are invalidated by an insertion, which only a new identifier makes.
#pragma once
#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

namespace qov::tk {

template <class T>
class IdMap {
 public:
  using value_type = std::pair<int, T>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  // The value of `id`, added as T{} when absent.
  T& operator[](int id) {
    auto it = lower(items_, id);
    if (it == items_.end() || it->first != id) it = items_.insert(it, value_type(id, T{}));
    return it->second;
  }
  // Replaces the contents by `items`, given in any order; of one identifier
  // given more than once the last is kept, as assigning in turn would.
  void assign(std::vector<value_type> items) {
    std::stable_sort(items.begin(), items.end(),
                     [](const value_type& a, const value_type& b) { return a.first < b.first; });
    std::size_t kept = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (kept > 0 && items[kept - 1].first == items[i].first) --kept;  // a later one replaces it
      if (kept != i) items[kept] = std::move(items[i]);
      ++kept;
    }
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(kept), items.end());
    items_ = std::move(items);
  }
  iterator find(int id) { return found(items_, id); }
  const_iterator find(int id) const { return found(items_, id); }
  T& at(int id) { return checked(find(id), "IdMap::at")->second; }
  const T& at(int id) const { return checked(find(id), "IdMap::at")->second; }
  std::size_t count(int id) const { return find(id) != end() ? 1 : 0; }

  iterator begin() { return items_.begin(); }
  iterator end() { return items_.end(); }
  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }
  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  void clear() { items_.clear(); }

 private:
  template <class V>
  static auto lower(V& items, int id) {
    return std::lower_bound(items.begin(), items.end(), id,
                            [](const value_type& v, int key) { return v.first < key; });
  }
  template <class V>
  static auto found(V& items, int id) {
    auto it = lower(items, id);
    return it != items.end() && it->first == id ? it : items.end();
  }

  template <class It>
  It checked(It it, const char* what) const {
    if (it == items_.end()) throw std::out_of_range(what);
    return it;
  }

  std::vector<value_type> items_;
};

}  // namespace qov::tk
