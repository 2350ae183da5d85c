#include "ui/command_line.h"

#include <unistd.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <cstring>

#include "batch/jobs.h"
#include "batch/run_checks.h"
#include "export/animation_names.h"
#include "export/character_file.h"
#include "export/export_picture.h"
#include "export/file_names.h"
#include "platform/path_text.h"
#include "platform/thread_pool.h"
#include "qt/qt_data_files.h"
#include "qt/qt_picture_files.h"
#include "ui/application.h"

namespace dolvane {

namespace {

constexpr int kFailed = 1;
constexpr int kBadUsage = 2;
constexpr int kMaxColumns = 4096;

struct UsageError {
  QString text;
};

// A value as a message shows it: quoted, and on one line whatever it holds.
QString shown(const QString& value) { return QString::fromStdString(quotedName(value.toStdString(), '\'')); }

void printLine(const char* command, const std::string& text) {
  std::fprintf(stderr, "dolvane %s: %s\n", command, oneLine(text).c_str());
}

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
  QCommandLineOption spacing{"spacing", "Transparent pixels between and around the frames: 0 to 8 (default 0).", "N",
                             "0"};
  QCommandLineOption jobs{"jobs",
                          "Work on N threads: 1 (all on one) to 16 (default: one a core, at most 16). The output "
                          "is the same for any N.",
                          "N"};

  Parser(const QString& command, const QString& description) {
    parser.setApplicationDescription(description);
    // The command is the first positional argument, so the usage line names it.
    parser.addPositionalArgument(command, QStringLiteral("The command."), command);
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({help, output, scale, transparent, parts, spacing, jobs});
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
      throw UsageError{QStringLiteral("--%1 %2 is not a number from %3 to %4.")
                           .arg(option.names().last(), shown(parser.value(option)))
                           .arg(lo)
                           .arg(hi)};
    return n;
  }
  int scaleValue() const {
    const int n = number(scale, 1, 8);
    if (!isExportScale(n)) throw UsageError{QStringLiteral("--scale '%1' is not 1, 2, 4 or 8.").arg(n)};
    return n;
  }
  int jobsValue() const {
    return parser.isSet(jobs) ? number(jobs, 1, ThreadPool::kMostWorkers) : ThreadPool::defaultWorkers();
  }
  KeyChoice keyValue() const {
    const QString v = parser.value(transparent);
    if (v == "white") return KeyChoice::White;
    if (v == "key") return KeyChoice::RightColour;
    if (v == "none") return KeyChoice::None;
    if (v == "outside") return KeyChoice::Outside;
    throw UsageError{QStringLiteral("--transparent %1 is not white, key, none or outside.").arg(shown(v))};
  }
};

View viewValue(const QString& v) {
  if (v == "front") return View::Front;
  if (v == "back") return View::Back;
  if (v == "side") return View::Side;
  if (v == "all") return View::All;
  throw UsageError{QStringLiteral("--view %1 is not front, back, side or all.").arg(shown(v))};
}

// --animations and --animation of `render`: the animation sheet to a PNG, or one animation to a GIF.
struct AnimationOptions {
  QCommandLineOption animations{"animations",
                                "Write the character's animations in place of its views: a sheet of a row per "
                                "facing (down, left, right, up), two idle then four walk frames each, or to a .gif "
                                "the one animation --animation names."};
  QCommandLineOption animation{
      "animation", QString::fromStdString("The animation a .gif shows: " + animationNameList() + "."), "name"};

