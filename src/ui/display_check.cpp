#include "ui/display_check.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/path_text.h"

namespace dolvane {

namespace {

constexpr int kNoDisplay = 1;

std::string variable(const char* name) { return qEnvironmentVariable(name).toStdString(); }

void tell(const std::string& what) {
  std::fprintf(stderr,
               "dolvane: %s; to run the window on a virtual display: xvfb-run -s \"-screen 0 1280x900x24\" dolvane\n",
               oneLine(what).c_str());
}

// What was asked for and could not be reached.
std::string whatFailed() {
  if (!variable("QT_QPA_PLATFORM").empty())
    return "the window system QT_QPA_PLATFORM=" + variable("QT_QPA_PLATFORM") + " could not be started";
  if (!variable("DISPLAY").empty()) return "no display could be opened at DISPLAY=" + variable("DISPLAY");
  return "no display could be opened at WAYLAND_DISPLAY=" + variable("WAYLAND_DISPLAY");
}

struct Held {
  QtMsgType type;
  QByteArray file, function, category;
  int line;
  QString text;
};

QtMessageHandler previous = nullptr;
std::vector<Held> held;

void holdPlatformMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    tell(whatFailed());
    std::_Exit(kNoDisplay);
  }
  held.push_back({type, context.file, context.function, context.category, context.line, text});
}

}  // namespace

bool displayNamed() {
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
    if (!variable(name).empty()) return true;
  tell("no display was found: neither DISPLAY nor WAYLAND_DISPLAY is set");
  return false;
}

DisplayStartGuard::DisplayStartGuard() { previous = qInstallMessageHandler(holdPlatformMessages); }

DisplayStartGuard::~DisplayStartGuard() {
  qInstallMessageHandler(previous);
  for (const Held& h : held) {
    const QMessageLogContext context(h.file.constData(), h.line, h.function.constData(), h.category.constData());
    qt_message_output(h.type, context, h.text);
  }
  held.clear();
}

}  // namespace dolvane
