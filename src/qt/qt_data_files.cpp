/*
 * Serves the data file calls from the file system, turning each failed read or write into a reason
 * in the result. Reading goes through openPlainFile, so the type is checked before any bytes are
 * taken, and a single write goes through the checked write. Names are told apart by what the
 * system finds under them, or by their place when it finds nothing.
 */
#include "qt/qt_data_files.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "qt/checked_write.h"
#include "qt/plain_file.h"
#include "qt/write_set.h"

namespace dolvane {

ReadResult QtDataFiles::read(const std::string& path, std::size_t maxBytes) {
  QFile file;
  if (std::string refusal = openPlainFile(QString::fromStdString(path), file); !refusal.empty())
    return {{}, refusal, false};
  // One byte more than allowed tells a file that is too large, even one that grows meanwhile.
  const QByteArray bytes = file.read(static_cast<qint64>(maxBytes) + 1);
  // With a limit of 66 the read asks for 67 bytes, so 67 coming back means too large and none of
  // them are handed on.
  if (static_cast<std::size_t>(bytes.size()) > maxBytes) return {{}, largerThan(maxBytes), true};
  if (file.error() != QFileDevice::NoError) return {{}, file.errorString().toStdString(), false};
  return {bytes.toStdString(), {}, false};
}

SaveResult QtDataFiles::write(const std::string& path, const std::string& bytes) {
  return writeFileChecked(QString::fromStdString(path), QByteArray::fromStdString(bytes));
}

std::unique_ptr<WriteSet> QtDataFiles::newWriteSet() { return std::make_unique<QtWriteSet>(); }

bool QtDataFiles::isFolder(const std::string& path) { return QFileInfo(QString::fromStdString(path)).isDir(); }

bool QtDataFiles::exists(const std::string& path) {
  // A dangling link is something there too: writing through it would make a file elsewhere.
  const QFileInfo info(QString::fromStdString(path));
  return info.exists() || info.isSymLink();
}

std::string QtDataFiles::identity(const std::string& path) {
  const QString name = QString::fromStdString(path);
  // A link is followed, as a write through it would be.
  struct stat s {};
  // Device and inode together name the file itself, so hard links to it compare equal too.
  if (::stat(QFile::encodeName(name).constData(), &s) == 0)
    return "file " + std::to_string(s.st_dev) + ":" + std::to_string(s.st_ino);
  const QFileInfo info(name);
  const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
  // canonicalFilePath() is empty for a folder that does not exist; the path is then only tidied as
  // text, with no links resolved.
  const QString where = folder.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : folder + '/' + info.fileName();
  return "name " + where.toStdString();
}

bool QtDataFiles::makeFolder(const std::string& path) {
  return QDir().mkpath(QString::fromStdString(path)) && isFolder(path);
}

std::vector<std::string> QtDataFiles::filesIn(const std::string& folder, const std::string& ending) {
  const QDir dir(QString::fromStdString(folder));
  std::vector<std::string> out;
  if (!dir.exists()) return out;
  const QString end = QString::fromStdString(ending);
  // The ending is matched with case, and an empty one accepts every file listed.
  for (const QFileInfo& f : dir.entryInfoList(QDir::Files, QDir::Name))
    if (f.fileName().endsWith(end)) out.push_back(f.filePath().toStdString());
  return out;
}

}  // namespace dolvane
