// Custom part sets through the real picture files, in a temporary folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include "platform/qt/qt_convert.h"
#include "ui/real_files_rig.h"

namespace dolvane {
namespace {

struct QtCustomSetTest : testing::Test, test::RealFilesRig {
  std::string folder() const { return dir.path().toStdString() + "/"; }
  QString fileOf(int slot) const { return dir.filePath(QStringLiteral("bmp%1.bmp").arg(slot)); }
  int bitsPerPixel(int slot) const {
    QFile f(fileOf(slot));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray head = f.read(30);
    return head.size() < 30 ? -1 : static_cast<unsigned char>(head[28]) | static_cast<unsigned char>(head[29]) << 8;
  }
};

// Every slot different from the built-in set and from every other slot.
Picture numbered(int slot) {
  Picture p(32, 32, kWhite);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if ((x + y + slot) % 5 == 0) p.setPixel(x, y, rgb(slot, x * 8, y * 8));
  return p;
}

TEST_F(QtCustomSetTest, SaveThenLoadRoundTripsEverySlotPixelExact) {
  for (int s = 12; s < 252; ++s) m.parts.slot(s).setPicture(numbered(s));
  h.fileDialog.answers = {dir.filePath(QStringLiteral("any name.bmp")).toStdString()};
  m.mnuToolSaveSet_Click();
  ASSERT_EQ(h.messages.notices.size(), 1u);
  EXPECT_EQ(h.messages.notices[0].prompt, "set saved");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 240);
  EXPECT_EQ(bitsPerPixel(12), 24);
  EXPECT_EQ(bitsPerPixel(251), 24);

  m.mnuToolDefault_Click();
  for (auto& list : m.parts.currentSetLists) list.clear();
  h.fileDialog.answers = {fileOf(200).toStdString()};
  m.mnuToolLoadSet_Click();
  EXPECT_EQ(m.customSets.customSetPath, folder());
  for (int s = 12; s < 252; ++s) {
    ASSERT_TRUE(m.parts.slot(s).picture());
    EXPECT_EQ(*m.parts.slot(s).picture(), numbered(s)) << "slot " << s;
  }
  for (const ImageList& list : m.parts.currentSetLists) EXPECT_EQ(list.count(), 12);
}

TEST_F(QtCustomSetTest, SavingIntoAFolderThatDoesNotExistSaysSo) {
  const std::string missing = folder() + "not here/";
  h.fileDialog.answers = {missing + "set.bmp"};
  m.mnuToolSaveSet_Click();
  ASSERT_EQ(h.messages.notices.size(), 1u);
  const std::string& said = h.messages.notices[0].prompt;
  EXPECT_NE(said, "set saved");
  EXPECT_NE(said.find("240 of the 240"), std::string::npos) << said;
  EXPECT_NE(said.find(missing), std::string::npos) << said;
  EXPECT_FALSE(QDir(QString::fromStdString(missing)).exists());  // never created
}

TEST_F(QtCustomSetTest, PosesRoundTripAndABrokenOneIsNamed) {
  m.parts.setPoses(72, {numbered(1), numbered(2)});
  h.fileDialog.answers = {dir.filePath(QStringLiteral("set.bmp")).toStdString()};
  m.mnuToolSaveSet_Click();
  ASSERT_EQ(h.messages.notices.size(), 1u);
  EXPECT_EQ(h.messages.notices[0].prompt, "set saved");
  QFile broken(dir.filePath(QStringLiteral("bmp60-stepB.bmp")));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("not a picture\n");
  broken.close();

  m.parts.setPoses(72, {});
  h.fileDialog.answers = {dir.filePath(QStringLiteral("bmp12.bmp")).toStdString()};
  m.mnuToolLoadSet_Click();
  ASSERT_TRUE(m.parts.pose(72, PoseStep::a));
  EXPECT_EQ(*m.parts.pose(72, PoseStep::a), numbered(1));
  EXPECT_EQ(*m.parts.pose(72, PoseStep::b), numbered(2));
  EXPECT_EQ(m.parts.pose(60, PoseStep::b), nullptr);
  ASSERT_EQ(h.messages.notices.size(), 2u);
  EXPECT_EQ(h.messages.notices[1].prompt,
            "The set in the folder " + folder() +
                " was loaded without these pose pictures, which could not be read:\n"
                "bmp60-stepB.bmp: it cannot be read as a picture (Unsupported image format)");
}

TEST_F(QtCustomSetTest, FilesWrittenByAnotherProgramLoad) {
  const QString convert = QStandardPaths::findExecutable(QStringLiteral("convert"));
  if (convert.isEmpty()) GTEST_SKIP() << "ImageMagick's convert is not installed";
  // 64 colours, so a palette file needs 8 bits a pixel; and three, which fit in 4.
  Picture many(32, 32), few(32, 32, kWhite);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) many.setPixel(x, y, rgb(x / 4 * 32, y / 4 * 32, 128));
  few.setPixel(3, 4, kRed);
  few.setPixel(30, 2, kBlack);
  struct Case {
    int slot;
    const Picture* picture;
    QStringList options;
    int bits;
  } cases[] = {
      {12, &many, {QStringLiteral("-type"), QStringLiteral("Palette"), QStringLiteral("BMP3:")}, 8},
      {13, &few, {QStringLiteral("-type"), QStringLiteral("Palette"), QStringLiteral("BMP3:")}, 4},
      {14, &many, {QStringLiteral("-alpha"), QStringLiteral("set"), QStringLiteral("BMP:")}, 32},
      {15,
       &few,
       {QStringLiteral("-alpha"), QStringLiteral("set"), QStringLiteral("-define"), QStringLiteral("bmp3:alpha=true"),
        QStringLiteral("BMP3:")},
       32},
  };
  for (const auto& c : cases) {
    const QString source = dir.filePath(QStringLiteral("source.ppm"));
    ASSERT_TRUE(toQImage(*c.picture).save(source, "PPM"));
    QStringList args{source};
    args += c.options.mid(0, c.options.size() - 1);
    args << c.options.last() + fileOf(c.slot);
    ASSERT_EQ(QProcess::execute(convert, args), 0) << args.join(' ').toStdString();
    ASSERT_EQ(bitsPerPixel(c.slot), c.bits) << c.slot;
  }
  m.customSets.customSetPath = folder();
  m.customSets.loadCustomSet();
  for (const auto& c : cases) EXPECT_EQ(m.parts.slot(c.slot).image(), *c.picture) << "slot " << c.slot;
  EXPECT_EQ(m.parts.currentSetLists[0].count(), 4);
  EXPECT_EQ(*m.parts.slot(16).picture(), m.parts.builtIn()[0][4]);
}

}  // namespace
}  // namespace dolvane
