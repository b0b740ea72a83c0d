/*
 * Relays loopback traffic between games and one server on a single thread, losing and delaying
 * datagrams but copying TCP streams without either. The constructor binds one port number for both
 * protocols and then starts Run, which polls the sockets in rounds. A datagram from either side
 * first meets the loss draw, then waits in a queue until its delay is over, and is sent on. A
 * connection is paired with an upstream socket of its own and copied directly. The destructor sets
 * a flag, wakes the thread through a pipe and joins it before closing the shared sockets.
 */
#include "drive/lossy_link.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <deque>
#include <map>

namespace velmora::drive {
namespace {

using Clock = std::chrono::steady_clock;
// More than the largest UDP payload, so a datagram is not cut short when it is read.
constexpr std::size_t LargestDatagram = 65536;

sockaddr_in Loopback(std::uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// Returns a non-blocking socket bound to loopback, or -1 with nothing left open. Port 0 lets the
// kernel pick a free one, which PortOf then reads back.
int Bound(int type, std::uint16_t port) {
    const int socket = ::socket(AF_INET, type | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const sockaddr_in address = Loopback(port);
    if (socket < 0 || bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        if (socket >= 0) close(socket);
        return -1;
    }
    return socket;
}

std::uint16_t PortOf(int socket) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

/// A datagram on its way, held back by the line's delay.
struct Delayed {
    // The delay is the same for each datagram, so a queue filled at the back is also sorted by
    // this time.
    Clock::time_point due;
    int socket;
    sockaddr_in to;
    std::vector<std::uint8_t> bytes;
};

/// A game's datagrams go to the server from a socket of their own, so that the answers find their way back.
struct Peer {
    sockaddr_in address;
    // Opened when the game is first heard from, and closed when Run ends.
    int upstream;
};

/// A REST connection, copied both ways as it comes.
struct Pipe {
    int game;
    int server;
};

// Moves at most 16 KiB one way; what is left makes the next poll report the socket again. Returns
// false when the connection is over, by end of stream or by a real error, and the caller then
// closes both ends. Having nothing to read is no error.
bool Copy(int from, int to) {
    std::uint8_t buffer[16384];
    const ssize_t read = recv(from, buffer, sizeof buffer, 0);
    if (read == 0 || (read < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) return false;
    for (ssize_t sent = 0; read > 0 && sent < read;) {
        // Without MSG_NOSIGNAL, writing to a connection the other end has closed would raise
        // SIGPIPE and end the process.
        const ssize_t now = send(to, buffer + sent, std::size_t(read - sent), MSG_NOSIGNAL);
        if (now < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return false;
        if (now < 0) {
            // The receiver's buffer is full. The bytes are already taken from the sender and exist
            // only in this buffer, so they must be sent before returning.
            pollfd writable{to, POLLOUT, 0};
            poll(&writable, 1, 100);
        } else {
            sent += now;
        }
    }
    return true;
}

}  // namespace

LossyLink::LossyLink(std::uint16_t serverPort, Line line, unsigned seed)
    : serverPort_(serverPort), line_(line), random_(seed) {
    // One port number for both, as the server has.
    for (int attempt = 0; attempt < 20 && datagrams_ < 0; ++attempt) {
        connections_ = Bound(SOCK_STREAM, 0);
        if (connections_ < 0) continue;
        datagrams_ = Bound(SOCK_DGRAM, PortOf(connections_));
        // The port the kernel gave for TCP may be taken for UDP. Then both are given up and
        // another number is tried, up to 20 times.
        if (datagrams_ < 0) close(std::exchange(connections_, -1));
    }
    if (datagrams_ < 0 || listen(connections_, 16) != 0 || pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error("The lossy link cannot open its port");
    port_ = PortOf(connections_);
    // Started last, because Run uses the sockets and the pipe set up above.
    thread_ = std::thread([this] { Run(); });
}

LossyLink::~LossyLink() {
    // Set before the byte is written, so that the thread finds it when it wakes. The byte spares
    // waiting out a poll of up to 100 ms.
    stopping_ = true;
    [[maybe_unused]] const auto woken = write(wake_[1], "x", 1);
    // Run may still be using these sockets, so they are closed only after it has returned.
    thread_.join();
    for (const int socket : {datagrams_, connections_, wake_[0], wake_[1]}) close(socket);
}

void LossyLink::Run() {
    const sockaddr_in server = Loopback(serverPort_);
    std::bernoulli_distribution lost(line_.loss);
    std::vector<Peer> peers;
    std::vector<Pipe> pipes;
    std::deque<Delayed> line;
    std::vector<std::uint8_t> buffer(LargestDatagram);

    // Reads one datagram and either drops it or queues it to leave by `through`. It is counted as
    // passed when it is queued, not when it is sent.
    const auto carry = [&](int from, int through, const sockaddr_in* to, sockaddr_in* sender) {
        socklen_t length = sizeof(sockaddr_in);
        const ssize_t read = recvfrom(from, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(sender),
                                      sender ? &length : nullptr);
        if (read <= 0) return;
        if (lost(random_)) {
            ++dropped_;
            return;
        }
        ++passed_;
        // The address is copied, since `to` may point into `peers`, which can move its elements
        // when it grows.
        line.push_back({Clock::now() + line_.delay, through, to ? *to : *sender,
                        std::vector<std::uint8_t>(buffer.begin(), buffer.begin() + read)});
    };

    while (!stopping_) {
        // The order fixes the indices used below: wake pipe 0, datagrams 1, connections 2, then
        // one entry for each peer and two for each pipe. With two peers and one pipe, the peers
        // are at 3 and 4, and the pipe's ends at 5 and 6.
        std::vector<pollfd> watched{{wake_[0], POLLIN, 0}, {datagrams_, POLLIN, 0}, {connections_, POLLIN, 0}};
        for (const Peer& peer : peers) watched.push_back({peer.upstream, POLLIN, 0});
        for (const Pipe& pipe : pipes) {
            watched.push_back({pipe.game, POLLIN, 0});
            watched.push_back({pipe.server, POLLIN, 0});
        }
        int timeout = 100;
        if (!line.empty()) {
            // Rounded up, so that poll does not return just before the datagram is due and spin:
            // 12.3 ms becomes 13. An overdue one gives 0.
            const auto wait = std::chrono::ceil<std::chrono::milliseconds>(line.front().due - Clock::now());
            timeout = std::clamp(int(wait.count()), 0, timeout);
        }
        poll(watched.data(), watched.size(), timeout);
        // Those who come in this round were not watched yet.
        const std::size_t watchedPeers = peers.size(), watchedPipes = pipes.size();

        while (!line.empty() && line.front().due <= Clock::now()) {
            const Delayed& due = line.front();
            sendto(due.socket, due.bytes.data(), due.bytes.size(), 0, reinterpret_cast<const sockaddr*>(&due.to),
                   sizeof due.to);
            line.pop_front();
        }
        if (watched[1].revents & POLLIN) {
            sockaddr_in sender{};
            socklen_t length = sizeof sender;
            // Peeked, to learn which game it comes from before it is carried.
            if (recvfrom(datagrams_, buffer.data(), 1, MSG_PEEK, reinterpret_cast<sockaddr*>(&sender), &length) >= 0) {
                auto peer = std::ranges::find_if(peers, [&](const Peer& each) {
                    return each.address.sin_port == sender.sin_port &&
                           each.address.sin_addr.s_addr == sender.sin_addr.s_addr;
                });
                // The server sees this socket's port as the game's address, so each game stays
                // distinct to it.
                if (peer == peers.end()) peer = peers.insert(peers.end(), {sender, Bound(SOCK_DGRAM, 0)});
                carry(datagrams_, peer->upstream, &server, nullptr);
            }
        }
        if (watched[2].revents & POLLIN) {
            const int game = accept4(connections_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            // Left blocking so that connect finishes before its result is checked; it becomes
            // non-blocking afterwards, as Copy expects.
            const int upstream = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            if (game >= 0 && upstream >= 0 &&
                connect(upstream, reinterpret_cast<const sockaddr*>(&server), sizeof server) == 0) {
                fcntl(upstream, F_SETFL, O_NONBLOCK);
                pipes.push_back({game, upstream});
            } else {
                for (const int socket : {game, upstream}) {
                    if (socket >= 0) close(socket);
                }
            }
        }
        for (std::size_t i = 0; i < watchedPeers; ++i) {
            if (watched[3 + i].revents & POLLIN) carry(peers[i].upstream, datagrams_, &peers[i].address, nullptr);
        }
        const std::size_t firstPipe = 3 + watchedPeers;
        // Starts with the connections accepted in this round, which have no poll results yet; the
        // surviving older ones are added behind them.
        std::vector<Pipe> open(pipes.begin() + std::ptrdiff_t(watchedPipes), pipes.end());
        for (std::size_t i = 0; i < watchedPipes; ++i) {
            const short fromGame = watched[firstPipe + 2 * i].revents,
                        fromServer = watched[firstPipe + 2 * i + 1].revents;
            bool alive = true;
            // A hang-up or an error also goes to Copy, whose recv takes any bytes still waiting
            // before it reports the end.
            if (fromGame & (POLLIN | POLLHUP | POLLERR)) alive = Copy(pipes[i].game, pipes[i].server);
            if (alive && (fromServer & (POLLIN | POLLHUP | POLLERR))) alive = Copy(pipes[i].server, pipes[i].game);
            if (alive) {
                open.push_back(pipes[i]);
            } else {
                close(pipes[i].game);
                close(pipes[i].server);
            }
        }
        pipes = std::move(open);
    }
    for (const Peer& peer : peers) close(peer.upstream);
    for (const Pipe& pipe : pipes) {
        close(pipe.game);
        close(pipe.server);
    }
}

}  // namespace velmora::drive
