#pragma once

#include <string>

/// Runs the client in a window, on the calling thread, until it ends or the window is closed. Gives the exit status.
int runDesktop(const std::string& packageFolder, const std::string& writableFolder);
