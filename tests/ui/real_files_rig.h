#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <string>

#include "qt/qt_picture_files.h"
#include "support/fakes.h"

namespace dolvane::test {

// A folder of the test's own and the real picture files: what the disk tests start from.
struct RealFiles {
  QTemporaryDir dir;
  QtPictureFiles files;

  std::string path(const QString& name) const { return dir.filePath(name).toStdString(); }
  // Writes a file under `name`, making the folders on the way; gives its path.
  std::string write(const QString& name, const QByteArray& bytes) const {
    const QString file = dir.filePath(name);
    QDir().mkpath(QFileInfo(file).path());
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << file.toStdString();
    f.write(bytes);
    return file.toStdString();
  }
  static QByteArray read(const std::string& path) {
    QFile f(QString::fromStdString(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

// The main window model on the real picture files, with scripted dialogs, started.
struct RealFilesRig : RealFiles {
  Harness h{false, builtInFromSourceTree(), "/opt", &files};
  MainPainter& m = h.model;
  RealFilesRig() { m.Form_Load(); }
  RealFilesRig(const RealFilesRig&) = delete;
  RealFilesRig& operator=(const RealFilesRig&) = delete;

  std::string lastNotice() const { return h.messages.notices.empty() ? "" : h.messages.notices.back().prompt; }
};

}  // namespace dolvane::test
