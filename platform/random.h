// The programs' one random source: draws in [0, 1).
#ifndef PLATFORM_RANDOM_H_
#define PLATFORM_RANDOM_H_

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

class Random {
 public:
  virtual ~Random() = default;
  // Returns a draw in [0, 1).
  virtual double Next() = 0;
};

// A seeded generator (xoshiro256**) with the same sequence on every machine.
class SeededRandom : public Random {
 public:
  explicit SeededRandom(uint64_t seed);
  double Next() override;

 private:
  uint64_t state_[4];
};

// Draws given by a test, in order; running out throws std::logic_error.
class ScriptedRandom : public Random {
 public:
  explicit ScriptedRandom(std::vector<double> draws)
      : draws_(std::move(draws)) {}
  double Next() override;
  size_t remaining() const { return draws_.size() - next_; }

 private:
  std::vector<double> draws_;
  size_t next_ = 0;
};

}  // namespace platform

#endif  // PLATFORM_RANDOM_H_
