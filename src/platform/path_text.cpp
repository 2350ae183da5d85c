#include "platform/path_text.h"

#include <cstdio>

namespace dolvane {

namespace {

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

unsigned char byteAt(const std::string& s, std::size_t i) { return static_cast<unsigned char>(s[i]); }

// The length of the well-formed UTF-8 sequence at i, or 0 when there is none: no
// overlong forms, no surrogates, nothing past U+10FFFF.
std::size_t sequenceAt(const std::string& s, std::size_t i) {
  const unsigned char lead = byteAt(s, i);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (i + length > s.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    const unsigned char c = byteAt(s, i + k);
    if (c < (k == 1 ? low : 0x80) || c > (k == 1 ? high : 0xBF)) return 0;
  }
  return length;
}

std::string hex(const char* format, unsigned value) {
  char text[8];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// A C0 control or DEL as its escape; empty for any other byte.
std::string controlEscape(unsigned char c) {
  if (c == '\n') return "\\n";
  if (c == '\t') return "\\t";
  if (c == '\r') return "\\r";
  if (c < 0x20 || c == 0x7F) return hex("\\x%02X", c);
  return {};
}

// A C1 control (U+0080 to U+009F), which some terminals take as a line break.
bool isC1Control(const std::string& s, std::size_t i, std::size_t length) {
  return length == 2 && byteAt(s, i) == 0xC2 && byteAt(s, i + 1) <= 0x9F;
}

std::string escaped(const std::string& text, char quote, bool escapeBytes) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = sequenceAt(text, i);
    const auto c = byteAt(text, i);
    if (length == 0 && escapeBytes) {
      out += hex("\\x%02X", c);
      ++i;
      continue;
    }
    const std::size_t taken = length == 0 ? 1 : length;
    if (const std::string e = controlEscape(c); !e.empty()) {
      out += e;
    } else if (isC1Control(text, i, taken)) {
      out += hex("\\u%04X", byteAt(text, i + 1));
    } else if (escapeBytes && (c == '\\' || (quote != 0 && c == static_cast<unsigned char>(quote)))) {
      out += '\\';
      out += static_cast<char>(c);
    } else {
      out.append(text, i, taken);
    }
    i += taken;
  }
  return out;
}

}  // namespace

bool hasEnding(const std::string& name, const std::string& ending) {
  if (name.size() < ending.size()) return false;
  const std::size_t start = name.size() - ending.size();
  for (std::size_t i = 0; i < ending.size(); ++i)
    if (lowerAscii(name[start + i]) != lowerAscii(ending[i])) return false;
  return true;
}

std::string withoutEnding(const std::string& name, const std::string& ending) {
  return hasEnding(name, ending) ? name.substr(0, name.size() - ending.size()) : name;
}

bool isUtf8(const std::string& bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t length = sequenceAt(bytes, i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

std::string quotedName(const std::string& name, char quote) {
  return std::string(1, quote) + escaped(name, quote, true) + quote;
}

std::string oneLine(const std::string& text) { return escaped(text, 0, false); }

}  // namespace dolvane
