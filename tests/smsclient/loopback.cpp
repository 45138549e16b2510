#include "smsclient/loopback.h"

#include <arpa/inet.h>
#include <lzo/lzo1x.h>
#include <poll.h>
#include <unistd.h>

#include <random>
#include <stdexcept>
#include <vector>

namespace loopback {
namespace {

void require(bool condition, const char* otherwise) {
    if (!condition)
        throw std::runtime_error(otherwise);
}

uint32_t word_at(const std::string& bytes, size_t offset) {
    uint32_t value = 0;
    for (size_t i = 4; i-- > 0;)
        value = value << 8 | static_cast<uint8_t>(bytes.at(offset + i));
    return value;
}

lzo_bytep lzo(const std::string& bytes) {
    return reinterpret_cast<lzo_bytep>(const_cast<char*>(bytes.data()));
}

Descriptor new_socket() {
    return Descriptor(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
}

bool at_address(auto call, const Descriptor& socket, const std::string& host, uint16_t port) {
    const sockaddr_in address{AF_INET, htons(port), {inet_addr(host.c_str())}};
    return call(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

// Empty once the client has closed.
std::string read_some(const Descriptor& socket, size_t limit) {
    require(socket.readable_within(patience), "the client neither writes nor closes");
    std::string bytes(limit, '\0');
    bytes.resize(std::max<ssize_t>(recv(socket.get(), bytes.data(), limit, 0), 0));
    return bytes;
}

} // namespace

std::string hex(std::string_view digits) {
    std::string compact(digits), bytes;
    std::erase(compact, ' ');
    for (size_t i = 0; i < compact.size(); i += 2)
        bytes += static_cast<char>(std::stoi(compact.substr(i, 2), nullptr, 16));
    return bytes;
}

std::string le32(uint32_t value) {
    return {char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
}

std::string field(std::string text, size_t width) {
    text.resize(width);
    return text;
}

std::string zeros(size_t count) {
    return field("", count);
}

std::string header(int type, bool packed, uint32_t body_length, uint32_t packed_length) {
    return field({char(type), char(packed)}, 8) + field("\2", 8) + le32(body_length) + le32(packed_length) + "junk";
}

std::string plain_frame(int type, const std::string& body) {
    return header(type, false, body.size(), 0) + body;
}

std::string packed_frame(int type, const std::string& body) {
    std::vector<lzo_align_t> work(LZO1X_1_MEM_COMPRESS / sizeof(lzo_align_t) + 1);
    std::string packed = zeros(2 * body.size() + 100);
    lzo_uint length = 0;
    lzo1x_1_compress(lzo(body), body.size(), lzo(packed), &length, work.data());
    return header(type, true, body.size(), length) + packed.substr(0, length);
}

std::string incoming_record(const std::string& number, const std::string& text) {
    // Monday 7 March 2005, 9:05:02.999
    return "junk" + field(number, 32) + field(text, 180) + hex("D507 0300 0100 0700 0900 0500 0200 E703");
}

Descriptor& Descriptor::operator=(Descriptor other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
}

Descriptor::~Descriptor() {
    if (fd_ >= 0)
        ::close(fd_);
}

bool Descriptor::readable_within(std::chrono::milliseconds limit) const {
    pollfd watched{fd_, POLLIN};
    return poll(&watched, 1, limit.count()) > 0;
}

std::string Peer::read(size_t count) {
    std::string bytes;
    while (bytes.size() < count) {
        const std::string more = read_some(socket, count - bytes.size());
        require(!more.empty(), "the client has closed the connection");
        bytes += more;
    }
    return bytes;
}

Request Peer::request() {
    const std::string head = read(28);
    require(head.substr(1, 3) == hex("010000") && word_at(head, 8) == 2 && word_at(head, 24) == 0, "a wrong header");
    const std::string packed = read(word_at(head, 20)), body = zeros(word_at(head, 16));
    lzo_uint length = body.size();
    const int outcome = lzo1x_decompress_safe(lzo(packed), packed.size(), lzo(body), &length, nullptr);
    require(outcome == LZO_E_OK && length == body.size(), "a body that does not unpack");
    return {head[0], word_at(head, 4), word_at(head, 12), body};
}

void Peer::write(const std::string& bytes) {
    require(send(socket.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes), "cannot write");
}

std::string Peer::read_until_closed() {
    std::string bytes;
    for (std::string more; !(more = read_some(socket, 65536)).empty();)
        bytes += more;
    return bytes;
}

Listener::Listener(uint16_t port) : port(port) {
    std::random_device random;
    const auto octet = [&] { return '.' + std::to_string(1 + random() % 254); };
    for (int attempt = 0; attempt < 10; ++attempt) {
        host = "127" + octet() + octet() + octet();
        if (try_listen())
            return;
    }
    throw std::runtime_error("cannot listen");
}

bool Listener::try_listen(int backlog) {
    socket_ = new_socket();
    const int on = 1;
    setsockopt(socket_.get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    return at_address(bind, socket_, host, port) && listen(socket_.get(), backlog) == 0;
}

void Listener::listen_again() {
    require(try_listen(), "cannot listen");
}

Descriptor Listener::listen_unanswered() {
    require(try_listen(0), "cannot listen");
    Descriptor filler = new_socket();
    require(at_address(connect, filler, host, port), "cannot fill the queue");
    return filler;
}

Peer Listener::accept() {
    require(called_within(patience), "the client does not connect");
    return {Descriptor(accept4(socket_.get(), nullptr, nullptr, SOCK_CLOEXEC))};
}

bool accepts_connections(const std::string& host, uint16_t port) {
    return at_address(connect, new_socket(), host, port);
}

} // namespace loopback
