// The program's icons, read by its own XPM reader, are the pictures Qt's reader
// makes; and its built-in parts are those of the source tree.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPixmap>

#include "support/fakes.h"
#include "ui/application.h"
#include "ui/picture_button.h"

namespace dolvane {
namespace {

TEST(ProgramPictures, EveryIconIsWhatQtsReaderMakesOfIt) {
  const QStringList icons = QDir(QStringLiteral(":/icons")).entryList({QStringLiteral("*.xpm")});
  // Without a minimum, an empty resource folder would let the loop pass without comparing
  // anything.
  ASSERT_GE(icons.size(), 13);
  bool sawTransparency = false;
  for (const QString& file : icons) {
    // Drops the four characters of ".xpm", as programPicture() takes the bare name.
    const QString name = file.chopped(4);
    const QImage ours = programPicture(name).toImage();
    const QImage qts = QPixmap(QStringLiteral(":/icons/") + file).toImage();
    ASSERT_FALSE(ours.isNull()) << name.toStdString();
    EXPECT_EQ(ours.hasAlphaChannel(), qts.hasAlphaChannel()) << name.toStdString();
    // Both go to one format first, so that a different internal format does not count as a
    // difference in the picture.
    EXPECT_EQ(ours.convertToFormat(QImage::Format_ARGB32), qts.convertToFormat(QImage::Format_ARGB32))
        << name.toStdString();
    sawTransparency = sawTransparency || ours.hasAlphaChannel();
  }
  EXPECT_TRUE(sawTransparency) << "no icon with a transparent colour was compared";
  // An unknown name must give a null pixmap.
  EXPECT_TRUE(programPicture(QStringLiteral("no-such-icon")).isNull());
}

// The resources are made from every data/parts/*.xpm: a file added there, a pose
// picture beside its part, reaches the window as it reaches the tests.
TEST(ProgramPictures, TheBuiltInPartsAndPosesAreThoseOfTheSourceTree) {
  const BuiltInLists program = loadBuiltInFromResources();
  const BuiltInLists source = test::builtInFromSourceTree();
  for (int n = 0; n < kPartLists; ++n) {
    const auto i = static_cast<std::size_t>(n);
    EXPECT_EQ(program[i], source[i]) << builtInListFolder(n);
    for (std::size_t v = 0; v < kVariants; ++v)
      EXPECT_EQ(program.poses[i][v], source.poses[i][v]) << builtInListFolder(n) << " " << v;
  }
}

}  // namespace
}  // namespace dolvane
