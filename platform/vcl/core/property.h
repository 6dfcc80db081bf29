#pragma once
// Property proxies: members that read like VCL properties (`list->Text = s`, `n = list->Count`,
// `list->Strings[i] = s`, `grid->Cells[c][r] = s`) but run the owner's getter and setter.
//
// Use a proxy only where reading computes something or writing must have an effect; plain state
// stays a plain public field. A class with proxies cannot be copied (each proxy points at its owner).
//
//   class TStringList {
//     String GetText() const;  void SetText(const String&);
//   public:
//     VCL_PROPERTY(TStringList, String, Text, GetText, SetText);
//     VCL_READONLY(TStringList, int, Count, GetCount);
//     VCL_INDEXED(TStringList, String, int, Strings, Get, Put);
//   };
#include <string>
#include <type_traits>
#include <utility>

namespace vcl_detail {

// Operators shared by every proxy kind: the proxy behaves like a value of type T in expressions.
// `Derived` provides get() and set(); hidden friends so that both sides may convert implicitly.
// Numbers need none of these: the built-in operators apply through the conversion, and leaving
// them out keeps `a->TopRow + b->VisibleRowCount` unambiguous.
template <class Derived, class T>
struct ValueOps {
  static constexpr bool is_vcl_proxy = true;
  using value_type = T;
  friend bool operator==(const Derived& a, const T& b) requires(!std::is_arithmetic_v<T>) { return a.get() == b; }
  friend auto operator<=>(const Derived& a, const T& b) requires(!std::is_arithmetic_v<T>) { return a.get() <=> b; }
  friend T operator+(const Derived& a, const T& b) requires(!std::is_arithmetic_v<T>) { return a.get() + b; }
  friend T operator+(const T& a, const Derived& b) requires(!std::is_arithmetic_v<T>) { return a + b.get(); }
};

template <class P>
concept VclProxy = requires {
  P::is_vcl_proxy;
};

}  // namespace vcl_detail

// Two proxies in one expression (`grid->Row == grid->TopRow`, `a->Text + b->Caption`).
template <vcl_detail::VclProxy A, vcl_detail::VclProxy B>
auto operator+(const A& a, const B& b) {
  return a.get() + b.get();
}
template <vcl_detail::VclProxy A, vcl_detail::VclProxy B>
auto operator-(const A& a, const B& b) {
  return a.get() - b.get();
}
template <vcl_detail::VclProxy A, vcl_detail::VclProxy B>
bool operator==(const A& a, const B& b) {
  return a.get() == b.get();
}
template <vcl_detail::VclProxy A, vcl_detail::VclProxy B>
auto operator<=>(const A& a, const B& b) {
  return a.get() <=> b.get();
}

template <class Owner, class T, T (Owner::*Getter)() const, void (Owner::*Setter)(T)>
class Property : public vcl_detail::ValueOps<Property<Owner, T, Getter, Setter>, T> {
 public:
  explicit Property(Owner* o) : self_(o) {}
  Property(const Property&) = delete;
  Property& operator=(const Property& other) {
    set(other.get());
    return *this;
  }
  Property& operator=(const T& v) {
    set(v);
    return *this;
  }
  template <class U>
  requires(std::is_convertible_v<U, T> && !std::is_same_v<std::decay_t<U>, Property>) Property& operator=(U&& v) {
    set(T(std::forward<U>(v)));
    return *this;
  }
  operator T() const { return get(); }
  T operator()() const { return get(); }
  T operator->() const requires std::is_pointer_v<T> { return get(); }
  T get() const { return (self_->*Getter)(); }
  void set(T v) { (self_->*Setter)(std::move(v)); }
  Property& operator+=(const T& v) {
    set(get() + v);
    return *this;
  }
  Property& operator-=(const T& v) requires requires(T a) { a - a; }
  {
    set(get() - v);
    return *this;
  }
  Property& operator++() requires requires(T a) { ++a; }
  {
    T v = get();
    ++v;
    set(v);
    return *this;
  }
  Property& operator--() requires requires(T a) { --a; }
  {
    T v = get();
    --v;
    set(v);
    return *this;
  }

 private:
  Owner* self_;
};

template <class Owner, class T, T (Owner::*Getter)() const>
class ReadOnlyProperty : public vcl_detail::ValueOps<ReadOnlyProperty<Owner, T, Getter>, T> {
 public:
  explicit ReadOnlyProperty(Owner* o) : self_(o) {}
  ReadOnlyProperty(const ReadOnlyProperty&) = delete;
  ReadOnlyProperty& operator=(const ReadOnlyProperty&) { return *this; }
  operator T() const { return get(); }
  T operator()() const { return get(); }
  T operator->() const requires std::is_pointer_v<T> { return get(); }
  T get() const { return (self_->*Getter)(); }

