#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plume {

/// One of the device's network interfaces, as the system lists them.
struct NetworkInterface {
    /// The system's name, such as "eth0" or "en0".
    std::string name;
    /// The hardware address, most significant byte first; empty for an interface that has none,
    /// such as the loopback.
    std::vector<std::uint8_t> hardwareAddress;
    bool isLoopback = false;
    /// Switched on, with a link.
    bool isUp = false;
};

/// In the order in which the system lists them; empty if it lists none.
std::vector<NetworkInterface> ListNetworkInterfaces();

/// How the device reaches the network, as far as the device can tell without trying.
enum class Reachability {
    NotReachable,
    /// A telephone network; a phone's host reports it, a desktop never does.
    Carrier,
    LocalArea,
};

/// A local-area network counts when an interface other than the loopback is up and has an
/// address.
Reachability CurrentReachability();

}  // namespace plume
