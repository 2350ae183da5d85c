#include "app/help_texts.h"

#include "app/version.h"
#include "platform/app_title.h"

namespace dolvane {

namespace {

HelpRow text(std::string t, bool indented = false) { return {HelpRow::Text, "", std::move(t), indented}; }
HelpRow heading(std::string t) { return {HelpRow::Heading, "", std::move(t), false}; }
HelpRow lead(std::string l, std::string t) { return {HelpRow::Text, std::move(l), std::move(t), true}; }
}  // namespace

// The texts are the program's own, spelling included.
const std::vector<HelpRow>& helpRows() {
  static const std::vector<HelpRow> rows = {
      text("Use the Dolvane to quickly build base sprites for futher processing in your favorite image editor."),
      text("The Dolvane uses parts that you can alter and design to quickly cobble together front and back "
           "character images that are consistant in form. You select the parts to includes by clicking the "
           "radio-option next to the parts image that you want to use. You can then build your starter sprite by "
           "clicking the build button. The resulting front and back images will be in the Results frame."),
      text("You can edit any part by right clicking on it to put it into the small editor. After your alterations "
           "you can reset the image by clicking the Blue Right-Arrow. Note: the image will overwrite (replace) the "
           "existing image, so be sure that you have the right image selected. This operation can not be undone."),
      heading("Parts:"),
      lead("Use:", "Use the head, face, arms. feet, torso, legs, etc. holders to hold your own parts."),
      lead("Save:", "Save your custom parts by cliking Picture set -> Save Custom Set."),
      lead("Load:", "Load a custom parts set by clicking Picture Set -> Load Custom set."),
      lead("Default:", "The default set is available by clicking Picture Set -> Re-Load Default Set."),
      lead("Order:", "Parenthesized Numbers represent order of application for front and back images."),
      text("You can keep an image active by putting it into the IMGS frame. Do this by clicking on the Blue "
           "Left-Arrow above the small editor. You can keep up to 8 images there. Right-Click deletes image from "
           "frame."),
      text("Once you have an image you want to save, click File -> Save to save it. It will saved as a BMP image."),
      text("You can load images to work with by clicking File -> Open. Make sure it is a 32 x 32 pixel image. "),
      heading("Image Selection in the Editor:"),
      text("Use the Blue and Red selectors to the right and bottom of the editor to select a sub-section of an "
           "image. Movement and rotation operation will apply only to the selected region. Hit the reset button to "
           "quicly reset the selectors to their default positions.",
           true),
      text("You can set both blue selectors at once by holding the SHIFT key and clicking in the editor window "
           "where you want the selection rectangles Upper-Left corner to be. Hold the SHIFT key and Right-Click in "
           "the editor window to set the Lower-Right corner of the selection rectangle.",
           true),
      text("The 4 arrow buttons above the editor (<, ^,v,>) will move the selected region of the image in the "
           "indicated direction.",
           true),
      text("The rotaion button below the editor will rotate the selected region by 90 degrees counter clockwise.",
           true),
      text("For symetric characters use the Blue double arrow to the left of the editor (image mirror) to quickly "
           "create 2-stage animations."),
      text("White is the sole transparent color. It is always treated as transparent in compositions."),
      text("You can select custom colors by holding SHIFT and clicking one of the 16 color boxes."),
  };
  return rows;
}

std::string versionText(int major, int minor, int revision) {
  return "Version " + std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(revision);
}

AboutTexts aboutTexts() {
  AboutTexts t;
  t.caption = std::string("About ") + kAppTitle;
  t.lblVersion = versionText(kVersionMajor, kVersionMinor, kVersionRevision);
  t.lblTitle = kAppTitle;
  t.lblDescription =
      "A Starter tool for 2D Character Creation. Quickly create a multitude of characters. Save them and use your "
      "favorite image editor to polish and detail your creations.";
  t.lblDisclaimer =
      "All sprite creations you make with this application are to be considered as base characterizations for you "
      "to further develop in a third party image editor.";
  return t;
}

}  // namespace dolvane
