// The strip and sheet files a known sequence of commands writes, compared with the
// golden files under tests/golden/strip_and_sheet/ and read back by ImageMagick.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "support/golden.h"
#include "ui/image_magick.h"
#include "ui/real_files_rig.h"

namespace dolvane {
namespace {

struct GoldenFiles : testing::Test, test::RealFilesRig {
  QTemporaryDir dir;
  std::string path(const char* name) const { return dir.filePath(QString::fromUtf8(name)).toStdString(); }

  // The file is the golden one byte for byte, and ImageMagick reads the picture the
  // model holds from it.
  void expectGolden(const std::string& written, const std::string& golden, const Picture& want) {
    QFile file(QString::fromStdString(written));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << written;
    const QByteArray bytes = file.readAll();
    const std::string got(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (test::updatingGolden()) {
      ASSERT_TRUE(test::writeGolden(golden, got));
    }
    const auto expected = test::readGolden(golden);
    ASSERT_TRUE(expected) << "cannot read " << test::goldenPath(golden);
    EXPECT_TRUE(got == *expected) << written << " differs from " << test::goldenPath(golden);
    if (!test::haveImageMagick()) {
      std::cout << "ImageMagick not found; " << written << " was compared by its bytes only\n";
      return;
    }
    const auto read = test::readWithImageMagick(QString::fromStdString(written), want.width(), want.height());
    ASSERT_TRUE(read) << "ImageMagick cannot read " << written;
    EXPECT_EQ(*read, want) << written;
  }
};

TEST_F(GoldenFiles, ABuildALineAndTwoStripsOnTheSheet) {
  // The default variants built, the three results into the strip, a diagonal drawn
  // with the line tool and sent after them.
  m.builder.Command8_Click();
  m.strip.Command15_Click();
  m.tools.Image1_Click(LineTool);
  m.tools.Picture1_MouseDown(1, 0, 5, 5);
  m.tools.Picture1_MouseUp(1, 0, 315, 315);
  m.strip.Picture16_Click();
  h.fileDialog.answers.push_back(path("strip"));
  m.mnuFileSaveStrip_Click();
  // The strip twice on the sheet, side by side.
  m.sheet.Command12_Click();
  m.sheet.Command12_Click();
  h.sheetFileDialog.answers.push_back(path("sheet"));
  m.sheet.Command2_Click();
  ASSERT_EQ(lastNotice(), "");

  expectGolden(path("strip.bmp"), "strip_and_sheet/strip.bmp", m.strip.stripImage.image());
  expectGolden(path("sheet.bmp"), "strip_and_sheet/sheet.bmp", m.sheet.sheetImage.image());
}

}  // namespace
}  // namespace dolvane
