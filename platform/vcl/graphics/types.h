#pragma once
// Geometry types shared by the canvas and the controls (VCL names and field names).
#include <algorithm>

struct TPoint {
  int x = 0;
  int y = 0;
  TPoint() = default;
  TPoint(int ax, int ay) : x(ax), y(ay) {}
  bool operator==(const TPoint&) const = default;
};

struct TSize {
  int cx = 0;
  int cy = 0;
  TSize() = default;
  TSize(int w, int h) : cx(w), cy(h) {}
  bool operator==(const TSize&) const = default;
};

// Right and Bottom are exclusive, as in Windows.
struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  TRect() = default;
  TRect(int l, int t, int r, int b) : Left(l), Top(t), Right(r), Bottom(b) {}
  TRect(const TPoint& tl, const TPoint& br) : Left(tl.x), Top(tl.y), Right(br.x), Bottom(br.y) {}
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  TPoint TopLeft() const { return TPoint(Left, Top); }
  TPoint BottomRight() const { return TPoint(Right, Bottom); }
  bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  bool Contains(const TPoint& p) const { return p.x >= Left && p.x < Right && p.y >= Top && p.y < Bottom; }
  // Left <= Right and Top <= Bottom.
  TRect Normalized() const {
    return TRect(std::min(Left, Right), std::min(Top, Bottom), std::max(Left, Right), std::max(Top, Bottom));
  }
  bool operator==(const TRect&) const = default;
};

// Horizontal text alignment (labels, panels, rich text paragraphs).
enum TAlignment { taLeftJustify, taRightJustify, taCenter };

inline TPoint Point(int x, int y) { return TPoint(x, y); }
inline TRect Rect(int l, int t, int r, int b) { return TRect(l, t, r, b); }
inline TRect Bounds(int l, int t, int w, int h) { return TRect(l, t, l + w, t + h); }

// Owned sub-object exposed like a VCL object property (`Canvas->Font->Color = clRed`).
// Assigning another object copies its settings through T::Assign, as the VCL setters do;
// the owned object itself never changes identity.
template <class T>
class OwnedObject {
 public:
  OwnedObject() : p_(new T) {}
  ~OwnedObject() { delete p_; }
  OwnedObject(const OwnedObject&) = delete;
  OwnedObject& operator=(const OwnedObject& other) {
    p_->Assign(other.p_);
    return *this;
  }
  OwnedObject& operator=(const T* other) {
    p_->Assign(other);
    return *this;
  }
  T* operator->() const { return p_; }
  T& operator*() const { return *p_; }
  operator T*() const { return p_; }
  T* get() const { return p_; }

 private:
  T* p_;
};
