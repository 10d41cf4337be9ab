#pragma once

#include <QString>
#include <chrono>
#include <memory>

// Answers whether a host can be reached. The Linux probe resolves the host and opens a TCP
// connection with a short timeout; tests inject their own.
class ConnectivityProbe {
public:
    // NeedsConnection: reachable only once a connection is set up first (never answered by
    // the TCP probe); Failed: the host did not resolve or could not be connected to.
    enum class Answer { Reachable, NeedsConnection, Failed };
    virtual ~ConnectivityProbe() = default;
    virtual Answer probe(const QString& host) = 0;

    // The probe that CommonFuncs::isInternetConnected uses; replaceable by tests.
    static ConnectivityProbe& current();
    static void setCurrent(std::shared_ptr<ConnectivityProbe> probe);
};

class TcpConnectivityProbe : public ConnectivityProbe {
public:
    explicit TcpConnectivityProbe(int port = 443,
                                  std::chrono::milliseconds timeout = std::chrono::seconds(3));
    Answer probe(const QString& host) override;

private:
    int port;
    std::chrono::milliseconds timeout;
};
