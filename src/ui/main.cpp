#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <optional>

#include "app/version.h"
#include "platform/path_text.h"
#include "qt/checked_write.h"
#include "ui/application.h"
#include "ui/command_line.h"
#include "ui/display_check.h"
#include "ui/early_start.h"
#include "ui/main_window.h"
#include "ui/plugin_folders.h"

namespace {

constexpr int kBadArguments = 2;
constexpr int kNoDisplay = 1;

QString versionText() { return QString::fromLatin1(dolvane::kVersionText); }

QString shown(const QString& argument) {
  return QString::fromStdString(dolvane::quotedName(argument.toStdString(), '\''));
}

void setNames() {
  QCoreApplication::setOrganizationName(QStringLiteral("Dolvane"));
  QCoreApplication::setApplicationName(QStringLiteral("Dolvane"));
  QCoreApplication::setApplicationVersion(versionText());
}

// Every argument but a character file ends the program before any window exists, so
// this runs on a plain core application: --version and --help work on a terminal
// without a display.
int answerArguments(int argc, char** argv) {
  QCoreApplication core(argc, argv);
  setNames();
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Builds 32 x 32 pixel-art character sprites from parts.\n"
                     "Start it without arguments to open its window, or with a character file\n"
                     "(FILE.dolvane.json) to open the window with that character built.\n\n"
                     "Commands that need no window or display:\n"
                     "  dolvane render CHARACTER.dolvane.json -o OUT.png   a character's views\n"
                     "  dolvane random --count N -o SHEET.png              random characters and their atlas\n"
                     "Give a command --help for its options."));
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Show this help and exit."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Show the program's name and version and exit."));
  // "-platform" is one unknown word to the user, not eight unknown letters.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.addOption(help);
  parser.addOption(version);

  QString error;
  if (const auto bad = dolvane::notUtf8Argument(argc, argv))
    error = QString::fromStdString(*bad);
  else if (!parser.parse(QCoreApplication::arguments()))
    error = parser.errorText();
  else if (!parser.positionalArguments().isEmpty())
    error = QStringLiteral("Unexpected argument %1.").arg(shown(parser.positionalArguments().first()));
  else if (!parser.isSet(help) && !parser.isSet(version))
    error = QStringLiteral("Unexpected argument %1.").arg(shown(QCoreApplication::arguments().at(1)));
  else if (parser.optionNames().size() > 1)
    error = QStringLiteral("Give either --help or --version, once.");

  if (!error.isEmpty()) {
    dolvane::printUsageError(nullptr, error.toStdString());
    return kBadArguments;
  }
  if (parser.isSet(help))
    std::fputs(qPrintable(parser.helpText()), stdout);
  else
    std::printf("Dolvane %s\n", qPrintable(versionText()));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  dolvane::ignoreFileSizeSignal();
  if (argc > 1 && dolvane::isSubcommand(argv[1])) {
    QCoreApplication::setApplicationVersion(versionText());
    return dolvane::runSubcommand(argc, argv);
  }
  const bool opensCharacter = argc == 2 && dolvane::isCharacterFileArgument(argv[1]);
  if (argc > 1 && !opensCharacter) return answerArguments(argc, argv);

  if (!dolvane::displayNamed()) return kNoDisplay;
  dolvane::EarlyStart early;
  std::optional<dolvane::DisplayStartGuard> starting(std::in_place);
  QApplication qt(argc, argv);
  starting.reset();
  dolvane::PluginFoldersAfterStart plugins;
  setNames();
  QGuiApplication::setDesktopFileName(QStringLiteral("dolvane"));
  dolvane::Application app(QCoreApplication::applicationDirPath().toStdString(), early.takeParts());
  app.start();
  plugins.giveBackAfterPaint(&app.window());
  // The name's own bytes: one that is not UTF-8 is refused by name, not read as another.
  if (opensCharacter) app.openCharacter(argv[1]);
  return QApplication::exec();
}
