#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace plume {

/// The device and install profile: the device, the app's version and the player's attribution,
/// collected once at start and copied into the device record of every ranking request. Making
/// one collects it all, writing a line a value to the game's log, stores the first app version
/// ever seen, and at last hands the host's debug report to `GameFlags::isDebug`. Main thread
/// only.
struct Utile {
    /// Collects the profile.
    Utile();

    /// The stored "userId"; 0 if none.
    std::int64_t userId = 0;
    /// The stored "userToken"; "" if none.
    std::string userToken;
    /// The stored "mobileId", or the host's.
    std::string mobileId;
    /// The first network interface's hardware address, as 0A:1B:2C:3D:4E:5F.
    std::string macMd5;
    std::string packageName;
    std::int32_t appVersion = 0;
    /// The first `appVersion` ever seen on the device.
    std::int32_t appRawVersion = 0;
    std::string appVersionName;
    std::string mediaSource;
    std::string adCampaign;
    std::string adGroup;
    std::string adSet;
    /// 1 on Android, 2 on iOS, otherwise 0.
    std::int32_t os = 0;
    std::string osVersion;
    std::string phoneModel;
    bool isUpgradeUser = false;
    /// Lower case.
    std::string country;
    std::string lang;
    std::int32_t installDays = 0;
    /// "运行商网络" (a carrier's network), "wifi" or "没网络" (none).
    std::string netType;
    /// Not measured: 0, "" and 0.
    float screenInch = 0;
    std::string screenWH;
    std::int32_t dpi = 0;

    /// Copies the host's debug report into `GameFlags::isDebug`.
    void IsDebug();
    /// Nothing; kept for the host's vocabulary.
    void IsBonusShow() {}

    /// The profile of this run, once the loading state has made it; the player's data refers to
    /// it as its `Utile`.
    static inline std::unique_ptr<Utile> current;

private:
    void Init();
    void GetUserId();
    void GetUserToken();
    void GetMobileId();
    void GetMacMd5();
    void GetPackageName();
    void GetAppVersion();
    void GetAppVersionName();
    void GetMediaSource();
    void GetCampaign();
    void GetGroup();
    void GetAdSet();
    void GetOs();
    void GetOsVersion();
    void GetPhoneModel();
    void GetIsUpgradeUser();
    void GetCountry();
    void GetLang();
    void GetInstallDays();
    void GetNetType();
};

/// The hardware address as text: pairs of the hexadecimal digits, upper case, joined by ":"; an
/// odd last digit is dropped.
std::string JoinAddressPairs(std::string_view digits);

}  // namespace plume
