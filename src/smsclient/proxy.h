#pragma once

#include "smsclient/network.h"
#include "smsclient/smsclient.h"

namespace smsclient {

// The proxy through which the gateway is reached.
struct ProxySettings {
    int32_t type = PROXY_NONE;
    std::string host;
    uint16_t port = 1080;
    std::string user;
    std::string password;
};

// A link that leads to the host, directly or through the proxy. Throws when none can be made.
std::unique_ptr<Link> open_link(const std::string& host, uint16_t port, const ProxySettings& proxy, Resolver& resolver,
                                std::stop_token stop);

} // namespace smsclient
