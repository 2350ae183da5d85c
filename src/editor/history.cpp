/*
 * Keeps the recorded states in one line with an index on the current one and a running byte total.
 * Stepping only moves the index; record alone adds or drops states and adjusts the total with
 * them.
 */
#include "editor/history.h"

#include <utility>

namespace dolvane {

namespace {
std::size_t bytesOf(const Picture& p) {
  return static_cast<std::size_t>(p.width()) * static_cast<std::size_t>(p.height()) * sizeof(Colour);
}
}  // namespace

std::size_t History::State::bytes() const { return bytesOf(image) + (view ? bytesOf(*view) : 0); }

void History::record(State state) {
  if (held) return;
  // Tested before anything is dropped, so recording the current state again keeps the states ahead
  // of it.
  if (const State* now = current(); now && *now == state) return;
  if (!states_.empty()) {
    while (states_.size() > current_ + 1) {
      bytes_ -= states_.back().bytes();
      states_.pop_back();
    }
  }
  bytes_ += state.bytes();
  states_.push_back(std::move(state));
  while (states_.size() > 1 && (states_.size() > kMaxStates || bytes_ > kMaxBytes)) {
    bytes_ -= states_.front().bytes();
    states_.pop_front();
  }
  current_ = states_.size() - 1;
}

const History::State* History::stepBack() {
  if (!canStepBack()) return nullptr;
  return &states_[--current_];
}

const History::State* History::stepForward() {
  if (!canStepForward()) return nullptr;
  return &states_[++current_];
}

}  // namespace dolvane