 private:
  const Owner* self_;
};

// One element of an indexed property: reads and writes go through the owner.
template <class Owner, class T, class Idx, T (Owner::*Getter)(Idx) const, void (Owner::*Setter)(Idx, T)>
class PropertyElement : public vcl_detail::ValueOps<PropertyElement<Owner, T, Idx, Getter, Setter>, T> {
 public:
  PropertyElement(Owner* o, Idx i) : self_(o), idx_(i) {}
  PropertyElement& operator=(const PropertyElement& other) {
    set(other.get());
    return *this;
  }
  PropertyElement& operator=(const T& v) {
    set(v);
    return *this;
  }
  template <class U>
  requires(std::is_convertible_v<U, T> && !std::is_same_v<std::decay_t<U>, PropertyElement>) PropertyElement& operator=(
      U&& v) {
    set(T(std::forward<U>(v)));
    return *this;
  }
  operator T() const { return get(); }
  T operator()() const { return get(); }
  T operator->() const requires std::is_pointer_v<T> { return get(); }
  T get() const { return (self_->*Getter)(idx_); }
  void set(T v) { (self_->*Setter)(idx_, std::move(v)); }
  PropertyElement& operator+=(const T& v) {
    set(get() + v);
    return *this;
  }

 private:
  Owner* self_;
  Idx idx_;
};

template <class Owner, class T, class Idx, T (Owner::*Getter)(Idx) const, void (Owner::*Setter)(Idx, T)>
class IndexedProperty {
 public:
  using Element = PropertyElement<Owner, T, Idx, Getter, Setter>;
  explicit IndexedProperty(Owner* o) : self_(o) {}
  IndexedProperty(const IndexedProperty&) = delete;
  IndexedProperty& operator=(const IndexedProperty&) = delete;
  Element operator[](Idx i) const { return Element(self_, i); }

 private:
  Owner* self_;
};

template <class Owner, class T, class Idx, T (Owner::*Getter)(Idx) const>
class ReadOnlyIndexedProperty {
 public:
  explicit ReadOnlyIndexedProperty(const Owner* o) : self_(o) {}
  ReadOnlyIndexedProperty(const ReadOnlyIndexedProperty&) = delete;
  ReadOnlyIndexedProperty& operator=(const ReadOnlyIndexedProperty&) = delete;
  T operator[](Idx i) const { return (self_->*Getter)(i); }

 private:
  const Owner* self_;
};

// Two-index property such as `grid->Cells[col][row]`.
template <class Owner, class T, T (Owner::*Getter)(int, int) const, void (Owner::*Setter)(int, int, T)>
class Indexed2Property {
 public:
  class Element : public vcl_detail::ValueOps<Element, T> {
   public:
    Element(Owner* o, int a, int b) : self_(o), a_(a), b_(b) {}
    Element& operator=(const Element& other) {
      set(other.get());
      return *this;
    }
    Element& operator=(const T& v) {
      set(v);
      return *this;
    }
    template <class U>
    requires(std::is_convertible_v<U, T> && !std::is_same_v<std::decay_t<U>, Element>) Element& operator=(U&& v) {
      set(T(std::forward<U>(v)));
      return *this;
    }
    operator T() const { return get(); }
    T operator()() const { return get(); }
    T get() const { return (self_->*Getter)(a_, b_); }
    void set(T v) { (self_->*Setter)(a_, b_, std::move(v)); }
    Element& operator+=(const T& v) {
      set(get() + v);
      return *this;
    }

   private:
    Owner* self_;
    int a_, b_;
  };
  class Row {
   public:
    Row(Owner* o, int a) : self_(o), a_(a) {}
    Element operator[](int b) const { return Element(self_, a_, b); }

   private:
    Owner* self_;
    int a_;
  };
  explicit Indexed2Property(Owner* o) : self_(o) {}
  Indexed2Property(const Indexed2Property&) = delete;
  Indexed2Property& operator=(const Indexed2Property&) = delete;
  Row operator[](int a) const { return Row(self_, a); }

 private:
  Owner* self_;
};

