#include "smsclient/library.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

using namespace loopback;

namespace {

// A real proxy server, running for as long as this lives.
class ProxyServer {
public:
    ProxyServer(std::vector<const char*> command, const Listener& place) {
        command.push_back(nullptr);
        if (posix_spawnp(&pid_, command[0], nullptr, nullptr, const_cast<char**>(command.data()), environ) != 0)
            throw std::runtime_error(std::string(command[0]) + " is not installed");
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (!accepts_connections(place.host, place.port) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    ~ProxyServer() {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }

private:
    pid_t pid_;
};

class Proxies : public LibraryTest {
protected:
    void use_proxy(int type, const char* user, const char* password) {
        ASSERT_EQ(Sms_Proxy(type, proxy.host.c_str(), proxy.port, user, password), 0);
    }

    void expect_only_the_right_password_gets_through(int type) {
        use_proxy(type, "desk", "wrong");
        EXPECT_EQ(start_connect().get(), -1);
        use_proxy(type, "desk", "pass");
        log_in();
        settle();
    }

    Listener proxy{11080};
};

TEST_F(Proxies, HandshakesAreByteExact) {
    struct Step {
        std::string request, reply;
    };
    const std::string host = "127.0.0.9";
    const std::string nameless = "no..such"; // malformed, so that no name server is asked
    const std::string socks4 = hex("0401 07F4 7F000009 00"), granted = hex("005A 0000 00000000");
    const std::string socks5 = hex("05010003 09") + host + hex("07F4"), bound = hex("05000001 00000000 0000");
    const Step anonymous{hex("050100"), hex("0500")}, with_password{hex("05020002"), hex("0502")};
    const std::string credentials = "\1\4desk\4pass";
    const std::string http = "CONNECT 127.0.0.9:2036 HTTP/1.0\r\n", basic = http + "Proxy-Authorization: Basic ";
    const struct {
        int type;
        const char *user, *password;
        std::string server;
        std::vector<Step> steps;
        bool opens;
    } cases[] = {
        {1, "desk", "pass", host, {{socks4, granted}}, true},
        {2, nullptr, nullptr, "localhost", {{hex("0401 07F4 7F000001 00"), granted}}, true},
        {1, nullptr, nullptr, nameless, {{hex("0401 07F4 00000001 00") + nameless + '\0', granted}}, true},
        {1, nullptr, nullptr, host, {{socks4, hex("005B 0000 00000000")}}, false},
        {3, nullptr, "pass", host, {anonymous, {socks5, bound}}, true},
        {3, nullptr, nullptr, host, {anonymous, {socks5, hex("05000004") + zeros(18)}}, true},
        {3, nullptr, nullptr, host, {anonymous, {socks5, hex("05000003 05") + "proxy" + zeros(2)}}, true},
        {3, nullptr, nullptr, host, {anonymous, {socks5, hex("05050001 00000000 0000")}}, false},
        {3, nullptr, nullptr, host, {{anonymous.request, hex("0502")}}, false},
        {3, "desk", "pass", host, {{with_password.request, hex("0500")}, {socks5, bound}}, true},
        {3, "desk", "pass", host, {{with_password.request, hex("05FF")}}, false},
        {3, "desk", "pass", host, {with_password, {credentials, hex("0100")}, {socks5, bound}}, true},
        {3, "desk", nullptr, host, {with_password, {"\1\4desk" + zeros(1), hex("0101")}}, false},
        {4,
         nullptr,
         nullptr,
         host,
         {{http + "\r\n", "http/1.1 200 ok\r\nVia: " + std::string(300, 'v') + "\r\n\r\n"}},
         true},
        {4, "desk", "pass", host, {{basic + "ZGVzazpwYXNz\r\n\r\n", "HTTP/1.0 200 OK\r\n\r\n"}}, true},
        {4, "desk", "pa", host, {{basic + "ZGVzazpwYQ==\r\n\r\n", "HTTP/1.0 407 No\r\n\r\n"}}, false},
        {4, "desk", nullptr, host, {{basic + "ZGVzazo=\r\n\r\n", "HTTP/1.0 407 No\r\n\r\n"}}, false},
        {5, nullptr, nullptr, host, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        use_proxy(c.type, c.user, c.password);
        auto result = start(Sms_Connect, c.server.c_str(), corp_id, "admin", "secret", never_times_out, nullptr);
        peer = proxy.accept();
        for (const auto& [request, reply] : c.steps) {
            EXPECT_EQ(peer.read(request.size()), request);
            peer.write(reply);
        }
        if (c.opens)
            accept_login();
        EXPECT_EQ(result.get(), c.opens ? 0 : -1);
        Sms_DisConnect();
        EXPECT_EQ(peer.read_until_closed(), "");
    }
}

TEST_F(Proxies, ThroughMicrosocks) {
    proxy.close();
    const std::string port = std::to_string(proxy.port);
    const ProxyServer server({"microsocks", "-i", proxy.host.c_str(), "-p", port.c_str(), "-u", "desk", "-P", "pass"},
                             proxy);
    expect_only_the_right_password_gets_through(PROXY_SOCKS5);
}

TEST_F(Proxies, ThroughTinyproxy) {
    proxy.close();
    const std::string settings = testing::TempDir() + "tinyproxy-" + proxy.host + ".conf";
    std::ofstream(settings) << "Listen " << proxy.host << "\nPort " << proxy.port
                            << "\nTimeout 60\nLogLevel Critical\nBasicAuth desk pass\n";
    const ProxyServer server({"tinyproxy", "-d", "-c", settings.c_str()}, proxy);
    std::filesystem::remove(settings);
    expect_only_the_right_password_gets_through(PROXY_HTTP);
}

} // namespace
