#include "support/engines/cable.h"

#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

namespace {

using namespace std::string_view_literals;

// A socket that `attach` has bound or connected to that address; -1 if it could not.
int socket_at(const QString& host, int port, int (*attach)(int, const sockaddr*, socklen_t)) {
    addrinfo wanted{}, *found = nullptr;
    wanted.ai_family = AF_INET;
    wanted.ai_socktype = SOCK_STREAM;
    if (getaddrinfo(host.toUtf8(), QByteArray::number(port), &wanted, &found) != 0)
        return -1;
    int made = socket(AF_INET, SOCK_STREAM, 0);
    const int on = 1;
    setsockopt(made, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    if (attach(made, found->ai_addr, found->ai_addrlen) != 0)
        close(std::exchange(made, -1));
    freeaddrinfo(found);
    return made;
}

void hang_up(int& end) {
    if (end >= 0)
        close(std::exchange(end, -1));
}

} // namespace

Cable::Cable(const DatabaseAddress& server)
    : far_end_(server), near_end_(server), listener_(socket_at("127.0.0.1", 0, bind)) {
    sockaddr_in bound{};
    socklen_t size = sizeof bound;
    if (listen(listener_, 8) != 0 || getsockname(listener_, reinterpret_cast<sockaddr*>(&bound), &size) != 0)
        throw Error("the cable has no port");
    near_end_.host = "127.0.0.1";
    near_end_.port = ntohs(bound.sin_port);
    relay_ = std::thread([this] { relay(); });
}

Cable::~Cable() {
    ended_ = true;
    relay_.join();
    hang_up(listener_);
    for (Line& line : lines_)
        hang_up(line.desk), hang_up(line.server);
}

void Cable::relay() {
    while (!ended_) {
        std::vector<pollfd> ends;
        for (const Line& line : lines_)
            ends.insert(ends.end(), {{line.desk, POLLIN, 0}, {line.server, POLLIN, 0}});
        ends.push_back({listener_, POLLIN, 0});
        poll(ends.data(), ends.size(), 50);
        for (std::size_t i = 0; i + 1 < ends.size(); ++i)
            if (ends[i].revents)
                carry(lines_[i / 2], i % 2 == 0);
        if (ends.back().revents)
            accept_line();
    }
}

void Cable::accept_line() {
    int desk = accept(listener_, nullptr, nullptr);
    if (broken_ && broken_for_.load() > std::chrono::milliseconds() && std::chrono::steady_clock::now() >= mended_at_)
        broken_ = false;
    if (broken_)
        return hang_up(desk);
    lines_.push_back({desk, socket_at(far_end_.host, far_end_.port, connect)});
}

void Cable::carry(Line& line, bool from_desk) {
    char bytes[1 << 16];
    const ssize_t size = read(from_desk ? line.desk : line.server, bytes, sizeof bytes);
    if (size <= 0)
        return hang_up(line.desk), hang_up(line.server);
    const std::string_view data(bytes, size);
    const bool is_lost = from_desk ? loss_ == Loss::request && data.ends_with("commit\0"sv)
                                   : loss_ == Loss::answer && data.find("COMMIT\0"sv) != data.npos;
    if (!is_lost)
        return void(send(from_desk ? line.server : line.desk, bytes, size, MSG_NOSIGNAL));
    loss_ = Loss::nothing;
    mended_at_ = std::chrono::steady_clock::now() + broken_for_.load();
    broken_ = stays_broken_.load();
    hang_up(line.desk);
}
