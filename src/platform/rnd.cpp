#include "platform/rnd.h"

namespace dolvane {

float Rnd::operator()(float n) {
  if (n == 0.0f) return last_;
  // xorshift32; the top 24 bits make an exact single-precision fraction below 1.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  last_ = static_cast<float>(state_ >> 8) / 16777216.0f;
  return last_;
}

}  // namespace dolvane
