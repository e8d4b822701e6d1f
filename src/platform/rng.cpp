#include "platform/rng.h"

#include <random>

namespace mopli {

Rng Rng::unseeded() {
  std::random_device rd;
  return Rng((static_cast<uint64_t>(rd()) << 32) | rd());
}

}  // namespace mopli
