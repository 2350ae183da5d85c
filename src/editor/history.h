#pragma once

#include <cstddef>
#include <deque>
#include <optional>

#include "platform/picture.h"

namespace dolvane {

// The states of the working image the user can step back and forward through,
// oldest first. A state keeps the view only where it is not the working image
// enlarged with its grid (as after Undo Last), so most states cost 4 KiB.
class History {
 public:
  static constexpr std::size_t kMaxStates = 100;
  static constexpr std::size_t kMaxBytes = 8 * 1024 * 1024;

  struct State {
    Picture image;
    std::optional<Picture> view;  // nothing: the image rendered
    std::size_t bytes() const;
    bool operator==(const State&) const = default;
  };

  // A state equal to the current one adds nothing. Otherwise the states ahead of
  // the current one go, the new one becomes current, and the oldest go while the
  // history holds more than kMaxStates or kMaxBytes (the current one always stays).
  void record(State state);
  // While held, records add nothing: a command made of several commits gives its
  // end result as one state.
  bool held = false;

  bool canStepBack() const { return current_ > 0; }
  bool canStepForward() const { return current_ + 1 < states_.size(); }
  // The state stepped to, or nothing when there is none that way.
  const State* stepBack();
  const State* stepForward();

  std::size_t size() const { return states_.size(); }
  // The index of the current state; 0 when the history is empty.
  std::size_t position() const { return current_; }
  const State* current() const { return states_.empty() ? nullptr : &states_[current_]; }
  std::size_t bytes() const { return bytes_; }

 private:
  std::deque<State> states_;
  std::size_t current_ = 0;
  std::size_t bytes_ = 0;
};

}  // namespace dolvane
