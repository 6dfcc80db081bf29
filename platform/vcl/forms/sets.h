#pragma once
// Small sets of enumeration values, used as the VCL uses its set types:
//   TShiftState s = TShiftState() << ssShift << ssCtrl;   if (Shift.Contains(ssDouble)) ...
#include <cstdint>
#include <initializer_list>

namespace vcl {

template <class E>
class EnumSet {
 public:
  constexpr EnumSet() = default;
  constexpr EnumSet(E e) : bits_(Bit(e)) {}  // NOLINT: a single value converts to a set
  constexpr EnumSet(std::initializer_list<E> items) {
    for (E e : items) bits_ |= Bit(e);
  }

  constexpr bool Contains(E e) const { return (bits_ & Bit(e)) != 0; }
  constexpr bool Empty() const { return bits_ == 0; }
  constexpr EnumSet& Clear() {
    bits_ = 0;
    return *this;
  }
  constexpr EnumSet& operator<<(E e) {
    bits_ |= Bit(e);
    return *this;
  }
  constexpr EnumSet& operator>>(E e) {
    bits_ &= ~Bit(e);
    return *this;
  }

  friend constexpr EnumSet operator+(EnumSet a, EnumSet b) { return FromBits(a.bits_ | b.bits_); }
  friend constexpr EnumSet operator|(EnumSet a, EnumSet b) { return FromBits(a.bits_ | b.bits_); }
  friend constexpr EnumSet operator*(EnumSet a, EnumSet b) { return FromBits(a.bits_ & b.bits_); }
  friend constexpr EnumSet operator-(EnumSet a, EnumSet b) { return FromBits(a.bits_ & ~b.bits_); }
  friend constexpr bool operator==(EnumSet a, EnumSet b) { return a.bits_ == b.bits_; }

  constexpr uint64_t Bits() const { return bits_; }
  static constexpr EnumSet FromBits(uint64_t b) {
    EnumSet s;
    s.bits_ = b;
    return s;
  }

 private:
  static constexpr uint64_t Bit(E e) { return uint64_t(1) << static_cast<unsigned>(e); }
  uint64_t bits_ = 0;
};

}  // namespace vcl
