#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/net/BaseSock.h"

/// The practice server as a process of its own, beside this program: it keeps real time, as a server at the far end
/// of a real path does. It is asked to stop when this object goes.
class PracticeProcess {
public:
    /// Waits until the server has said where it is. Throws std::runtime_error when it does not.
    PracticeProcess(const std::string& dataFolder, std::uint32_t seed, const std::string& gameHost);
    ~PracticeProcess();
    PracticeProcess(const PracticeProcess&) = delete;
    PracticeProcess& operator=(const PracticeProcess&) = delete;

    const NetEngine::Endpoint& login() const { return m_login; }
    /// Where the rooms really are, in the order of the server list.
    const std::vector<NetEngine::Endpoint>& rooms() const { return m_vRooms; }

private:
    void readAddresses(int output);
    void stop();

    pid_t m_pid = -1;
    NetEngine::Endpoint m_login;
    std::vector<NetEngine::Endpoint> m_vRooms;
};
