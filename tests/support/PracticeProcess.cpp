/*
 * Starts the practice server as a child process and learns its addresses from the first line that
 * it prints. The constructor forks, reads that line through a pipe and returns once the login
 * address and at least one room are known. On failure it ends the child itself. Otherwise the
 * destructor does so, and both go through `stop`.
 */
#include "tests/support/PracticeProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>

namespace {

// Applies to each wait for output, not to the start as a whole.
constexpr int kLongestStartMs = 60'000;

NetEngine::Endpoint parseEndpoint(std::string_view text) {
    const std::size_t colon = text.rfind(':');
    if (colon == std::string_view::npos) throw std::runtime_error("the practice server said " + std::string(text));
    return {std::string(text.substr(0, colon)),
            static_cast<std::uint16_t>(std::stoi(std::string(text.substr(colon + 1))))};
}

std::string besideThisProgram(const char* name) {
    // Goes by the running executable, so the working directory does not matter.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

}  // namespace

PracticeProcess::PracticeProcess(const std::string& dataFolder, std::uint32_t seed, const std::string& gameHost) {
    int output[2];
    // Close-on-exec keeps the pipe's own descriptors out of the server. The copy that dup2 makes
    // as its standard output does not have the flag and stays open.
    if (::pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for the practice server");
    const std::string program = besideThisProgram("practice-server");
    const std::string seedText = std::to_string(seed);
    // The folder is joined without a separator, so it must end in a slash.
    const std::string log = dataFolder + "server.log";
    // Built before the fork, because the child must not allocate memory. The pointers lead into
    // the strings above, and the null ends the list for execv.
    std::vector<const char*> arguments = {program.c_str(),  "--data",      dataFolder.c_str(), "--seed",
                                          seedText.c_str(), "--game-host", gameHost.c_str(),   nullptr};

    const pid_t parent = ::getpid();
    m_pid = ::fork();
    if (m_pid == 0) {
        // Only calls that are safe between a fork and an exec. The server goes when this process does, even when a
        // test is killed.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The parent may have died before the prctl call took effect, in which case no signal
        // would ever come. A changed parent id shows that.
        if (::getppid() != parent) ::_exit(EXIT_FAILURE);
        const int logFile = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (::dup2(output[1], STDOUT_FILENO) < 0 || logFile < 0 || ::dup2(logFile, STDERR_FILENO) < 0) {
            ::_exit(EXIT_FAILURE);
        }
        ::execv(program.c_str(), const_cast<char* const*>(arguments.data()));
        ::_exit(EXIT_FAILURE);
    }
    ::close(output[1]);
    if (m_pid < 0) {
        ::close(output[0]);
        throw std::runtime_error("cannot start " + program);
    }
    // A constructor that throws gets no destructor call, so the child must be stopped here.
    try {
        readAddresses(output[0]);
    } catch (...) {
        ::close(output[0]);
        stop();
        throw;
    }
    ::close(output[0]);
}

PracticeProcess::~PracticeProcess() {
    stop();
}

void PracticeProcess::stop() {
    // Also keeps kill from being called with -1, which would signal every process that it may.
    if (m_pid <= 0) return;
    ::kill(m_pid, SIGTERM);
    ::waitpid(m_pid, nullptr, 0);
    // Makes a second call do nothing, as the process id may belong to another process once waitpid
    // has collected this one.
    m_pid = -1;
}

/// The server's first line: "login=HOST:PORT http=URL games=HOST:PORT,...".
void PracticeProcess::readAddresses(int output) {
    std::string line;
    // A pipe may deliver the line in pieces, so reading goes on until the line break.
    while (!line.ends_with('\n')) {
        pollfd watched{.fd = output, .events = POLLIN, .revents = 0};
        char piece[256];
        // A timeout counts as 0 bytes, like the end of the output when the server exits early.
        // Both end in the exception below.
        const ssize_t count = ::poll(&watched, 1, kLongestStartMs) == 1 ? ::read(output, piece, sizeof piece) : 0;
        if (count <= 0) throw std::runtime_error("the practice server did not say where it is");
        line.append(piece, static_cast<std::size_t>(count));
    }
    std::istringstream words(line);
    for (std::string word; words >> word;) {
        if (word.starts_with("login=")) m_login = parseEndpoint(word.substr(6));
        if (!word.starts_with("games=")) continue;
        std::istringstream rooms(word.substr(6));
        for (std::string room; std::getline(rooms, room, ',');) m_vRooms.push_back(parseEndpoint(room));
    }
    // A line without a login or without rooms is refused, and the message quotes it.
    if (m_login.port == 0 || m_vRooms.empty()) throw std::runtime_error("the practice server said " + line);
}
