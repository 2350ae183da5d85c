#include "platform/ini_text.h"

#include <algorithm>
#include <cstdint>

namespace dolvane {

namespace {

std::string_view trimmed(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void appendUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

char simpleEscape(char c) {
  switch (c) {
    case 'a':
      return '\a';
    case 'b':
      return '\b';
    case 'f':
      return '\f';
    case 'n':
      return '\n';
    case 'r':
      return '\r';
    case 't':
      return '\t';
    case 'v':
      return '\v';
    default:
      return c;
  }
}

// One escape after a backslash at raw[i]; returns the index after it.
std::size_t unescapeOne(std::string_view raw, std::size_t i, std::string& out) {
  if (i >= raw.size()) return i;
  const char c = raw[i++];
  if (c == 'x') {
    std::uint32_t cp = 0;
    for (int n = 0; n < 4 && i < raw.size() && hexValue(raw[i]) >= 0; ++n, ++i)
      cp = cp * 16 + static_cast<std::uint32_t>(hexValue(raw[i]));
    appendUtf8(out, cp);
  } else if (c >= '0' && c <= '7') {
    std::uint32_t cp = static_cast<std::uint32_t>(c - '0');
    for (int n = 0; n < 2 && i < raw.size() && raw[i] >= '0' && raw[i] <= '7'; ++n, ++i)
      cp = cp * 8 + static_cast<std::uint32_t>(raw[i] - '0');
    appendUtf8(out, cp);
  } else {
    out += simpleEscape(c);
  }
  return i;
}

}  // namespace

std::optional<std::string> IniText::unescaped(std::string_view raw) {
  raw = trimmed(raw);
  std::string out;
  for (std::size_t i = 0; i < raw.size();) {
    const char c = raw[i++];
    if (c == '"') continue;  // quotes only keep spaces and separators as text
    if (c == '\\')
      i = unescapeOne(raw, i, out);
    else
      out += c;
  }
  if (out.empty() || out.front() != '@') return out;
  if (out.size() > 1 && out[1] == '@') return out.substr(1);
  return std::nullopt;
}

std::string IniText::escaped(std::string_view value) {
  std::string out = value.empty() || value.front() != '@' ? "" : "@";
  bool quote = !value.empty() && (value.front() == ' ' || value.back() == ' ');
  bool escapeDigit = false;  // a hex digit after \xHH would join the escape
  static constexpr char kHex[] = "0123456789abcdef";
  for (const char ch : value) {
    const auto u = static_cast<unsigned char>(ch);
    if (ch == ';' || ch == ',' || ch == '=') quote = true;
    if (escapeDigit && hexValue(ch) >= 0) {
      out += "\\x";
      out += kHex[u >> 4];
      out += kHex[u & 15];
      continue;
    }
    escapeDigit = false;
    switch (ch) {
      case '\a':
        out += "\\a";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\v':
        out += "\\v";
        break;
      case '"':
      case '\\':
        out += '\\';
        out += ch;
        break;
      default:
        if (u < 0x20 || u == 0x7F) {
          out += "\\x";
          out += kHex[u >> 4];
          out += kHex[u & 15];
          escapeDigit = true;
        } else {
          out += ch;
        }
    }
  }
  return quote ? '"' + out + '"' : out;
}

IniText IniText::parse(std::string_view text) {
  IniText ini;
  std::string current = "General";
  if (text.substr(0, 3) == "\xef\xbb\xbf") text.remove_prefix(3);  // a byte-order mark from an editor
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = trimmed(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    if (line.front() == '[') {
      const std::size_t close = line.find(']');
      current = std::string(line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
      ini.section(current);
      continue;
    }
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    const std::string_view key = trimmed(line.substr(0, eq));
    if (!key.empty()) ini.setRaw(current, key, std::string(trimmed(line.substr(eq + 1))));
  }
  return ini;
}

std::string IniText::text() const {
  std::string out;
  for (const Section& s : sections_) {
    if (s.entries.empty()) continue;
    if (!out.empty()) out += '\n';
    out += '[' + s.name + "]\n";
    for (const Entry& e : s.entries) out += e.key + '=' + e.raw + '\n';
  }
  return out;
}

std::optional<std::string> IniText::value(std::string_view section, std::string_view key) const {
  const Section* s = findSection(section);
  if (!s) return std::nullopt;
  for (const Entry& e : s->entries)
    if (e.key == key) return unescaped(e.raw);
  return std::nullopt;
}

void IniText::setValue(std::string_view section, std::string_view key, std::string_view value) {
  setRaw(section, key, escaped(value));
}

void IniText::merge(const IniText& other) {
  for (const Section& s : other.sections_)
    for (const Entry& e : s.entries) setRaw(s.name, e.key, e.raw);
}

void IniText::fillIn(const IniText& other) {
  for (const Section& s : other.sections_)
    for (const Entry& e : s.entries)
      if (!has(s.name, e.key)) setRaw(s.name, e.key, e.raw);
}

bool IniText::has(std::string_view section, std::string_view key) const {
  const Section* s = findSection(section);
  return s && std::any_of(s->entries.begin(), s->entries.end(), [&](const Entry& e) { return e.key == key; });
}

bool IniText::empty() const {
  return std::all_of(sections_.begin(), sections_.end(), [](const Section& s) { return s.entries.empty(); });
}

void IniText::setRaw(std::string_view section, std::string_view key, std::string raw) {
  auto& entries = this->section(section).entries;
  const auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.key == key; });
  if (it != entries.end())
    it->raw = std::move(raw);
  else
    entries.push_back({std::string(key), std::move(raw)});
}

IniText::Section& IniText::section(std::string_view name) {
  for (Section& s : sections_)
    if (s.name == name) return s;
  sections_.push_back({std::string(name), {}});
  return sections_.back();
}

const IniText::Section* IniText::findSection(std::string_view name) const {
  for (const Section& s : sections_)
    if (s.name == name) return &s;
  return nullptr;
}

}  // namespace dolvane
