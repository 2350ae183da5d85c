// Any text in the stored settings: the folder and the sixteen colours.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "app/settings.h"

namespace {

class TextSettings : public dolvane::SettingsStore {
 public:
  std::map<std::string, std::string> values;
  std::string get(const std::string&, const std::string&, const std::string& key,
                  const std::string& fallback) override {
    auto it = values.find(key);
    return it == values.end() ? fallback : it->second;
  }
  void save(const std::string&, const std::string&, const std::string& key, const std::string& value) override {
    values[key] = value;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The input is split at NUL bytes: the folder first, then color0 ... color15.
  TextSettings store;
  std::string text(reinterpret_cast<const char*>(data), size);
  std::size_t start = 0;
  for (int field = 0; field <= 16 && start <= text.size(); ++field) {
    const std::size_t end = std::min(text.find('\0', start), text.size());
    const std::string value = text.substr(start, end - start);
    store.values[field == 0 ? "customSetPath" : "color" + std::to_string(field - 1)] = value;
    start = end + 1;
  }
  dolvane::Palette palette;
  std::string folder;
  dolvane::readSettings(store, "/opt/dolvane", folder, palette);
  if (folder.empty() || folder.back() != '/') __builtin_trap();
  for (int i = 0; i < 16; ++i) {
    const dolvane::Colour c = palette.customColour(i);
    if (c < 0 || c > dolvane::kWhite) __builtin_trap();
  }
  dolvane::writeSettings(store, folder, palette);
  if (store.values["customSetPath"] != folder) __builtin_trap();
  return 0;
}
