#pragma once

#include <string>
#include <vector>

namespace dolvane {

// One line of the help page, top to bottom. A lead ("Use:") sits at the left
// margin with its text beside it; indented texts start further right.
struct HelpRow {
  enum Kind { Text, Heading };
  Kind kind = Text;
  std::string lead;
  std::string text;
  bool indented = false;
};

inline constexpr const char* kHelpCaption = "Tiny Help";

// frmHelp's labels in their order.
const std::vector<HelpRow>& helpRows();

// frmAbout's caption and labels, as its load fills them.
struct AboutTexts {
  std::string caption;
  std::string lblTitle;
  std::string lblVersion;
  std::string lblDescription;
  std::string lblDisclaimer;
};

AboutTexts aboutTexts();
// "Version " and the three numbers of the program's version.
std::string versionText(int major, int minor, int revision);

}  // namespace dolvane
