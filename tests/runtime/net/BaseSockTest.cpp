/*
 * Runs real sockets over the loopback interface, one test for a stream connection and one for
 * datagrams, with ports picked by the system and read back through localPort.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>

#include "runtime/net/BaseSock.h"

using NetEngine::BaseSock;

namespace {

TEST(BaseSock, AnAcceptedSocketKnowsItsPeerAndAClosedOneCannotConnectAgain) {
    BaseSock listener;
    BaseSock client;
    ASSERT_TRUE(listener.Create() && listener.Bind(0, BaseSock::Reach::kLoopback));
    // With no client waiting, Accept comes back empty at once instead of blocking the test.
    EXPECT_FALSE(listener.Accept());
    ASSERT_TRUE(client.Create() && client.Connect("localhost", listener.localPort()));

    const auto peer = listener.Accept().value().GetPeerName().value();
    EXPECT_EQ(peer.host, "127.0.0.1");
    EXPECT_EQ(peer.port, client.localPort());

    client.Close();
    EXPECT_FALSE(client.Connect("localhost", listener.localPort()));
}

TEST(BaseSock, CarriesDatagrams) {
    BaseSock sender;
    BaseSock receiver;
    ASSERT_TRUE(sender.Create(true) && receiver.Create(true) && receiver.Bind(0, BaseSock::Reach::kLoopback));
    const sockaddr_in to{AF_INET, htons(receiver.localPort()), {htonl(INADDR_LOOPBACK)}};
    ASSERT_EQ(sender.SendTo("ping", to), 4u);

    // The string is the receive buffer, so its four bytes must exist beforehand.
    std::string received(4, '\0');
    sockaddr_in from{};
    EXPECT_EQ(receiver.RecvFrom(received, from), 4u);
    EXPECT_EQ(received, "ping");
    // The sender was never bound; its first SendTo gave it this port.
    EXPECT_EQ(ntohs(from.sin_port), sender.localPort());
}

}  // namespace
