/*
 * Fills the device profile in one pass: the constructor runs Init, whose getters return nothing
 * but write their own fields and a log line. The values come from stored preferences, the host
 * bridge, the app's settings and the operating system. They are a snapshot, so a network or
 * language that changes during the run is not seen until another Utile is made. Apart from the
 * log, the pass leaves two marks outside the object: the stored first version and the global debug
 * flag.
 */
#include "platform/device/device_profile.h"

#include <fstream>

#include <fmt/format.h>
#include <sys/utsname.h>

#include "engine/core/settings.h"
#include "engine/core/strings.h"
#include "engine/crypto/bytes.h"
#include "engine/net/network_status.h"
#include "engine/storage/preferences.h"
#include "framework/core/framework_log.h"
#include "framework/core/game_flags.h"
#include "platform/host/analytics_bridge.h"

namespace plume {

namespace {

// The spelling belongs to the stored data: under another key the first version would not be found,
// and the current one would be recorded in its place.
constexpr std::string_view kFirstAppVersionKey = "FistGetAppVersion";

/// The desktop's own name for its model, where the firmware gives one.
std::string MachineModel() {
    std::ifstream file("/sys/class/dmi/id/product_name");
    std::string model;
    // A file that cannot be opened leaves the string empty, which leads to "desktop" below.
    // Reading by line also drops the line end.
    std::getline(file, model);
    return model.empty() ? "desktop" : model;
}

std::string SystemDescription() {
    utsname system{};
    if (uname(&system) != 0) return "unknown";
    return fmt::format("{} {}", system.sysname, system.release);
}

}  // namespace

std::string JoinAddressPairs(std::string_view digits) {
    std::string joined;
    // Comparing at + 1 with the size drops an odd last digit, so "0A1B2" gives "0A:1B". It also
    // holds for empty text, where size() - 1 would wrap.
    for (std::size_t at = 0; at + 1 < digits.size(); at += 2) {
        if (!joined.empty()) joined += ':';
        joined += digits.substr(at, 2);
    }
    return joined;
}

Utile::Utile() {
    Init();
}

void Utile::Init() {
    GetUserId();
    GetUserToken();
    GetMobileId();
    GetMacMd5();
    GetPackageName();
    GetAppVersion();
    GetAppVersionName();
    GetMediaSource();
    GetCampaign();
    GetGroup();
    GetAdSet();
    GetOs();
    GetOsVersion();
    GetPhoneModel();
    GetIsUpgradeUser();
    GetCountry();
    GetLang();
    GetInstallDays();
    GetNetType();
    // Last, so that every line above reaches the log whatever the build.
    IsDebug();
}

void Utile::GetUserId() {
    if (const int stored = Prefs::GetInt("userId"); stored != 0) userId = stored;
    Log::Info(fmt::format("userId:{}", userId));
}

void Utile::GetUserToken() {
    userToken = Prefs::GetString("userToken");
    // The token is the player's credential: the log says only whether there is one.
    Log::Info(userToken.empty() ? "userToken:(none)" : "userToken:(stored)");
}

void Utile::GetMobileId() {
    mobileId = Prefs::GetString("mobileId");
    // The host's identifier is used but not stored here, so it is asked for again on the next
    // start unless a "mobileId" has been stored by then.
    if (mobileId.empty()) mobileId = DirarOdidIze::MobileId();
    Log::Info("mobileID:" + mobileId);
}

void Utile::GetMacMd5() {
    // The phone's own interface when there is one, otherwise the first with an address.
    std::string digits;
    for (const NetworkInterface& network : ListNetworkInterfaces()) {
        std::string address;
        for (const std::uint8_t byte : network.hardwareAddress)
            address += fmt::format("{:02X}", byte);
        // The first interface in list order that meets either condition ends the search; "en0"
        // does so even without an address, which leaves the text empty.
        if (network.name == "en0" || !address.empty()) {
            digits = std::move(address);
            break;
        }
    }
    macMd5 = JoinAddressPairs(digits);
    // The length is that of the bare digits: 12 for a six-byte address, 0 when none was found.
    Log::Info(fmt::format("MAC机器码：{}--leng:{}", macMd5, digits.size()));
}

void Utile::GetPackageName() {
    packageName = Settings::Current().Text("app.package");
    Log::Info("包名：" + packageName);
}

void Utile::GetAppVersion() {
    appVersion = DirarOdidIze::AppVersion();
    // Zero means nothing is stored yet. A first run at version 5 stores 5; after an update to 8,
    // appVersion is 8 while appRawVersion stays 5.
    if (const int first = Prefs::GetInt(kFirstAppVersionKey); first != 0) {
        appRawVersion = first;
    } else {
        appRawVersion = appVersion;
        Prefs::SetInt(kFirstAppVersionKey, appVersion);
    }
    Log::Info(fmt::format("现在版本号：{}", appVersion));
    Log::Info(fmt::format("原始版本号：{}", appRawVersion));
}

void Utile::GetAppVersionName() {
    appVersionName = DirarOdidIze::AppVersionName();
    Log::Info("版本名是：" + appVersionName);
}

void Utile::GetMediaSource() {
    mediaSource = DirarOdidIze::MediaSource();
    Log::Info("用户渠道来源：" + mediaSource);
}

void Utile::GetCampaign() {
    adCampaign = DirarOdidIze::AdCampaign();
    Log::Info("用户campaign：" + adCampaign);
}

void Utile::GetGroup() {
    adGroup = DirarOdidIze::AdGroup();
    Log::Info("用户adGroup：" + adGroup);
}

void Utile::GetAdSet() {
    adSet = DirarOdidIze::AdSet();
    Log::Info("用户adSet:" + adSet);
}

void Utile::GetOs() {
    // The desktop is neither of the two phones' systems.
    os = 0;
    Log::Info(fmt::format("设备类型（1安卓，2 ios）:{}", os));
}

void Utile::GetOsVersion() {
    osVersion = SystemDescription();
    Log::Info("设备系统版本号：" + osVersion);
}

void Utile::GetPhoneModel() {
    phoneModel = MachineModel();
    Log::Info("手机设备型号:" + phoneModel);
}

void Utile::GetIsUpgradeUser() {
    isUpgradeUser = false;
    Log::Info("是否VIP用户:False");
}

void Utile::GetCountry() {
    country = ToLowerAscii(DirarOdidIze::Country());
    Log::Info("用户所在国家：" + country);
}

void Utile::GetLang() {
    lang = DirarOdidIze::Lang();
    Log::Info("用户本地语言：" + lang);
}

void Utile::GetInstallDays() {
    installDays = DirarOdidIze::InstallDays();
    Log::Info(fmt::format("用户安装天数：{}", installDays));
}

void Utile::GetNetType() {
    // There is no default case: a value outside these three would leave netType empty, so a new
    // kind of network needs its own case.
    switch (CurrentReachability()) {
        case Reachability::Carrier:
            netType = "运行商网络";
            break;
        case Reachability::LocalArea:
            netType = "wifi";
            break;
        case Reachability::NotReachable:
            netType = "没网络";
            break;
    }
    Log::Info("用户的网络类型是：" + netType);
}

void Utile::IsDebug() {
    GameFlags::isDebug = DirarOdidIze::IsDebug();
}

}  // namespace plume
