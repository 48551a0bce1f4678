#pragma once

#include <string>

/// The fuzzer is linked with its own BaseSock and HttpClient, which the linker takes in place of the libraries' ones.
/// They reach nothing, whatever address a server names: every connection succeeds and stays silent, and every download
/// is answered in the next frame.
namespace fuzz::offline {

bool isConnected();
/// The server closes the connections that are open.
void dropConnections();

/// What downloads give from now on; nothing makes them fail. Until then each gives a sound picture or sheet.
void serve(std::string body);

}  // namespace fuzz::offline
