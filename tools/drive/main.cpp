// The client without a window, scripted line by line: see docs/drive.md.

#include <iostream>
#include <vector>

#include "tools/drive/Client.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Error.h"

// The try covers the whole body, so a bad option or a failed launch prints the usage and exits
// with 2.
int main(int argc, char** argv) try {
    drive::Client client(drive::parseOptions(std::vector<std::string_view>(argv + 1, argv + argc)));
    client.launch();
    // std::endl flushes, so a script on the other end of a pipe can read each answer before it
    // sends the next line.
    for (std::string line; std::getline(std::cin, line);) std::cout << drive::runCommand(client, line) << std::endl;
    return 0;
} catch (const std::exception& error) {
    std::cerr << "drive: " << error.what() << '\n' << drive::kUsage << '\n';
    return 2;
}
