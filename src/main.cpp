#include <QApplication>

#include "ui/application.h"

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("Dolvane"));
  QApplication::setApplicationName(QStringLiteral("Dolvane"));
  dolvane::Application app(QCoreApplication::applicationDirPath().toStdString());
  app.start();
  return QApplication::exec();
}
