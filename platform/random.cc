/*
 * Gives draws in [0, 1) in two ways: SeededRandom spreads its seed over four state words and mixes
 * them on each draw, and ScriptedRandom hands back a test's list in order.
 */
#include "platform/random.h"

#include <stdexcept>

namespace platform {
namespace {

uint64_t SplitMix64(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

// k must be 1 to 63; a k of 0 would shift by 64, which is undefined.
uint64_t RotateLeft(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

SeededRandom::SeededRandom(uint64_t seed) {
  for (uint64_t& word : state_) word = SplitMix64(seed);
}

double SeededRandom::Next() {
  const uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
  const uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = RotateLeft(state_[3], 45);
  // The top 53 bits times 2^-53 give a multiple of 2^-53 below 1, which a double holds exactly.
  return static_cast<double>(result >> 11) * 0x1.0p-53;
}

double ScriptedRandom::Next() {
  if (next_ >= draws_.size()) {
    throw std::logic_error("scripted random source ran out of draws");
  }
  return draws_[next_++];
}

}  // namespace platform
