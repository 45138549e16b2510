#include "smsclient/proxy.h"

#include <algorithm>

namespace smsclient {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;

constexpr auto connect_limit = 30s, step_limit = 10s;

void expect(bool agreed) {
    if (!agreed)
        throw LinkError("the proxy refused");
}

Bytes ask(Link& link, ByteView request, size_t reply_size) {
    link.SendAll(request, step_limit);
    return link.ReceiveExact(reply_size, step_limit);
}

Bytes network_order(uint16_t port) {
    return ByteWriter().u8(port >> 8).u8(port).take();
}

Bytes counted(std::string_view text) {
    return ByteWriter().u8(text.size()).raw(text).take();
}

std::string Base64Encode(ByteView bytes) {
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string encoded;
    for (size_t start = 0; start < bytes.size(); start += 3) {
        const ByteView group = bytes.substr(start, 3);
        uint32_t bits = 0;
        for (size_t i = 0; i < group.size(); ++i)
            bits |= u8_at(group, i) << (16 - 8 * i);
        for (size_t i = 0; i < 4; ++i)
            encoded += i <= group.size() ? alphabet[bits >> (18 - 6 * i) & 63] : '=';
    }
    return encoded;
}

// A host that has no address here is left for the proxy to find (SOCKS 4a).
void socks4_handshake(Link& link, const std::string& host, std::optional<Address> address, uint16_t port) {
    const Address target = address.value_or(Address{0, 0, 0, 1});
    Bytes request = "\4\1" + network_order(port) + Bytes(target.begin(), target.end()) + '\0';
    if (!address)
        request += host + '\0';
    expect(ask(link, request, 8).starts_with("\0\x5A"s));
}

void socks5_handshake(Link& link, const std::string& host, uint16_t port, const ProxySettings& proxy) {
    const bool has_user = !proxy.user.empty();
    const Bytes method = ask(link, has_user ? "\5\2\0\2"s : "\5\1\0"s, 2);
    if (has_user && method == "\5\2")
        expect(ask(link, '\1' + counted(proxy.user) + counted(proxy.password), 2).ends_with('\0'));
    else
        expect(method == "\5\0"s);

    const Bytes reply = ask(link, "\5\1\0\3"s + counted(host) + network_order(port), 4);
    expect(reply.starts_with("\5\0"s));

    // The proxy's own address and port are of no interest, but must not be taken for the start of a frame.
    constexpr char by_name = 3, ipv6 = 4;
    size_t address_size = reply.back() == ipv6 ? 16 : 4;
    if (reply.back() == by_name)
        address_size = u8_at(link.ReceiveExact(1, step_limit), 0);
    link.ReceiveExact(address_size + 2, step_limit);
}

// Read byte by byte, since what follows the empty line is the gateway's. A proxy that omits that line is waited out.
std::string receive_http_head(Link& link) {
    constexpr size_t max_size = 8192;
    const auto deadline = Clock::now() + step_limit;
    std::string head;
    while (!head.ends_with("\n\r\n") && !head.ends_with("\n\n")) {
        expect(head.size() < max_size);
        const Bytes next = link.receive_some(1, deadline);
        if (next.empty())
            break;
        head += next;
    }
    return head;
}

void http_handshake(Link& link, const std::string& host, uint16_t port, const ProxySettings& proxy) {
    std::string request = "CONNECT " + host + ':' + std::to_string(port) + " HTTP/1.0\r\n";
    if (!proxy.user.empty())
        request += "Proxy-Authorization: Basic " + Base64Encode(proxy.user + ':' + proxy.password) + "\r\n";
    link.SendAll(request + "\r\n", step_limit);

    std::string head = receive_http_head(link);
    std::ranges::transform(head, head.begin(), [](char c) -> char { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; });
    expect(head.starts_with("HTTP/1.0 200") || head.starts_with("HTTP/1.1 200"));
}

} // namespace

std::unique_ptr<Link> open_link(const std::string& host, uint16_t port, const ProxySettings& proxy, Resolver& resolver,
                                std::stop_token stop) {
    const auto connect = [&](const std::string& name, uint16_t its_port) {
        const auto address = resolver.resolve(name, stop);
        if (!address)
            throw LinkError("unknown host");
        return std::make_unique<Link>(*address, its_port, connect_limit, stop);
    };
    if (proxy.type == PROXY_NONE)
        return connect(host, port);

    auto link = connect(proxy.host, proxy.port);
    switch (proxy.type) {
    case PROXY_SOCKS4:
    case PROXY_SOCKS4A: socks4_handshake(*link, host, resolver.resolve(host, stop), port); break;
    case PROXY_SOCKS5: socks5_handshake(*link, host, port, proxy); break;
    case PROXY_HTTP: http_handshake(*link, host, port, proxy); break;
    default: throw LinkError("unknown proxy type");
    }
    return link;
}

} // namespace smsclient
