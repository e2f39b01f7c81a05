// A callable kept by value: what std::function<R(Args...)> is to the
// program's headers (the notices of a report, the model's observer, the
// fields of a member's checks), without <functional>, which brings hash
// tables, tuples and the searchers into every unit that includes such a
// header (twelve thousand lines). Empty by default or from nullptr (false
// when tested); copies copy the callable. Calling an empty one is a fault of
// its caller: every caller tests it first.
#pragma once
#include <cstddef>
#include <type_traits>
#include <utility>

namespace qov {

template <class Signature>
class Callback;

template <class R, class... Args>
class Callback<R(Args...)> {
 public:
  Callback() noexcept = default;
  Callback(std::nullptr_t) noexcept {}
  template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Callback> &&
                                              std::is_invocable_r_v<R, std::decay_t<F>&, Args...>>>
  Callback(F&& f) : held_(new Held<std::decay_t<F>>(std::forward<F>(f))) {}
  Callback(const Callback& o) : held_(o.held_ ? o.held_->clone() : nullptr) {}
  Callback(Callback&& o) noexcept : held_(std::exchange(o.held_, nullptr)) {}
  Callback& operator=(const Callback& o) {
    if (this != &o) *this = Callback(o);
    return *this;
  }
  Callback& operator=(Callback&& o) noexcept {
    if (this != &o) {
      delete held_;
      held_ = std::exchange(o.held_, nullptr);
    }
    return *this;
  }
  ~Callback() { delete held_; }

  explicit operator bool() const noexcept { return held_ != nullptr; }
  R operator()(Args... args) const { return held_->call(std::forward<Args>(args)...); }

 private:
  struct Base {
    virtual ~Base() = default;
    virtual Base* clone() const = 0;
    virtual R call(Args&&... args) = 0;
  };
  template <class F>
  struct Held final : Base {
    template <class G>
    explicit Held(G&& g) : f(std::forward<G>(g)) {}
    Base* clone() const override { return new Held(f); }
    R call(Args&&... args) override {
      if constexpr (std::is_void_v<R>)
        f(std::forward<Args>(args)...);
      else
        return f(std::forward<Args>(args)...);
    }
    F f;
  };
  Base* held_ = nullptr;
};

}  // namespace qov
