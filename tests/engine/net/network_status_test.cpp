/*
 * Compares the engine's list of network interfaces with what Linux publishes under /sys/class/net,
 * so it needs that tree and an interface named lo.
 */
#include "engine/net/network_status.h"

#include <algorithm>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/crypto/bytes.h"

namespace plume {
namespace {

/// What the system's own files say of an interface's hardware address, as hex digits.
std::string AddressFromTheSystem(const std::string& name) {
    // Turns text such as 02:42:ac into 0242ac. If the file cannot be opened, the result is empty.
    std::ifstream file("/sys/class/net/" + name + "/address");
    std::string text;
    std::getline(file, text);
    text.erase(std::remove(text.begin(), text.end(), ':'), text.end());
    return text;
}

TEST(NetworkInterfaces, ListEachInterfaceOnceWithItsHardwareAddress) {
    const std::vector<NetworkInterface> interfaces = ListNetworkInterfaces();
    const auto loopback = std::find_if(interfaces.begin(), interfaces.end(),
                                       [](const auto& entry) { return entry.name == "lo"; });
    // Has to stop the test, because the next lines dereference the iterator.
    ASSERT_NE(loopback, interfaces.end());
    EXPECT_TRUE(loopback->isLoopback);
    EXPECT_TRUE(loopback->hardwareAddress.empty()) << "the loopback's zeros are no address";

    for (const NetworkInterface& entry : interfaces) {
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(std::count_if(interfaces.begin(), interfaces.end(),
                                [&](const auto& other) { return other.name == entry.name; }),
                  1);
        if (entry.isLoopback) continue;
        const std::string expected = AddressFromTheSystem(entry.name);
        // True for zeros alone and also for an empty text. Either way the list must give no
        // address, so 000000000000 is expected as an empty string.
        const bool none = expected.find_first_not_of('0') == std::string::npos;
        EXPECT_EQ(ToHex(entry.hardwareAddress), none ? "" : expected);
    }
}

}  // namespace
}  // namespace plume