// Proxies without storage, for classes with very many objects (tree nodes): each proxy of a class
// is a type of its own (its getter differs), declared [[no_unique_address]], so every one of them
// sits at the start of its owner and finds the owner at its own address. A class using them keeps
// its proxies of distinct types and checks in a test that each proxy's address is its owner's.
template <class Owner, class T, T (Owner::*Getter)() const, void (Owner::*Setter)(T)>
class InlineProperty : public vcl_detail::ValueOps<InlineProperty<Owner, T, Getter, Setter>, T> {
 public:
  InlineProperty() = default;
  InlineProperty(const InlineProperty&) = delete;
  InlineProperty& operator=(const InlineProperty& other) {
    set(other.get());
    return *this;
  }
  InlineProperty& operator=(const T& v) {
    set(v);
    return *this;
  }
  template <class U>
  requires(std::is_convertible_v<U, T> && !std::is_same_v<std::decay_t<U>, InlineProperty>) InlineProperty& operator=(
      U&& v) {
    set(T(std::forward<U>(v)));
    return *this;
  }
  operator T() const { return get(); }
  T operator()() const { return get(); }
  T operator->() const requires std::is_pointer_v<T> { return get(); }
  T get() const { return (owner()->*Getter)(); }
  void set(T v) { (owner()->*Setter)(std::move(v)); }
  InlineProperty& operator+=(const T& v) {
    set(get() + v);
    return *this;
  }
  InlineProperty& operator-=(const T& v) requires requires(T a) { a - a; }
  {
    set(get() - v);
    return *this;
  }
  InlineProperty& operator++() requires requires(T a) { ++a; }
  {
    T v = get();
    ++v;
    set(v);
    return *this;
  }
  InlineProperty& operator--() requires requires(T a) { --a; }
  {
    T v = get();
    --v;
    set(v);
    return *this;
  }

 private:
  Owner* owner() const { return reinterpret_cast<Owner*>(const_cast<InlineProperty*>(this)); }
};

template <class Owner, class T, T (Owner::*Getter)() const>
class InlineReadOnlyProperty : public vcl_detail::ValueOps<InlineReadOnlyProperty<Owner, T, Getter>, T> {
 public:
  InlineReadOnlyProperty() = default;
  InlineReadOnlyProperty(const InlineReadOnlyProperty&) = delete;
  InlineReadOnlyProperty& operator=(const InlineReadOnlyProperty&) { return *this; }
  operator T() const { return get(); }
  T operator()() const { return get(); }
  T operator->() const requires std::is_pointer_v<T> { return get(); }
  T get() const { return (reinterpret_cast<const Owner*>(this)->*Getter)(); }
};

template <class Owner, class T, class Idx, T (Owner::*Getter)(Idx) const>
class InlineReadOnlyIndexedProperty {
 public:
  InlineReadOnlyIndexedProperty() = default;
  InlineReadOnlyIndexedProperty(const InlineReadOnlyIndexedProperty&) = delete;
  InlineReadOnlyIndexedProperty& operator=(const InlineReadOnlyIndexedProperty&) = delete;
  T operator[](Idx i) const { return (reinterpret_cast<const Owner*>(this)->*Getter)(i); }
};

#define VCL_PROPERTY(Owner, Type, Name, Getter, Setter) \
  Property<Owner, Type, &Owner::Getter, &Owner::Setter> Name { this }
#define VCL_READONLY(Owner, Type, Name, Getter) \
  ReadOnlyProperty<Owner, Type, &Owner::Getter> Name { this }
#define VCL_INDEXED(Owner, Type, IdxType, Name, Getter, Setter) \
  IndexedProperty<Owner, Type, IdxType, &Owner::Getter, &Owner::Setter> Name { this }
#define VCL_INDEXED_READONLY(Owner, Type, IdxType, Name, Getter) \
  ReadOnlyIndexedProperty<Owner, Type, IdxType, &Owner::Getter> Name { this }
#define VCL_INDEXED2(Owner, Type, Name, Getter, Setter) \
  Indexed2Property<Owner, Type, &Owner::Getter, &Owner::Setter> Name { this }
#define VCL_INLINE_PROPERTY(Owner, Type, Name, Getter, Setter) \
  [[no_unique_address]] InlineProperty<Owner, Type, &Owner::Getter, &Owner::Setter> Name
#define VCL_INLINE_READONLY(Owner, Type, Name, Getter) \
  [[no_unique_address]] InlineReadOnlyProperty<Owner, Type, &Owner::Getter> Name
#define VCL_INLINE_INDEXED_READONLY(Owner, Type, IdxType, Name, Getter) \
  [[no_unique_address]] InlineReadOnlyIndexedProperty<Owner, Type, IdxType, &Owner::Getter> Name
