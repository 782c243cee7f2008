#pragma once
// Checked references to the framework's objects. Whatever the platform can hand back
// empty (a control look-up that misses, a picture that failed to load) comes as a Ref:
// storing, copying and comparing it is fine, using it when empty throws NilObjectError.

#include <memory>
#include <stdexcept>
#include <string>

namespace fw {

class NilObjectError : public std::runtime_error {
 public:
  explicit NilObjectError(const std::string& what = "nil object") : std::runtime_error(what) {}
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(std::shared_ptr<T> p) : p_(std::move(p)) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : p_(other.shared()) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(std::shared_ptr<U> p) : p_(std::move(p)) {}

  T* operator->() const { return &deref(); }
  T& operator*() const { return deref(); }
  explicit operator bool() const { return p_ != nullptr; }
  bool IsNil() const { return p_ == nullptr; }
  T* get() const { return p_.get(); }
  const std::shared_ptr<T>& shared() const { return p_; }

  // The object as a subclass, or nil when it is not one.
  template <class U>
  Ref<U> As() const { return Ref<U>(std::dynamic_pointer_cast<U>(p_)); }

  template <class U>
  bool operator==(const Ref<U>& other) const { return p_ == other.shared(); }
  bool operator==(std::nullptr_t) const { return p_ == nullptr; }

 private:
  T& deref() const {
    if (!p_) throw NilObjectError();
    return *p_;
  }
  std::shared_ptr<T> p_;
};

}  // namespace fw
