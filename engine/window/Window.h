#pragma once

#include <string>

namespace engine {

class Application;

struct WindowOptions {
    std::string title;
    /// The size of the window in screen units. Without one it is as large as suits the screen.
    int width = 0;
    int height = 0;
    /// What the desktop knows the program by.
    std::string name;
};

/// Opens a window, launches the application and runs frames until the director ends, the window is closed or the
/// process is interrupted. Gives the exit status: 1, with the reason in the log, when there is no display or the launch
/// fails.
int runInWindow(Application& application, const WindowOptions& options);

}  // namespace engine
