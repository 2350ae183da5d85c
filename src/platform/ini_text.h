#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dolvane {

// The text of a settings file in the INI layout Qt's settings write: "[Section]"
// lines and "key=value" lines, values quoted and escaped as Qt does, so files from
// earlier versions read the same. Values are only ever text: one stored as a
// serialised object ("@Variant(...)") reads as absent instead of being decoded,
// and an unquoted comma is part of the text, not a list separator. Keys and
// sections nothing asks about are written back as they were read.
class IniText {
 public:
  static IniText parse(std::string_view text);
  std::string text() const;

  std::optional<std::string> value(std::string_view section, std::string_view key) const;
  void setValue(std::string_view section, std::string_view key, std::string_view value);
  // Every key of `other` over this text's.
  void merge(const IniText& other);
  // The keys of `other` this text lacks; a key it has stays, readable or not.
  void fillIn(const IniText& other);
  bool empty() const;

  static std::string escaped(std::string_view value);
  // Nothing for a serialised object.
  static std::optional<std::string> unescaped(std::string_view raw);

 private:
  struct Entry {
    std::string key, raw;
  };
  struct Section {
    std::string name;
    std::vector<Entry> entries;
  };
  Section& section(std::string_view name);
  const Section* findSection(std::string_view name) const;
  bool has(std::string_view section, std::string_view key) const;
  void setRaw(std::string_view section, std::string_view key, std::string raw);

  std::vector<Section> sections_;
};

}  // namespace dolvane
