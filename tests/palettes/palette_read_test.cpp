// Reading palette files into the custom boxes. The fixtures follow the published
// descriptions of each format: GIMP's "GIMP Palette" header with optional Name and
// Columns lines, '#' comments and "R G B name" lines; JASC-PAL's header, version
// 0100, count and "R G B" lines; Paint.NET's ';' comments and AARRGGBB lines;
// the hex list's RRGGBB lines.
#include <gtest/gtest.h>

#include <functional>

#include "palettes/palette_files.h"
#include "palettes/palette_formats.h"
#include "palettes/palette_rig.h"
#include "support/fakes.h"

namespace dolvane {
namespace {

constexpr Colour kUntouched = 0x123456;

struct Rig : test::PaletteRig {
  Rig() {
    for (int i = 0; i < 16; ++i) palette.setCustomColour(i, kUntouched);
  }
  std::vector<Colour> custom() const {
    std::vector<Colour> c;
    for (int i = 0; i < 16; ++i) c.push_back(palette.customColour(i));
    return c;
  }
};

// The n-th colour of a fixture: distinct, with every channel different.
Colour nth(int n) { return rgb(10 * n + 1, 255 - 7 * n, (40 + 13 * n) % 256); }

std::string dec(int v) { return std::to_string(v); }
std::string hex2(int v) {
  static const char* d = "0123456789ABCDEF";
  return {d[v >> 4], d[v & 15]};
}

// How each format writes n colours, by hand from its description; `nl` is the line end.
struct Format {
  const char* name;
  const char* extension;
  std::function<std::string(int n, const std::string& nl)> header;
  std::function<std::string(Colour)> line;
};

const Format kFormats[] = {
    {"GIMP", ".gpl",
     [](int, const std::string& nl) { return "GIMP Palette" + nl + "Name: Test" + nl + "Columns: 4" + nl + "#" + nl; },
     [](Colour c) { return dec(redOf(c)) + " " + dec(greenOf(c)) + "\t" + dec(blueOf(c)) + "\tcolour name"; }},
    {"JASC-PAL", ".pal", [](int n, const std::string& nl) { return "JASC-PAL" + nl + "0100" + nl + dec(n) + nl; },
     [](Colour c) { return dec(redOf(c)) + " " + dec(greenOf(c)) + " " + dec(blueOf(c)); }},
    {"Paint.NET", ".txt",
     [](int, const std::string& nl) {
       return "; paint.net Palette File" + nl + "; Lines that start with a semicolon are comments" + nl +
              "; Colors are written as 8-digit hexadecimal numbers: aarrggbb" + nl;
     },
     [](Colour c) { return "FF" + hex2(redOf(c)) + hex2(greenOf(c)) + hex2(blueOf(c)); }},
    {"hex", ".hex", [](int, const std::string&) { return std::string(); },
     [](Colour c) {
       std::string s = hex2(redOf(c)) + hex2(greenOf(c)) + hex2(blueOf(c));
       for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
       return s;
     }},
};

std::string fileOf(const Format& f, int n, const std::string& nl = "\n") {
  std::string text = f.header(n, nl);
  for (int i = 0; i < n; ++i) text += f.line(nth(i)) + nl;
  return text;
}

std::vector<Colour> expectedAfter(int n) {
  std::vector<Colour> c(16, kUntouched);
  for (int i = 0; i < std::min(n, 16); ++i) c[static_cast<std::size_t>(i)] = nth(i);
  return c;
}

TEST(PaletteRead, EveryFormatWithGoodAndBadFiles) {
  struct Case {
    const char* name;
    std::function<std::string(const Format&)> text;
    int colours;               // read into the boxes; -1: refused
    const char* message = "";  // part of the refusal
    // For a format without a header, where the text is then empty.
    const char* messageWithoutHeader = nullptr;
  };
  const Case cases[] = {
      {"three colours", [](const Format& f) { return fileOf(f, 3); }, 3},
      {"sixteen colours", [](const Format& f) { return fileOf(f, 16); }, 16},
      {"twenty colours", [](const Format& f) { return fileOf(f, 20); }, 20},
      {"CR LF line ends", [](const Format& f) { return fileOf(f, 3, "\r\n"); }, 3},
      {"UTF-8 byte-order mark", [](const Format& f) { return "\xEF\xBB\xBF" + fileOf(f, 3); }, 3},
      {"no final line end",
       [](const Format& f) {
         std::string t = fileOf(f, 3);
         t.pop_back();
         return t;
       },
       3},
      {"blank lines between colours",
       [](const Format& f) { return f.header(2, "\n") + f.line(nth(0)) + "\n\n  \n" + f.line(nth(1)) + "\n\n"; }, 2},
      {"no colour", [](const Format& f) { return f.header(0, "\n"); }, -1, "has no colour",
       "not a palette file: it is empty"},
      {"a line that is not a colour",
       [](const Format& f) {
         const std::string h = f.header(3, "\n");
         return h + f.line(nth(0)) + "\n" + f.line(nth(1)) + "\nbrown\n";
       },
       -1, "\"brown\" is not a colour"},
      {"2 MB",
       [](const Format& f) {
         std::string t = f.header(0, "\n");
         while (t.size() < 2 * 1024 * 1024) t += f.line(nth(1)) + "\n";
         return t;
       },
       -1, "larger than 1 MB"},
  };
  for (const Format& f : kFormats)
    for (const Case& c : cases) {
      Rig r;
      const std::string path = std::string("/p/palette") + f.extension;
      const std::string text = c.text(f);
      r.files.files[path] = text;
      const bool read = r.paletteFiles.loadPalette(path);
      const std::string where = std::string(f.name) + ", " + c.name;
      if (c.colours >= 0) {
        EXPECT_TRUE(read) << where;
        EXPECT_EQ(r.custom(), expectedAfter(c.colours)) << where;
        EXPECT_TRUE(r.messages.notices.empty()) << where << ": " << r.messages.notices.front().prompt;
        continue;
      }
      EXPECT_FALSE(read) << where;
      EXPECT_EQ(r.custom(), expectedAfter(0)) << where;
      ASSERT_EQ(r.messages.notices.size(), 1u) << where;
      const std::string& prompt = r.messages.notices[0].prompt;
      EXPECT_NE(prompt.find(path), std::string::npos) << where << ": " << prompt;
      const char* message = c.messageWithoutHeader && f.header(0, "\n").empty() ? c.messageWithoutHeader : c.message;
      EXPECT_NE(prompt.find(message), std::string::npos) << where << ": " << prompt;
      EXPECT_EQ(r.messages.notices[0].title, "Dolvane");
    }
}

TEST(PaletteRead, ABadLineIsNamedByItsNumber) {
  // Per format: a file whose given line is the first one wrong, counted from 1 with the header.
  struct Case {
    const char* name;
    std::string text;
    std::string message;
  } cases[] = {
      {"GIMP channel above 255", "GIMP Palette\nName: x\n255 0 0\n0 256 0\n", "line 4: \"0 256 0\" is not a colour"},
      {"GIMP two channels", "GIMP Palette\n#\n10 20\n", "line 3: \"10 20\" is not a colour"},
      {"GIMP negative channel", "GIMP Palette\n-1 0 0\n", "line 2: \"-1 0 0\" is not a colour"},
      {"JASC name after the channels", "JASC-PAL\r\n0100\r\n2\r\n1 2 3\r\n4 5 6 red\r\n",
       "line 5: \"4 5 6 red\" is not a colour"},
      {"JASC other version", "JASC-PAL\n0200\n1\n1 2 3\n", "line 2: the version is not 0100"},
      {"JASC count is no number", "JASC-PAL\n0100\nmany\n1 2 3\n", "line 3: \"many\" is not a number of colours"},
      {"JASC alpha that is no channel", "JASC-PAL\n0100\n1\n1 2 3 256\n", "line 4: \"1 2 3 256\" is not a colour"},
      {"GIMP RGBA without the alpha", "GIMP Palette\nChannels: RGBA\n#\n1 2 3 255 a\n4 5 6 b\n",
       "line 5: \"4 5 6 b\" is not a colour"},
      // A blank line before the header: the line named is still the wrong one.
      {"GIMP after a blank line", "\nGIMP Palette\n1 2 3\nblue\n", "line 4: \"blue\" is not a colour"},
      {"JASC after a blank line", "\n\nJASC-PAL\n0200\n", "line 4: the version is not 0100"},
      {"Paint.NET six digits", "; paint.net\nFF102030\n102030\n", "line 3: \"102030\" is not a colour"},
      {"hex seven digits", "102030\n1020304\n", "line 2: \"1020304\" is not a colour"},
      {"hex not a digit", "102030\n10203g\n", "line 2: \"10203g\" is not a colour"},
      // A long line is cut short, never inside a character.
      {"hex a long line", "102030\n" + std::string(59, 'z') + "\u00e9" + std::string(900000, 'z') + "\n",
       "line 2: \"" + std::string(59, 'z') + "\u2026\" is not a colour"},
  };
  for (const auto& c : cases) {
    Rig r;
    r.files.files["/p/bad"] = c.text;
    EXPECT_FALSE(r.paletteFiles.loadPalette("/p/bad")) << c.name;
    ASSERT_EQ(r.messages.notices.size(), 1u) << c.name;
    EXPECT_EQ(r.messages.notices[0].prompt, "The palette /p/bad could not be read: " + c.message + ".") << c.name;
    EXPECT_EQ(r.custom(), expectedAfter(0)) << c.name;
  }
}

TEST(PaletteRead, TheContentDecidesTheFormatWhateverTheName) {
  struct Case {
    const char* path;
    std::string text;
    std::vector<Colour> colours;
  } cases[] = {
      {"/p/a.txt", "GIMP Palette\n  0   0 255\tBlue\n", {rgb(0, 0, 255)}},
      {"/p/a.hex", "JASC-PAL\n0100\n1\n255 128 0\n", {rgb(255, 128, 0)}},
      {"/p/a.gpl", "80FF8000\n", {rgb(255, 128, 0)}},
      {"/p/a.pal", "ff8000\n00ff00\n", {rgb(255, 128, 0), rgb(0, 255, 0)}},
      {"/p/noextension", "; comment first\n00000000\n", {kBlack}},
      {"/p/upper.HEX", "#FF8000\n", {rgb(255, 128, 0)}},
  };
  for (const auto& c : cases) {
    const PaletteRead read = readPalette(c.text, paletteFormatOfName(c.path));
    EXPECT_TRUE(read.ok()) << c.path << ": " << read.problem;
    EXPECT_EQ(read.colours, c.colours) << c.path;
  }
  // Content that names no format: the extension says which format's rules refuse it.
  EXPECT_EQ(readPalette("red\n", PaletteFormat::hex).problem, "\"red\" is not a colour");
  EXPECT_EQ(readPalette("red\n", PaletteFormat::gimp).problem, "the first line is not \"GIMP Palette\"");
  EXPECT_EQ(readPalette("red\n").problem, "this is not a palette file (GIMP, JASC-PAL, Paint.NET or hex)");
}

TEST(PaletteRead, WhatOtherProgramsWriteIsRead) {
  // Lines as pixel-art programs write them: alpha channels, their own header
  // fields, a count that disagrees with the lines, a header after a blank line.
  struct Case {
    const char* name;
    std::string text;
    std::vector<Colour> colours;
  } cases[] = {
      {"GIMP with RGBA channels",
       "GIMP Palette\nChannels: RGBA\n#\n  0   0   0   0 Transparent\n254  91  89 255 Red\n247 165  71 255\tOrange\n",
       {rgb(0, 0, 0), rgb(254, 91, 89), rgb(247, 165, 71)}},
      {"GIMP with header fields of its own",
       "GIMP Palette\nName: x\nColumns: 4\nAuthor: someone\n#\n1 2 3 Red: dark\n",
       {rgb(1, 2, 3)}},
      {"GIMP colour named by a number", "GIMP Palette\n1 2 3 4\n", {rgb(1, 2, 3)}},
      {"JASC with alpha", "JASC-PAL\r\n0100\r\n2\r\n1 2 3 255\r\n4 5 6 0\r\n", {rgb(1, 2, 3), rgb(4, 5, 6)}},
      {"JASC count above the lines", "JASC-PAL\n0100\n256\n1 2 3\n4 5 6\n", {rgb(1, 2, 3), rgb(4, 5, 6)}},
      {"JASC count below the lines", "JASC-PAL\n0100\n1\n1 2 3\n4 5 6\n", {rgb(1, 2, 3), rgb(4, 5, 6)}},
      {"GIMP after blank lines", "\n  \nGIMP Palette\n7 8 9\n", {rgb(7, 8, 9)}},
  };
  for (const auto& c : cases) {
    const PaletteRead read = readPalette(c.text);
    EXPECT_TRUE(read.ok()) << c.name << ": line " << read.line << ": " << read.problem;
    EXPECT_EQ(read.colours, c.colours) << c.name;
  }
}

TEST(PaletteRead, AnEmptyOrBinaryFileIsSaidToBeNoPalette) {
  struct Case {
    const char* name;
    std::string text;
    const char* path;
    const char* message;
  } cases[] = {
      {"empty", "", "/p/a.gpl", "not a palette file: it is empty"},
      {"blank lines only", "\n \r\n\t\n", "/p/a.pal", "not a palette file: it is empty"},
      {"a picture", std::string("BM\x36\0\0\0\0\0\x28", 9), "/p/a.hex", "not a palette file: it is binary"},
      {"NUL inside a GIMP file", std::string("GIMP Palette\n1 2 3\0\n", 20), "/p/a.gpl",
       "not a palette file: it is binary"},
  };
  for (const auto& c : cases) {
    Rig r;
    r.files.files[c.path] = c.text;
    EXPECT_FALSE(r.paletteFiles.loadPalette(c.path)) << c.name;
    ASSERT_EQ(r.messages.notices.size(), 1u) << c.name;
    EXPECT_EQ(r.messages.notices[0].prompt,
              std::string("The palette ") + c.path + " could not be read: " + c.message + ".")
        << c.name;
    EXPECT_EQ(r.custom(), expectedAfter(0)) << c.name;
  }
}

TEST(PaletteRead, EveryLoadSaysWhatItDidWithoutWaiting) {
  const struct {
    int colours;
    const char* notice;
  } cases[] = {
      {1, "1 colour loaded into box 1; boxes 2\u201316 kept"},
      {8, "8 colours loaded into boxes 1\u20138; boxes 9\u201316 kept"},
      {15, "15 colours loaded into boxes 1\u201315; box 16 kept"},
      {16, "16 colours loaded"},
      {27, "16 of 27 colours loaded"},
  };
  for (const auto& c : cases) {
    Rig r;
    r.files.files["/p/some.hex"] = fileOf(kFormats[3], c.colours);
    ASSERT_TRUE(r.paletteFiles.loadPalette("/p/some.hex")) << c.colours;
    EXPECT_EQ(r.messages.notes, std::vector<std::string>{c.notice}) << c.colours;
    EXPECT_TRUE(r.messages.notices.empty()) << c.colours;
  }
  Rig r;
  r.files.files["/p/bad.hex"] = "red\n";
  EXPECT_FALSE(r.paletteFiles.loadPalette("/p/bad.hex"));
  EXPECT_TRUE(r.messages.notes.empty());  // a refusal is a message of its own
  ASSERT_TRUE(r.paletteFiles.savePalette("/p/mine.gpl"));
  EXPECT_EQ(r.messages.notes, std::vector<std::string>{"16 colours saved to /p/mine.gpl"});
}

TEST(PaletteRead, AFileThatCannotBeReadSaysWhyAndTheDialogChoosesIt) {
  Rig r;
  r.dialog.answers = {"/p/missing.gpl", std::nullopt};
  r.paletteFiles.mnuLoadPalette_Click();
  ASSERT_EQ(r.messages.notices.size(), 1u);
  EXPECT_EQ(r.messages.notices[0].prompt, "The palette /p/missing.gpl could not be read: No such file or directory.");
  EXPECT_EQ(r.files.askedFor, (std::vector<std::size_t>{1024 * 1024}));
  r.paletteFiles.mnuLoadPalette_Click();  // cancelled
  EXPECT_EQ(r.files.askedFor.size(), 1u);
  EXPECT_EQ(r.custom(), expectedAfter(0));
}

}  // namespace
}  // namespace dolvane
