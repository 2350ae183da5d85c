#include "export/atlas.h"

#include <nlohmann/json.hpp>

#include "app/version.h"
#include "platform/app_title.h"

namespace dolvane {

namespace {

// A string as JSON writes it, escapes and all.
std::string quoted(const std::string& s) { return nlohmann::json(s).dump(); }

// Writes JSON as nlohmann's dump with a two-space indent would, in one pass: an
// object or array opened, its members in turn, closed, the commas and the
// indentation kept track of here.
class JsonText {
 public:
  explicit JsonText(std::string& out) : out_(out) {}

  void open(char bracket) { start(nullptr, bracket); }
  void open(const std::string& key, char bracket) { start(&key, bracket); }
  void close(char bracket) {
    const bool empty = first_.back();
    first_.pop_back();
    if (!empty) newLine();
    out_ += bracket;
  }
  void value(const std::string& key, const std::string& json) {
    member(&key);
    out_ += json;
  }
  void value(const std::string& json) {
    member(nullptr);
    out_ += json;
  }
  void finish() { out_ += '\n'; }

 private:
  void start(const std::string* key, char bracket) {
    member(key);
    out_ += bracket;
    first_.push_back(true);
  }
  void member(const std::string* key) {
    if (!first_.empty()) {
      if (!first_.back()) out_ += ',';
      first_.back() = false;
      newLine();
    }
    if (key) (out_ += *key) += ": ";
  }
  void newLine() {
    out_ += '\n';
    out_.append(2 * first_.size(), ' ');
  }

  std::string& out_;
  std::vector<bool> first_;
};

std::string number(int n) { return std::to_string(n); }
std::string key(const char* k) { return std::string("\"") + k + "\""; }

void sizeOf(JsonText& j, const std::string& name, int w, int h) {
  j.open(name, '{');
  j.value(key("w"), number(w));
  j.value(key("h"), number(h));
  j.close('}');
}

void rectOf(JsonText& j, const std::string& name, const Rect& r) {
  j.open(name, '{');
  j.value(key("x"), number(r.x));
  j.value(key("y"), number(r.y));
  j.value(key("w"), number(r.w));
  j.value(key("h"), number(r.h));
  j.close('}');
}

void frameOf(JsonText& j, const AtlasFrame& f) {
  const std::string name = "\"" + number(f.name) + "\"";
  j.open(name, '{');
  rectOf(j, key("frame"), f.rect);
  j.value(key("rotated"), "false");
  j.value(key("trimmed"), "false");
  rectOf(j, key("spriteSourceSize"), {0, 0, f.rect.w, f.rect.h});
  sizeOf(j, key("sourceSize"), f.rect.w, f.rect.h);
  // Engines that play tags as animations want a time per frame, in milliseconds.
  j.value(key("duration"), number(f.durationMs));
  j.close('}');
}

void animationsOf(JsonText& j, const std::vector<AtlasTag>& tags, const std::string& base) {
  j.open(key("animations"), '{');
  for (const AtlasTag& t : tags) {
    const std::string name = quoted(base + "_" + t.name);
    j.open(name, '[');
    for (int n = t.from; n <= t.to; ++n) j.value("\"" + number(n) + "\"");
    j.close(']');
  }
  j.close('}');
}

void frameTagsOf(JsonText& j, const std::vector<AtlasTag>& tags, const std::string& base) {
  j.open(key("frameTags"), '[');
  for (const AtlasTag& t : tags) {
    j.open('{');
    j.value(key("name"), quoted(base + "_" + t.name));
    j.value(key("from"), number(t.from));
    j.value(key("to"), number(t.to));
    j.value(key("direction"), "\"forward\"");
    j.close('}');
  }
  j.close(']');
}

void metaOf(JsonText& j, const AtlasContent& a, const std::string& base, const std::string& image) {
  j.open(key("meta"), '{');
  j.value(key("app"), quoted(kAppTitle));
  j.value(key("version"), quoted(kVersionText));
  j.value(key("image"), quoted(image));
  j.value(key("format"), "\"RGBA8888\"");
  sizeOf(j, key("size"), a.width, a.height);
  j.value(key("scale"), "\"1\"");
  frameTagsOf(j, a.tags, base);
  j.open(key("dolvane"), '{');
  j.value(key("version"), quoted(kVersionText));
  j.value(key("source"), quoted(a.source));
  j.value(key("exportScale"), number(a.exportScale));
  j.close('}');
  if (!a.related.empty()) {
    j.open(key("related_multi_packs"), '[');
    for (const std::string& r : a.related) j.value(quoted(r));
    j.close(']');
  }
  j.close('}');
}

}  // namespace

AtlasContent atlasContentOf(const ExportLayout& layout) {
  AtlasContent a;
  a.frames.reserve(layout.frameCells.size());
  for (std::size_t n = 0; n < layout.frameCells.size(); ++n)
    a.frames.push_back(
        {static_cast<int>(n), layout.grid.cell(layout.frameCells[n]), layout.durationOf(static_cast<int>(n))});
  a.tags = layout.tags;
  a.width = layout.grid.width();
  a.height = layout.grid.height();
  a.exportScale = layout.grid.scale;
  a.source = layout.source;
  return a;
}

std::string atlasJson(const AtlasContent& atlas, const std::string& base, const std::string& image) {
  std::string out;
  // About 330 bytes a frame.
  out.reserve(400 * atlas.frames.size() + 1024);
  JsonText j(out);
  j.open('{');
  j.open(key("frames"), '{');
  for (const AtlasFrame& f : atlas.frames) frameOf(j, f);
  j.close('}');
  animationsOf(j, atlas.tags, base);
  metaOf(j, atlas, base, image);
  j.close('}');
  j.finish();
  return out;
}

std::string atlasJson(const ExportLayout& layout, const std::string& base, const std::string& image) {
  return atlasJson(atlasContentOf(layout), base, image);
}

void MultiAtlas::addPage(const AtlasContent& page, const std::string& image) {
  std::string text = any_ ? ",\n" : "{\n  \"textures\": [\n";
  any_ = true;
  text += "    {\n      \"image\": " + quoted(image) +
          ",\n      \"format\": \"RGBA8888\",\n      \"size\": {\"w\": " + number(page.width) +
          ", \"h\": " + number(page.height) + "},\n      \"scale\": 1,\n      \"frames\": [";
  bool first = true;
  for (const AtlasFrame& f : page.frames) {
    const std::string w = number(f.rect.w), h = number(f.rect.h);
    text += first ? "\n" : ",\n";
    first = false;
    text += "        {\"filename\": \"" + number(f.name) + "\", \"frame\": {\"x\": " + number(f.rect.x) +
            ", \"y\": " + number(f.rect.y) + ", \"w\": " + w + ", \"h\": " + h +
            "}, \"rotated\": false, \"trimmed\": false, \"spriteSourceSize\": {\"x\": 0, \"y\": 0, \"w\": " + w +
            ", \"h\": " + h + "}, \"sourceSize\": {\"w\": " + w + ", \"h\": " + h + "}}";
  }
  text += first ? "]\n    }" : "\n      ]\n    }";
  out_(text);
}

void MultiAtlas::finish() {
  std::string text = any_ ? "" : "{\n  \"textures\": [";
  text += "\n  ],\n  \"meta\": {\"app\": " + quoted(kAppTitle) + ", \"version\": " + quoted(kVersionText) + "}\n}\n";
  out_(text);
  any_ = false;
}

}  // namespace dolvane
