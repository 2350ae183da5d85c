#pragma once

#include <cstdint>

#include "platform/services.h"

namespace dolvane {

// The program's generator: a fixed seed, so every run gives the same sequence.
class Rnd : public RandomSource {
 public:
  // n > 0: the next number; n == 0: the last number again.
  float operator()(float n = 1.0f);
  float next() override { return (*this)(1.0f); }

 private:
  std::uint32_t state_ = 0x2545F491u;
  float last_ = 0.0f;
};

}  // namespace dolvane
