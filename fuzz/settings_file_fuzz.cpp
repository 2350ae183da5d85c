// Any bytes as the settings file, through the real store: start-up reads it, close
// writes it, and the next start-up reads back exactly what was written.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/settings.h"
#include "qt/qt_settings_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static QTemporaryDir config;
  static const QString file = [] {
    QDir(config.path()).mkpath(QStringLiteral("Dolvane"));
    return config.filePath(QStringLiteral("Dolvane/Dolvane.conf"));
  }();
  {
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly)) __builtin_trap();
    f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  }
  std::string folder;
  dolvane::Palette palette;
  {
    dolvane::QtSettingsStore store(config.path());
    dolvane::readSettings(store, "/opt/dolvane", folder, palette);
    if (folder.empty() || folder.back() != '/') __builtin_trap();
    // A folder the user typed in a dialog may hold any character; it must come back whole.
    folder += std::string(reinterpret_cast<const char*>(data), std::min<std::size_t>(size, 40)) + "/";
    dolvane::writeSettings(store, folder, palette);
    store.flush();
  }
  dolvane::QtSettingsStore again(config.path());
  std::string reread;
  dolvane::Palette rereadPalette;
  dolvane::readSettings(again, "/opt/dolvane", reread, rereadPalette);
  const bool written = size <= dolvane::QtSettingsStore::kMaxFileBytes;
  if (written && reread != folder) __builtin_trap();
  for (int i = 0; i < 16; ++i)
    if (written && rereadPalette.customColour(i) != palette.customColour(i)) __builtin_trap();
  return 0;
}
