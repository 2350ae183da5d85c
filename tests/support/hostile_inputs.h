#pragma once

// Text files made to cost a reader time: a JSON object with as many keys as fit.
#include <string>

namespace dolvane::test {

// `object` (JSON text starting with "{") with keys "k0", "k1", ... put first, as
// many as keep the text within `bytes`.
inline std::string withManyKeys(const std::string& object, std::size_t bytes) {
  std::string keys;
  const std::size_t room = bytes - object.size();
  for (std::size_t i = 0;; ++i) {
    const std::string key = "\"k" + std::to_string(i) + "\":0,";
    if (keys.size() + key.size() > room) break;
    keys += key;
  }
  if (object == "{}" && !keys.empty()) keys.pop_back();
  return "{" + keys + object.substr(1);
}

}  // namespace dolvane::test
