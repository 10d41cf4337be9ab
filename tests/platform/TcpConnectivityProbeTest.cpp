/*
 * Checks TcpConnectivityProbe against a local QTcpServer. A listening port answers Reachable,
 * while a port whose server has been closed and an empty host answer Failed, each within the
 * two-second limit given.
 */
#include "platform/ConnectivityProbe.h"

#include <QTcpServer>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(TcpConnectivityProbe, ListeningPortIsReachable) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    TcpConnectivityProbe probe(server.serverPort(), 2s);
    EXPECT_EQ(probe.probe("127.0.0.1"), ConnectivityProbe::Answer::Reachable);
}

TEST(TcpConnectivityProbe, ClosedPortAndEmptyHostFail) {
    quint16 closedPort = 0;
    {
        // The server is destroyed at the end of this block. That leaves a port number that was
        // just bound and now has no listener.
        QTcpServer server;
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
        closedPort = server.serverPort();
    }
    TcpConnectivityProbe probe(closedPort, 2s);
    EXPECT_EQ(probe.probe("127.0.0.1"), ConnectivityProbe::Answer::Failed);
    EXPECT_EQ(probe.probe(""), ConnectivityProbe::Answer::Failed);
}
