/*
 * Answers both questions from a fresh list of the system's interface addresses, read anew on each
 * call and freed on return. One function folds the entries into one record per interface; the
 * other stops at the first entry that proves a local network.
 */
#include "engine/net/network_status.h"

#include <algorithm>
#include <memory>

#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <sys/socket.h>

namespace plume {

namespace {

struct AddressesDeleter {
    void operator()(ifaddrs* addresses) const { freeifaddrs(addresses); }
};

using Addresses = std::unique_ptr<ifaddrs, AddressesDeleter>;

// Null on failure, which both callers treat as an empty list: no interfaces, and not reachable.
Addresses SystemAddresses() {
    ifaddrs* addresses = nullptr;
    if (getifaddrs(&addresses) != 0) return nullptr;
    return Addresses(addresses);
}

// The first flag means switched on, the second that the link works; a port without its cable
// typically has just the first.
bool IsUp(unsigned int flags) {
    return (flags & IFF_UP) != 0 && (flags & IFF_RUNNING) != 0;
}

}  // namespace

std::vector<NetworkInterface> ListNetworkInterfaces() {
    std::vector<NetworkInterface> interfaces;
    const Addresses addresses = SystemAddresses();
    // The system lists an interface once for each of its addresses.
    for (const ifaddrs* entry = addresses.get(); entry; entry = entry->ifa_next) {
        auto known = std::find_if(interfaces.begin(), interfaces.end(), [entry](const auto& other) {
            return other.name == entry->ifa_name;
        });
        // The flags come from the interface's first entry; later ones can only add the hardware
        // address.
        if (known == interfaces.end()) {
            interfaces.push_back({.name = entry->ifa_name,
                                  .isLoopback = (entry->ifa_flags & IFF_LOOPBACK) != 0,
                                  .isUp = IsUp(entry->ifa_flags)});
            known = std::prev(interfaces.end());
        }
        // The hardware address comes in an entry of its own family, apart from the IP addresses.
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_PACKET || known->isLoopback) {
            continue;
        }
        const auto* link = reinterpret_cast<const sockaddr_ll*>(entry->ifa_addr);
        // Ethernet uses six of the array's eight bytes; a longer announced length is cut to the
        // array.
        const std::size_t length = std::min<std::size_t>(link->sll_halen, sizeof link->sll_addr);
        std::vector<std::uint8_t> hardware(link->sll_addr, link->sll_addr + length);
        // An address of zeros is none.
        if (std::any_of(hardware.begin(), hardware.end(),
                        [](std::uint8_t byte) { return byte != 0; })) {
            known->hardwareAddress = std::move(hardware);
        }
    }
    return interfaces;
}

Reachability CurrentReachability() {
    const Addresses addresses = SystemAddresses();
    for (const ifaddrs* entry = addresses.get(); entry; entry = entry->ifa_next) {
        if ((entry->ifa_flags & IFF_LOOPBACK) != 0 || !IsUp(entry->ifa_flags) || !entry->ifa_addr) {
            continue;
        }
        const int family = entry->ifa_addr->sa_family;
        // An IPv4 or IPv6 address is required; a hardware address alone does not count.
        if (family == AF_INET || family == AF_INET6) return Reachability::LocalArea;
    }
    return Reachability::NotReachable;
}

}  // namespace plume
