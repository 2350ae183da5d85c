#include "ui/command_line.h"

#include <unistd.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <cstring>

#include "batch/jobs.h"
#include "export/character_file.h"
#include "export/export_picture.h"
#include "export/file_names.h"
#include "platform/qt/qt_data_files.h"
#include "platform/qt/qt_picture_files.h"
#include "ui/application.h"

namespace dolvane {

namespace {

constexpr int kFailed = 1;
constexpr int kBadUsage = 2;
constexpr int kMaxCount = 100000;
// Beyond this many pixels the picture would not fit in memory as one image.
constexpr long long kMaxPixels = 1LL << 28;

struct UsageError {
  QString text;
};

// The parser of one subcommand, with the options both share.
struct Parser {
  QCommandLineParser parser;
  QCommandLineOption help{{"h", "help"}, "Show this help and exit."};
  QCommandLineOption output{{"o", "output"}, "The file to write.", "file"};
  QCommandLineOption scale{"scale", "Every pixel becomes an N x N block: 1, 2, 4 or 8 (default 1).", "N", "1"};
  QCommandLineOption transparent{"transparent",
                                 "Which colour becomes transparent: white (default), key (the character's "
                                 "transparent colour), none, or outside (white only where it reaches a "
                                 "frame's edge, so white inside a figure stays).",
                                 "white|key|none|outside", "white"};
  QCommandLineOption parts{"parts", "Build from the custom part set in this folder.", "folder"};

  Parser(const QString& command, const QString& description) {
    parser.setApplicationDescription(description);
    // The command is the first positional argument, so the usage line names it.
    parser.addPositionalArgument(command, QStringLiteral("The command."), command);
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({help, output, scale, transparent, parts});
  }

