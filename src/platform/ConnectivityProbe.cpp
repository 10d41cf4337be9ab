/*
 * Holds one replaceable process-wide probe and implements the default TCP one. It resolves the
 * host, then tries each address with a non-blocking connect bounded by a poll timeout, answering
 * Reachable on the first success.
 */
#include "platform/ConnectivityProbe.h"

#include <QByteArray>
#include <cerrno>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
std::shared_ptr<ConnectivityProbe>& currentProbe() {
    // A function-local static, so the default probe is built on first use.
    static std::shared_ptr<ConnectivityProbe> probe = std::make_shared<TcpConnectivityProbe>();
    return probe;
}

bool connectWithin(const addrinfo* address, std::chrono::milliseconds timeout) {
    // Non-blocking, so connect returns at once with EINPROGRESS instead of waiting for the
    // system's own connect timeout.
    const int fd = socket(address->ai_family, address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                          address->ai_protocol);
    if (fd < 0)
        return false;
    bool connected = ::connect(fd, address->ai_addr, address->ai_addrlen) == 0;
    if (!connected && errno == EINPROGRESS) {
        pollfd pfd{fd, POLLOUT, 0};
        // A result of 1 means the socket became writable, and SO_ERROR then tells success from
        // refusal. A result of 0 is a timeout.
        if (poll(&pfd, 1, int(timeout.count())) == 1) {
            int error = 0;
            socklen_t length = sizeof error;
            connected = getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
        }
    }
    close(fd);
    return connected;
}
} // namespace

ConnectivityProbe& ConnectivityProbe::current() {
    return *currentProbe();
}

void ConnectivityProbe::setCurrent(std::shared_ptr<ConnectivityProbe> probe) {
    // Null restores the default TCP probe, so current() always has a probe to dereference.
    currentProbe() = probe ? std::move(probe) : std::make_shared<TcpConnectivityProbe>();
}

TcpConnectivityProbe::TcpConnectivityProbe(int port, std::chrono::milliseconds timeout)
    : port(port), timeout(timeout) {}

ConnectivityProbe::Answer TcpConnectivityProbe::probe(const QString& host) {
    if (host.isEmpty())
        return Answer::Failed;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* addresses = nullptr;
    const QByteArray service = QByteArray::number(port);
    if (getaddrinfo(host.toUtf8().constData(), service.constData(), &hints, &addresses) != 0)
        return Answer::Failed;
    bool reached = false;
    // Stops at the first reachable address. Each failed address can cost up to the full timeout,
    // so two addresses at 3 s each may take about 6 s.
    for (const addrinfo* a = addresses; a && !reached; a = a->ai_next)
        reached = connectWithin(a, timeout);
    freeaddrinfo(addresses);
    return reached ? Answer::Reachable : Answer::Failed;
}
