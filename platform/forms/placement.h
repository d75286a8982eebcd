/*
 * Each setter passes one new value and the three stored ones to Move and stores nothing itself, so
 * the owner's Move must write the protected fields or the getters keep returning the old values.
 */
#pragma once
// Left, top, width and height in twips, each set through the owner's Move.

#include <cstdint>

template <class Owner>
class Placement {
  public:
    int32_t Left() const { return left_; }
    int32_t Top() const { return top_; }
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    void SetLeft(int32_t v) { Self().Move(v, top_, width_, height_); }
    void SetTop(int32_t v) { Self().Move(left_, v, width_, height_); }
    void SetWidth(int32_t v) { Self().Move(left_, top_, v, height_); }
    void SetHeight(int32_t v) { Self().Move(left_, top_, width_, v); }

  protected:
    Placement() = default;
    ~Placement() = default;
    int32_t left_ = 0;
    int32_t top_ = 0;
    int32_t width_ = 0;
    int32_t height_ = 0;

  private:
    // The cast is unchecked and holds only when Owner itself derives from Placement<Owner>.
    Owner& Self() { return static_cast<Owner&>(*this); }
};