  void parse(const QStringList& arguments) {
    if (!parser.parse(arguments)) throw UsageError{parser.errorText()};
  }
  // The positional arguments after the command.
  QStringList positional() const { return parser.positionalArguments().mid(1); }
  QString required(const QCommandLineOption& option) const {
    if (!parser.isSet(option)) throw UsageError{QStringLiteral("--%1 is missing.").arg(option.names().last())};
    return parser.value(option);
  }
  int number(const QCommandLineOption& option, int lo, int hi) const {
    bool ok = false;
    const int n = parser.value(option).toInt(&ok);
    if (!ok || n < lo || n > hi)
      throw UsageError{QStringLiteral("--%1 '%2' is not a number from %3 to %4.")
                           .arg(option.names().last(), parser.value(option))
                           .arg(lo)
                           .arg(hi)};
    return n;
  }
  int scaleValue() const {
    const int n = number(scale, 1, 8);
    if (!isExportScale(n)) throw UsageError{QStringLiteral("--scale '%1' is not 1, 2, 4 or 8.").arg(n)};
    return n;
  }
  KeyChoice keyValue() const {
    const QString v = parser.value(transparent);
    if (v == "white") return KeyChoice::White;
    if (v == "key") return KeyChoice::RightColour;
    if (v == "none") return KeyChoice::None;
    if (v == "outside") return KeyChoice::Outside;
    throw UsageError{QStringLiteral("--transparent '%1' is not white, key, none or outside.").arg(v)};
  }
};

View viewValue(const QString& v) {
  if (v == "front") return View::Front;
  if (v == "back") return View::Back;
  if (v == "side") return View::Side;
  if (v == "all") return View::All;
  throw UsageError{QStringLiteral("--view '%1' is not front, back, side or all.").arg(v)};
}

RenderJob parseRender(Parser& p, const QStringList& arguments) {
  QCommandLineOption view{"view", "Which view: front, back, side, or all three in a row (default).",
                          "front|back|side|all", "all"};
  QCommandLineOption atlas{"atlas", "Also write the atlas (.json) beside the PNG."};
  p.parser.addOptions({view, atlas});
  p.parser.addPositionalArgument("character", "The character file (.dolvane.json).", "CHARACTER.dolvane.json");
  p.parse(arguments);
  if (p.parser.isSet(p.help)) return {};
  const QStringList positional = p.positional();
  if (positional.isEmpty()) throw UsageError{QStringLiteral("The character file is missing.")};
  if (positional.size() > 1) throw UsageError{QStringLiteral("Unexpected argument '%1'.").arg(positional.at(1))};
  RenderJob job;
  job.character = positional.first().toStdString();
  job.output = p.required(p.output).toStdString();
  job.view = viewValue(p.parser.value(view));
  job.scale = p.scaleValue();
  job.key = p.keyValue();
  job.parts = p.parser.value(p.parts).toStdString();
  job.atlas = p.parser.isSet(atlas);
  if (!hasPngEnding(job.output) && !hasBmpEnding(job.output))
    throw UsageError{QStringLiteral("--output '%1' does not end in .png or .bmp.").arg(p.parser.value(p.output))};
  if (hasBmpEnding(job.output))
    for (const auto* o : {&p.scale, &p.transparent, &atlas})
      if (p.parser.isSet(*o))
        throw UsageError{QStringLiteral("--%1 applies to PNG output only; a BMP is written as the window builds it.")
                             .arg(o->names().last())};
  return job;
}

RandomJob parseRandom(Parser& p, const QStringList& arguments) {
  QCommandLineOption count{"count", "How many characters to make.", "N"};
  QCommandLineOption seed{"seed", "Start the generator from this number; the same seed gives the same output.", "S"};
  QCommandLineOption columns{"columns", "Frames to a row (default 24).", "C", "24"};
  QCommandLineOption characters{"characters", "Also write each character's file into this folder.", "folder"};
  QCommandLineOption randomColours{"random-colours",
                                   "Also draw random part colours, as the \"random colours\" check box does."};
  p.parser.addOptions({count, seed, columns, characters, randomColours});
  p.parse(arguments);
  if (p.parser.isSet(p.help)) return {};
  if (!p.positional().isEmpty())
    throw UsageError{QStringLiteral("Unexpected argument '%1'.").arg(p.positional().first())};
  RandomJob job;
  p.required(count);
  job.count = p.number(count, 1, kMaxCount);
  if (p.parser.isSet(seed)) {
    bool ok = false;
    const uint s = p.parser.value(seed).toUInt(&ok);
    if (!ok) throw UsageError{QStringLiteral("--seed '%1' is not a whole number.").arg(p.parser.value(seed))};
    job.seed = s;
  }
  job.output = p.required(p.output).toStdString();
  // The picture is always a PNG, and its atlas is named after the ".png".
  if (!hasPngEnding(job.output))
    throw UsageError{QStringLiteral("--output '%1' does not end in .png.").arg(p.parser.value(p.output))};
  job.columns = p.number(columns, 1, 4096);
  job.scale = p.scaleValue();
  job.key = p.keyValue();
  job.parts = p.parser.value(p.parts).toStdString();
  job.characters = p.parser.value(characters).toStdString();
  job.randomColours = p.parser.isSet(randomColours);
  const int frames = 3 * job.count;
  const FrameGrid grid{frames, std::min(frames, job.columns), job.scale, 0};
  if (static_cast<long long>(grid.width()) * grid.height() > kMaxPixels)
    throw UsageError{
        QStringLiteral("--count %1 at --scale %2 makes a picture too large.").arg(job.count).arg(job.scale)};
  return job;
}

// On a terminal, a count that overwrites itself; elsewhere nothing.
std::function<void(int)> progressFor(int count) {
  if (count <= 1000 || !isatty(STDERR_FILENO)) return {};
  return [count](int done) {
    if (done % 100 != 0 && done != count) return;
    std::fprintf(stderr, "\r%d of %d characters", done, count);
    if (done == count) std::fputc('\n', stderr);
  };
}

}  // namespace

bool isSubcommand(const char* argument) {
  return std::strcmp(argument, "render") == 0 || std::strcmp(argument, "random") == 0;
}

bool isCharacterFileArgument(const char* argument) {
  const QString a = QString::fromLocal8Bit(argument);
  return !a.startsWith('-') && a.endsWith(QString::fromLatin1(kCharacterExtension));
}

int runSubcommand(int argc, char** argv) {
  QCoreApplication core(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  const QString& command = arguments.at(1);
  const bool render = command == QStringLiteral("render");
  Parser p(command, render
                        ? QStringLiteral("Builds a character file's front, back and side views into a PNG (or a BMP).")
                        : QStringLiteral("Makes random characters, as the \"random\" button does, into one PNG and its "
                                         "atlas."));
  RenderJob renderJob;
  RandomJob randomJob;
  try {
    if (render)
      renderJob = parseRender(p, arguments);
    else
      randomJob = parseRandom(p, arguments);
  } catch (const UsageError& e) {
    std::fprintf(stderr, "dolvane %s: %s\nTry 'dolvane %s --help' for the usage.\n", qPrintable(command),
                 qPrintable(e.text), qPrintable(command));
    return kBadUsage;
  }
  if (p.parser.isSet(p.help)) {
    std::fputs(qPrintable(p.parser.helpText()), stdout);
    return 0;
  }
  const BuiltInLists builtIn = loadBuiltInFromResources();
  QtPictureFiles pictures;
  QtDataFiles data;
  const BatchServices services{builtIn, pictures, data};
  const JobResult result =
      render ? runRender(renderJob, services) : runRandom(randomJob, services, progressFor(randomJob.count));
  if (result.status != 0) {
    std::fprintf(stderr, "dolvane %s: %s\n", qPrintable(command), result.error.c_str());
    return kFailed;
  }
  return 0;
}

}  // namespace dolvane
