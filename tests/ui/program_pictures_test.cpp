// The program's icons, read by its own XPM reader, are the pictures Qt's reader makes.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPixmap>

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

}  // namespace
}  // namespace dolvane
