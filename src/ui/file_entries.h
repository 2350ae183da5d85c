#pragma once

namespace dolvane {

class MainWindow;
class RecentFiles;
class FileOpener;

// File > Open Recent before the last separator, and files dropped on the window.
void addFileEntries(MainWindow& main, RecentFiles& recent, FileOpener& opener);

}  // namespace dolvane
