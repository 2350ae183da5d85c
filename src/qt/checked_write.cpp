/*
 * Runs one file through a write set of its own, staging first and committing only what was staged
 * whole.
 */
#include "qt/checked_write.h"

#include <QFile>
#include <csignal>

#include "qt/write_set.h"

namespace dolvane {

SaveResult writeFileChecked(const QString& path, const QByteArray& bytes) {
  QtWriteSet set(QtWriteSet::Sync::EachFile);
  SaveResult staged = set.stageNative(path.toStdString(), QFile::encodeName(path).toStdString(), bytes.constData(),
                                      static_cast<std::size_t>(bytes.size()));
  // The set ends here without commit(), which removes its temporary.
  if (!staged.ok()) return staged;
  return {set.commit().error};
}

void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace dolvane