  void apply(const Parser& p, const QCommandLineOption& view, const QCommandLineOption& atlas, RenderJob& job) const {
    const QCommandLineParser& parser = p.parser;
    job.animations = parser.isSet(animations);
    const bool gif = hasGifEnding(job.output);
    if (!job.animations) {
      if (parser.isSet(animation)) throw UsageError{QStringLiteral("--animation goes with --animations.")};
      if (gif) throw UsageError{QStringLiteral("A .gif holds an animation: it goes with --animations.")};
      return;
    }
    if (parser.isSet(view)) throw UsageError{QStringLiteral("--view does not go with --animations.")};
    if (!gif && !hasPngEnding(job.output))
      throw UsageError{
          QStringLiteral("--output %1 does not end in .png or .gif.").arg(shown(p.parser.value(p.output)))};
    if (!gif) {
      if (parser.isSet(animation))
        throw UsageError{QStringLiteral("--animation chooses what a .gif shows; a .png holds every animation.")};
      return;
    }
    for (const auto* o : {&p.spacing, &atlas})
      if (parser.isSet(*o))
        throw UsageError{
            QStringLiteral("--%1 applies to a PNG only; a GIF holds one animation.").arg(o->names().last())};
    job.animation = p.required(animation).toStdString();
    if (const auto unknown = unknownAnimation(job.animation))
      throw UsageError{QString::fromStdString("--animation " + *unknown)};
  }
};

RenderJob parseRender(Parser& p, const QStringList& arguments) {
  QCommandLineOption view{"view", "Which view: front, back, side, or all three in a row (default).",
                          "front|back|side|all", "all"};
  QCommandLineOption atlas{"atlas", "Also write the atlas (.json) beside the PNG."};
  const AnimationOptions animated;
  p.parser.addOptions({view, atlas, animated.animations, animated.animation});
  p.parser.addPositionalArgument("character", "The character file (.dolvane.json).", "CHARACTER.dolvane.json");
  p.parse(arguments);
  if (p.parser.isSet(p.help)) return {};
  const QStringList positional = p.positional();
  if (positional.isEmpty()) throw UsageError{QStringLiteral("The character file is missing.")};
  if (positional.size() > 1) throw UsageError{QStringLiteral("Unexpected argument %1.").arg(shown(positional.at(1)))};
  RenderJob job;
  job.character = positional.first().toStdString();
  job.output = p.required(p.output).toStdString();
  job.view = viewValue(p.parser.value(view));
  job.scale = p.scaleValue();
  job.spacing = p.number(p.spacing, 0, kMaxSpacing);
  job.key = p.keyValue();
  job.parts = p.parser.value(p.parts).toStdString();
  job.atlas = p.parser.isSet(atlas);
  animated.apply(p, view, atlas, job);
  if (!job.animations && !hasPngEnding(job.output) && !hasBmpEnding(job.output))
    throw UsageError{QStringLiteral("--output %1 does not end in .png or .bmp.").arg(shown(p.parser.value(p.output)))};
  if (hasBmpEnding(job.output))
    for (const auto* o : {&p.scale, &p.transparent, &atlas, &p.spacing})
      if (p.parser.isSet(*o))
        throw UsageError{QStringLiteral("--%1 applies to PNG output only; a BMP is written as the window builds it.")
                             .arg(o->names().last())};
  return job;
}

// The crowd's options of `random`: which categories are drawn, which may be
// blank, where colours come from and whether characters may repeat.
struct CrowdOptions {
  QCommandLineOption likeButton{
      "like-button",
      "Make them exactly as the window's \"random\" button does with its default options: "
      "six categories drawn, blanks allowed, no colours (how this command made them before)."};
  QCommandLineOption draw{"draw",
                          "Draw only these categories (a comma list of head, face, arms, feet, torso, legs, hair, "
                          "helmets, shields, weapons); the others stay variant 0, though a scheme still colours "
                          "them. Default: all ten.",
                          "categories"};
  QCommandLineOption mayBeBlank{"may-be-blank",
                                "Only these categories may come up blank (a comma list). Default: hair, helmets, "
                                "shields, weapons, so every figure has a head, torso, arms, legs and feet.",
                                "categories"};
  QCommandLineOption colours{"colours",
                             "Where colours come from: scheme (the built-in colour scheme, the default), a colour "
                             "scheme FILE, or none.",
                             "scheme|FILE|none"};
  QCommandLineOption distinct{"distinct",
                              "No two characters the same; fails when fewer distinct ones exist than --count asks."};

