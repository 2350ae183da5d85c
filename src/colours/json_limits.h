#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/shown_text.h"

namespace dolvane {

// Our JSON files (character files, the part colours in the settings) nest three
// levels; this leaves room for what later versions add. A deeper value in a file
// would make every recursive walk of it (printing, copying) overflow the stack.
inline constexpr int kMaxJsonDepth = 64;

template <class Json>
struct ShallowJson {
  Json value;  // discarded when the text is no JSON
  bool tooDeep = false;
};

// Parses without building anything nested deeper than kMaxJsonDepth: such a value
// is dropped as it is read and `tooDeep` says so. The parser itself keeps its
// nesting on the heap, so no text can exhaust the stack here.
template <class Json>
ShallowJson<Json> parseShallow(std::string_view text) {
  ShallowJson<Json> out;
  const auto keep = [&out](int depth, typename Json::parse_event_t event, Json&) {
    const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
    if (opens && depth >= kMaxJsonDepth) out.tooDeep = true;
    return !(opens && depth >= kMaxJsonDepth);
  };
  out.value = Json::parse(text, keep, false);
  return out;
}

// How a message shows a value from a file: its JSON text, cut short.
template <class Json>
std::string shownValue(const Json& value) {
  return shownText(value.dump());
}

}  // namespace dolvane
