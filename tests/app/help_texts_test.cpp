#include "app/help_texts.h"

#include <gtest/gtest.h>

#include "app/version.h"

namespace dolvane {
namespace {

TEST(HelpTexts, EveryTextInItsOrderWithItsLeadAndIndent) {
  struct Row {
    const char* lead;
    const char* text;
    bool indented;
    bool heading;
  };
  const Row want[] = {
      {"", "Use the Dolvane to quickly build base sprites for futher processing in your favorite image editor.", false,
       false},
      {"",
       "The Dolvane uses parts that you can alter and design to quickly cobble together front and back character "
       "images that are consistant in form. You select the parts to includes by clicking the radio-option next to the "
       "parts image that you want to use. You can then build your starter sprite by clicking the build button. The "
       "resulting front and back images will be in the Results frame.",
       false, false},
      {"",
       "You can edit any part by right clicking on it to put it into the small editor. After your alterations you can "
       "reset the image by clicking the Blue Right-Arrow. Note: the image will overwrite (replace) the existing "
       "image, so be sure that you have the right image selected. This operation can not be undone.",
       false, false},
      {"", "Parts:", false, true},
      {"Use:", "Use the head, face, arms. feet, torso, legs, etc. holders to hold your own parts.", true, false},
      {"Save:", "Save your custom parts by cliking Picture set -> Save Custom Set.", true, false},
      {"Load:", "Load a custom parts set by clicking Picture Set -> Load Custom set.", true, false},
      {"Default:", "The default set is available by clicking Picture Set -> Re-Load Default Set.", true, false},
      {"Order:", "Parenthesized Numbers represent order of application for front and back images.", true, false},
      {"",
       "You can keep an image active by putting it into the IMGS frame. Do this by clicking on the Blue Left-Arrow "
       "above the small editor. You can keep up to 8 images there. Right-Click deletes image from frame.",
       false, false},
      {"", "Once you have an image you want to save, click File -> Save to save it. It will saved as a BMP image.",
       false, false},
      {"", "You can load images to work with by clicking File -> Open. Make sure it is a 32 x 32 pixel image. ", false,
       false},
      {"", "Image Selection in the Editor:", false, true},
      {"",
       "Use the Blue and Red selectors to the right and bottom of the editor to select a sub-section of an image. "
       "Movement and rotation operation will apply only to the selected region. Hit the reset button to quicly reset "
       "the selectors to their default positions.",
       true, false},
      {"",
       "You can set both blue selectors at once by holding the SHIFT key and clicking in the editor window where you "
       "want the selection rectangles Upper-Left corner to be. Hold the SHIFT key and Right-Click in the editor window "
       "to set the Lower-Right corner of the selection rectangle.",
       true, false},
      {"",
       "The 4 arrow buttons above the editor (<, ^,v,>) will move the selected region of the image in the indicated "
       "direction.",
       true, false},
      {"", "The rotaion button below the editor will rotate the selected region by 90 degrees counter clockwise.", true,
       false},
      {"",
       "For symetric characters use the Blue double arrow to the left of the editor (image mirror) to quickly create "
       "2-stage animations.",
       false, false},
      {"", "White is the sole transparent color. It is always treated as transparent in compositions.", false, false},
      {"", "You can select custom colors by holding SHIFT and clicking one of the 16 color boxes.", false, false},
  };
  const auto& rows = helpRows();
  ASSERT_EQ(rows.size(), std::size(want));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].lead, want[i].lead) << i + 1;
    EXPECT_EQ(rows[i].text, want[i].text) << i + 1;
    EXPECT_EQ(rows[i].indented, want[i].indented) << i + 1;
    EXPECT_EQ(rows[i].kind == HelpRow::Heading, want[i].heading) << i + 1;
  }
  EXPECT_STREQ(kHelpCaption, "Tiny Help");
}

TEST(AboutTexts, FilledAtLoadWithTheProgramsVersion) {
  const AboutTexts t = aboutTexts();
  EXPECT_EQ(t.caption, "About Dolvane");
  EXPECT_EQ(t.lblTitle, "Dolvane");
  EXPECT_EQ(t.lblVersion, "Version " + std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." +
                              std::to_string(kVersionRevision));
  EXPECT_EQ(versionText(1, 0, 15), "Version 1.0.15");
  EXPECT_EQ(t.lblDescription,
            "A Starter tool for 2D Character Creation. Quickly create a multitude of characters. Save them and use "
            "your favorite image editor to polish and detail your creations.");
  EXPECT_EQ(t.lblDisclaimer,
            "All sprite creations you make with this application are to be considered as base characterizations for "
            "you to further develop in a third party image editor.");
}

}  // namespace
}  // namespace dolvane
