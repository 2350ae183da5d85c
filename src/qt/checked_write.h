#pragma once

#include <QByteArray>
#include <QString>

#include "platform/services.h"

namespace dolvane {

// A file the program writes on its own goes through here, as a write set of one
// file (see write_set.h): the bytes reach the disk whole or not at all, and a failed
// write leaves the old file as it was and gives the system's reason.
SaveResult writeFileChecked(const QString& path, const QByteArray& bytes);

// A write beyond the file-size limit then fails with "File too large" instead of
// killing the process. Called once at start-up.
void ignoreFileSizeSignal();

}  // namespace dolvane
