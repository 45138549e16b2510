// Whatever a proxy between the desk and the SMS gateway answers its handshake: the first byte picks SOCKS 4, 4a or 5,
// with a user or without, or HTTP CONNECT; the rest is the proxy's answer, after which it hangs up. The link is
// refused, or made where the answer grants it, and then stands right after the answer, at what the gateway says first.
#include "fuzz/grow.h"
#include "smsclient/proxy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

using namespace smsclient;
using namespace std::chrono_literals;

namespace {

void require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "Fault: %s\n", what);
        std::abort();
    }
}

// Listens on a loopback port of its own; each connection is given `answer`, whatever it asks, and hung up on.
class Proxy {
public:
    Proxy() {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t size = sizeof address;
        require(::bind(socket_, reinterpret_cast<sockaddr*>(&address), size) == 0 && ::listen(socket_, 4) == 0 &&
                    ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) == 0,
                "no loopback port to listen on");
        port = ntohs(address.sin_port);
    }

    // Answers the next connection on a thread of its own, which the returned object joins.
    std::jthread answer(std::string answer) {
        return std::jthread([this, answer = std::move(answer)] {
            const int peer = ::accept(socket_, nullptr, nullptr);
            if (peer < 0)
                return;
            for (size_t sent = 0; sent < answer.size();) {
                const ssize_t some = ::send(peer, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
                if (some <= 0)
                    break;
                sent += some;
            }
            ::shutdown(peer, SHUT_WR);
            char ignored[4096];
            while (::recv(peer, ignored, sizeof ignored, 0) > 0) {
            }
            ::close(peer);
        });
    }

    uint16_t port = 0;

private:
    int socket_ = -1;
};

// Where the handshake that succeeded ends in the answer.
size_t consumed(int32_t type, bool with_user, const std::string& answer) {
    if (type == PROXY_SOCKS4 || type == PROXY_SOCKS4A)
        return 8;
    if (type == PROXY_HTTP) {
        const size_t crlf = answer.find("\n\r\n"), lf = answer.find("\n\n");
        return std::min(crlf == std::string::npos ? crlf : crlf + 3, lf == std::string::npos ? lf : lf + 2);
    }
    size_t at = 2 + (with_user && answer.compare(0, 2, "\5\2") == 0 ? 2 : 0);
    const char kind = answer.at(at + 3);
    at += 4;
    if (kind == 3)
        return at + 1 + static_cast<unsigned char>(answer.at(at)) + 2;
    return at + (kind == 4 ? 16 : 4) + 2;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    static Proxy proxy;
    static Resolver resolver;
    constexpr int32_t types[] = {PROXY_SOCKS4, PROXY_SOCKS4A, PROXY_SOCKS5, PROXY_HTTP};
    const int32_t type = types[data[0] % std::size(types)];
    const bool with_user = data[0] & 4;
    const std::string answer(reinterpret_cast<const char*>(data + 1), size - 1);
    const ProxySettings settings{.type = type,
                                 .host = "127.0.0.1",
                                 .port = proxy.port,
                                 .user = with_user ? "desk" : "",
                                 .password = with_user ? "pass" : ""};
    std::jthread answering = proxy.answer(answer);
    std::unique_ptr<Link> link;
    try {
        link = open_link("127.0.0.9", 2036, settings, resolver, {});
    } catch (const LinkError&) {
        return 0;
    }
    const size_t at = consumed(type, with_user, answer);
    require(at <= answer.size(), "a link is made before the proxy's answer is whole");
    const std::string rest = answer.substr(at, 64);
    Bytes next;
    if (!rest.empty())
        try {
            next = link->ReceiveExact(rest.size(), 2s);
        } catch (const LinkError&) {
        }
    require(next == rest, "the link does not stand right after the proxy's answer");
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t max_size, unsigned seed) {
    return fuzz::mutate_or_repeat(data, size, max_size, seed);
}
