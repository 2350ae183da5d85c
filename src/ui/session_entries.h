#pragma once

#include <QString>

namespace dolvane {

class MainWindow;
class SessionKeeper;

// File > Restore Last Session after Save Character, the session written every
// minute while something changed and at close, into `folder` (made when first written).
void addSessionEntries(MainWindow& main, SessionKeeper& session, const QString& folder);

// Where the session file goes: the user's data folder for this program.
QString sessionFolder();

}  // namespace dolvane