  void addTo(QCommandLineParser& parser) const { parser.addOptions({likeButton, draw, mayBeBlank, colours, distinct}); }

  static CategorySet categories(const QCommandLineParser& parser, const QCommandLineOption& option) {
    std::string unknown;
    const auto set = categorySetOf(parser.value(option).toStdString(), unknown);
    if (!set)
      throw UsageError{QStringLiteral("--%1: '%2' is not a part category.")
                           .arg(option.names().last(), QString::fromStdString(unknown))};
    return *set;
  }

  void apply(const QCommandLineParser& parser, const QCommandLineOption& randomColours, RandomJob& job) const {
    job.distinct = parser.isSet(distinct);
    if (parser.isSet(likeButton)) {
      for (const auto* o : {&draw, &mayBeBlank, &colours})
        if (parser.isSet(*o))
          throw UsageError{QStringLiteral("--like-button does not go with --%1.").arg(o->names().last())};
      job.options = RandomOptions{};
      return;
    }
    job.options = completeFigure();
    if (parser.isSet(draw)) job.options.draw = categories(parser, draw);
    if (parser.isSet(mayBeBlank)) job.options.mayBeBlank = categories(parser, mayBeBlank);
    const QString from = parser.isSet(colours) ? parser.value(colours) : QString();
    if (from == "none" || (from.isEmpty() && parser.isSet(randomColours))) return;
    if (parser.isSet(randomColours))
      throw UsageError{QStringLiteral("--random-colours does not go with --colours %1.").arg(from)};
    job.scheme = from.isEmpty() || from == "scheme" ? RandomJob::Scheme::BuiltIn : RandomJob::Scheme::File;
    if (job.scheme == RandomJob::Scheme::File) job.schemeFile = from.toStdString();
  }
};

RandomJob parseRandom(Parser& p, const QStringList& arguments) {
  QCommandLineOption count{"count", "How many characters to make.", "N"};
  QCommandLineOption seed{"seed", "Start the generator from this number; the same seed gives the same output.", "S"};
  QCommandLineOption columns{"columns", "Frames to a row (default 24).", "C", "24"};
  QCommandLineOption characters{
      "characters", "Also write each character's file into this folder, made when it is missing.", "folder"};
  QCommandLineOption randomColours{"random-colours",
                                   "Also draw random part colours, as the \"random colours\" check box does."};
  QCommandLineOption animations{"animations",
                                "Write each character's animation frames (per facing down, left, right, up: two "
                                "idle, four walk) in place of its three views."};
  QCommandLineOption maxSize{"max-size",
                             "The longest side of one PNG: 1024, 2048, 4096 (default), 8192 or 16384. A larger "
                             "picture is written as pages NAME-0.png, NAME-1.png, ..., each with its atlas, and "
                             "NAME.json lists them all.",
                             "N", QString::number(kDefaultPageSize)};
  p.parser.addOptions({count, seed, columns, characters, randomColours, animations, maxSize});
  const CrowdOptions crowd;
  crowd.addTo(p.parser);
  p.parse(arguments);
  if (p.parser.isSet(p.help)) return {};
  if (!p.positional().isEmpty())
    throw UsageError{QStringLiteral("Unexpected argument %1.").arg(shown(p.positional().first()))};
  RandomJob job;
  p.required(count);
  if (p.parser.isSet(seed)) {
    bool ok = false;
    const uint s = p.parser.value(seed).toUInt(&ok);
    if (!ok) throw UsageError{QStringLiteral("--seed %1 is not a whole number.").arg(shown(p.parser.value(seed)))};
    job.seed = s;
  }
  job.output = p.required(p.output).toStdString();
  // The picture is always a PNG, and its atlas is named after the ".png".
  if (!hasPngEnding(job.output))
    throw UsageError{QStringLiteral("--output %1 does not end in .png.").arg(shown(p.parser.value(p.output)))};
  job.columns = p.number(columns, 1, kMaxColumns);
  job.scale = p.scaleValue();
  job.spacing = p.number(p.spacing, 0, kMaxSpacing);
  // A run of views too large for one page is written as pages, so any count a run can
  // number is taken; a run of animations is one picture, so how many characters fit
  // depends on the columns, the scale and the spacing, read before the count.
  job.maxSize = p.number(maxSize, kPageSizes[0], kPageSizes[std::size(kPageSizes) - 1]);
  if (!isPageSize(job.maxSize))
    throw UsageError{QStringLiteral("--max-size %1 is not 1024, 2048, 4096, 8192 or 16384.").arg(job.maxSize)};
  job.animations = p.parser.isSet(animations);
  bool ok = false;
  const int asked = p.parser.value(count).toInt(&ok);
  const auto tooMany = !ok ? std::nullopt
                       : job.animations
                           ? randomCountProblem(asked, job.columns, job.scale, job.spacing, kAnimationFrames)
                           : randomCountProblem(asked);
  if (tooMany) throw UsageError{QString::fromStdString(*tooMany)};
  const int most = job.animations ? randomCountRange(job.columns, job.scale, job.spacing, kAnimationFrames).most
                                  : randomCountRange().most;
  job.count = p.number(count, 1, most);
  job.key = p.keyValue();
  job.parts = p.parser.value(p.parts).toStdString();
  job.characters = p.parser.value(characters).toStdString();
  job.randomColours = p.parser.isSet(randomColours);
  crowd.apply(p.parser, randomColours, job);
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
  return argument[0] != '-' && hasEnding(argument, kCharacterExtension);
}

std::optional<std::string> notUtf8Argument(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (!isUtf8(argv[i])) return quotedName(argv[i]) + ": " + kNotUtf8Name + ".";
  return std::nullopt;
}

void printUsageError(const char* command, const std::string& text) {
  const std::string who = command ? std::string("dolvane ") + command : std::string("dolvane");
  std::fprintf(stderr, "%s: %s\nTry '%s --help' for the usage.\n", who.c_str(), oneLine(text).c_str(), who.c_str());
}

int runSubcommand(int argc, char** argv) {
  QCoreApplication core(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  const QString& command = arguments.at(1);
  const bool render = command == QStringLiteral("render");
  Parser p(command, render
                        ? QStringLiteral("Builds a character file's front, back and side views into a PNG (or a BMP).")
                        : QStringLiteral("Makes random characters into one PNG and its atlas: complete figures in "
                                         "the built-in colour scheme unless the options say otherwise."));
  RenderJob renderJob;
  RandomJob randomJob;
  int jobs = 1;
  try {
    // Qt reads the arguments as UTF-8: any other name would be taken for another.
    if (const auto bad = notUtf8Argument(argc, argv)) throw UsageError{QString::fromStdString(*bad)};
    if (render)
      renderJob = parseRender(p, arguments);
    else
      randomJob = parseRandom(p, arguments);
    if (!p.parser.isSet(p.help)) jobs = p.jobsValue();
  } catch (const UsageError& e) {
    printUsageError(argv[1], e.text.toStdString());
    return kBadUsage;
  }
  if (p.parser.isSet(p.help)) {
    std::fputs(qPrintable(p.parser.helpText()), stdout);
    return 0;
  }
  const BuiltInLists builtIn = loadBuiltInFromResources();
  QtPictureFiles pictures;
  QtDataFiles data;
  ThreadPool pool(jobs);
  const BatchServices services{builtIn, pictures, data, &pool};
  const JobResult result =
      render ? runRender(renderJob, services) : runRandom(randomJob, services, progressFor(randomJob.count));
  if (result.status != 0) {
    printLine(argv[1], result.error);
    return kFailed;
  }
  return 0;
}

}  // namespace dolvane
