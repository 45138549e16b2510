// The other end of the wire, played step by step by a test. It shares no code with the client.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace loopback {

// How long anything that must happen may take; only a failing test waits that long.
constexpr std::chrono::seconds patience{30};

std::string hex(std::string_view digits); // blanks are ignored
std::string le32(uint32_t value);
std::string field(std::string text, size_t width);
std::string zeros(size_t count);

std::string header(int type, bool packed, uint32_t body_length, uint32_t packed_length);
std::string plain_frame(int type, const std::string& body);
std::string packed_frame(int type, const std::string& body);
std::string incoming_record(const std::string& number, const std::string& text);

// A frame that the client wrote, unpacked.
struct Request {
    int type;
    uint32_t sequence;
    uint32_t session_id;
    std::string body;
};

// A socket's descriptor, closed with it.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept { std::swap(fd_, other.fd_); }
    Descriptor& operator=(Descriptor other) noexcept;
    ~Descriptor();
    int get() const { return fd_; }
    bool readable_within(std::chrono::milliseconds limit) const;

private:
    int fd_ = -1;
};

// An accepted connection. What does not come in time is an exception.
struct Peer {
    std::string read(size_t count);
    Request request();
    void write(const std::string& bytes);
    void answer(int type, const std::string& body) { write(packed_frame(type, body)); }
    std::string read_until_closed();
    void hang_up() { socket = Descriptor(); }

    Descriptor socket;
};

// Listens on a loopback address of its own, so that tests on the gateway's fixed port can run side by side.
class Listener {
public:
    explicit Listener(uint16_t port = 2036);
    Peer accept();
    void close() { socket_ = Descriptor(); }
    void listen_again();
    // Listens again, but with a queue that the connection returned fills: every further connect goes unanswered.
    Descriptor listen_unanswered();
    bool called_within(std::chrono::milliseconds limit) const { return socket_.readable_within(limit); }

    std::string host;
    uint16_t port;

private:
    bool try_listen(int backlog = 16);

    Descriptor socket_;
};

bool accepts_connections(const std::string& host, uint16_t port);

} // namespace loopback
