/*
 * Rates an Android device by splitting its graphics chip name into lower-case pieces and reading
 * the model number out of them. Too little memory settles the matter before the name is looked at.
 * Otherwise the first pieces choose a chip family, whose function scans the rest for the first
 * number it can judge. The result is eLow when the family is unknown, and an exact match on the
 * device model can replace the tier at the end.
 */
#include "framework/settings/render_quality_detector.h"

#include <array>
#include <charconv>
#include <utility>
#include <vector>

#include "engine/core/strings.h"

namespace plume::DetectRenderQuality {

namespace {

using Q = enGameRenderQuality;

constexpr int kLeastMemoryMegabytes = 1500;
constexpr std::string_view kSeparators = " \t\r\n+-:";

// Splits on any separator and drops empty pieces, so "Mali-T880 MP12" becomes "mali", "t880" and
// "mp12". Everything downstream compares in lower case and relies on this conversion.
std::vector<std::string> Tokens(std::string_view name) {
    const std::string lower = ToLowerAscii(name);
    std::vector<std::string> tokens;
    std::size_t start = 0;
    while (start < lower.size()) {
        const std::size_t end = lower.find_first_of(kSeparators, start);
        const std::size_t stop = end == std::string::npos ? lower.size() : end;
        if (stop > start) tokens.push_back(lower.substr(start, stop - start));
        // When no separator was left, this steps past the end and finishes the loop.
        start = stop + 1;
    }
    return tokens;
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::optional<int> IntegerOf(std::string_view text) {
    int value = 0;
    return TryGetInt(value, text) ? std::optional<int>(value) : std::nullopt;
}

Q PowerVRSeries5(int number, bool multiCore) {
    if (number < 544) return Q::eLow;
    // The 544 is the one model whose tier depends on having several cores.
    if (number == 544) return multiCore ? Q::eMedium : Q::eLow;
    return Q::eMedium;
}

Q PowerVRSeries6(int number) {
    if (number >= 6400) return Q::eHigh;
    if (number >= 6100) return Q::eMedium;
    return Q::eLow;
}

Q MaliOf(int number, bool tSeries) {
    if (number <= 400) return Q::eLow;
    // Within the 400 range only the 450 rises above low.
    if (number < 500) return number == 450 ? Q::eMedium : Q::eLow;
    if (number < 700) {
        if (!tSeries || number < 620) return Q::eLow;
        // For the T series, 620 to 627 is medium and 628 to 699 is high; the same numbers without
        // the T are low.
        return number <= 627 ? Q::eMedium : Q::eHigh;
    }
    return tSeries ? Q::eHigh : Q::eLow;
}

}  // namespace

enGameRenderQuality check_Android(std::string_view gpuName, std::string_view deviceModel,
                                  int memoryMegabytes) {
    Q quality = checkGPU_Android(gpuName, memoryMegabytes);
    checkDevice_Android(deviceModel, quality);
    return quality;
}

enGameRenderQuality checkGPU_Android(std::string_view gpuName, int memoryMegabytes) {
    if (memoryMegabytes < kLeastMemoryMegabytes) return Q::eLow;
    const std::vector<std::string> tokens = Tokens(gpuName);
    // A name made only of separators yields no pieces, and front() on an empty vector is
    // undefined.
    if (tokens.empty()) return Q::eLow;
    const std::string& first = tokens.front();
    if (Contains(first, "vivante")) return Q::eLow;
    if (Contains(first, "adreno")) return checkGPU_Adreno(tokens);
    if (Contains(first, "powervr") || Contains(first, "imagination") || Contains(first, "sgx")) {
        return checkGPU_PowerVR(tokens);
    }
    // The second piece is checked as well, for names that put another word before "mali".
    if (Contains(first, "arm") || Contains(first, "mali") ||
        (tokens.size() > 1 && tokens[1] == "mali")) {
        return checkGPU_Mali(tokens);
    }
    if (Contains(first, "tegra") || Contains(first, "nvidia")) return checkGPU_Tegra(tokens);
    return Q::eLow;
}

enGameRenderQuality checkGPU_Adreno(std::span<const std::string> tokens) {
    for (std::size_t i = 1; i < tokens.size(); ++i) {
        const std::optional<int> version = IntegerOf(tokens[i]);
        // Pieces that are not whole integers are passed over: in "Adreno (TM) 530" the "(tm)" is
        // skipped and 530 decides.
        if (!version) continue;
        const int v = *version;
        if (v < 320) return Q::eLow;
        if (v < 330) return Q::eMedium;
        if (v < 400) return Q::eHigh;
        // The tiers do not rise steadily with the number: 330 is high, 405 is medium and 420 is
        // high again.
        if (v < 420) return Q::eMedium;
        return Q::eHigh;
    }
    return Q::eLow;
}

enGameRenderQuality checkGPU_PowerVR(std::span<const std::string> tokens) {
    bool afterSgx = false;
    for (std::size_t i = 1; i < tokens.size(); ++i) {
        const std::string_view piece = tokens[i];
        if (piece == "sgx") {
            afterSgx = true;
            continue;
        }
        // This wins over a model number that comes later: "PowerVR Rogue G6200" is high, while
        // "PowerVR G6200" is read as 6200 and rated medium.
        if (piece == "rogue") return Q::eHigh;
        if (afterSgx) {
            int number = 0;
            bool multiCore = false;
            const std::size_t mp = piece.find("mp");
            // The core marking may be attached, as in "544mp2", which gives 544 with several cores
            // and so medium. The mp > 0 test leaves out pieces that begin with "mp" and have no
            // number before it.
            if (mp != std::string_view::npos && mp > 0) {
                TryGetInt(number, piece.substr(0, mp));
                multiCore = true;
            } else if (TryGetInt(number, piece)) {
                // With a bare number, the marking may stand in a later piece, as in "sgx 544 mp2".
                for (std::size_t j = i + 1; j < tokens.size() && !multiCore; ++j) {
                    multiCore = Contains(tokens[j], "mp");
                }
            }
            if (number > 0) return PowerVRSeries5(number, multiCore);
        } else if (piece.size() >= 5 && piece[0] == 'g') {
            const bool digitSecond = piece[1] >= '0' && piece[1] <= '9';
            int number = 0;
            // Skips one letter or two before the digits: "g6200" gives 6200 and "gx6450" gives
            // 6450. A piece with anything after the digits leaves 0 and the scan goes on.
            TryGetInt(number, piece.substr(digitSecond ? 1 : 2));
            if (number > 0) return PowerVRSeries6(number);
        }
    }
    return Q::eLow;
}

enGameRenderQuality checkGPU_Mali(std::span<const std::string> tokens) {
    for (std::size_t i = 1; i < tokens.size(); ++i) {
        const std::string_view piece = tokens[i];
        if (piece.size() < 3) continue;
        const bool tSeries = piece.front() == 't';
        const std::size_t skip = tSeries ? 1 : 0;
        const std::size_t mp = piece.rfind("mp");
        int number = 0;
        if (mp != std::string_view::npos && mp > 0) {
            // Takes the digits between the optional T and the core marking: for "t880mp4", mp is 4
            // and skip is 1, so three characters, "880", are parsed.
            TryGetInt(number, piece.substr(skip, mp > skip ? mp - skip : 0));
        } else {
            TryGetInt(number, piece.substr(skip));
        }
        // Zero means that the piece held no usable number, as with "mp12", so the next one is
        // tried.
        if (number > 0) return MaliOf(number, tSeries);
    }
    return Q::eLow;
}

enGameRenderQuality checkGPU_Tegra(std::span<const std::string> tokens) {
    bool smallNumber = false;
    for (std::size_t i = 1; i < tokens.size(); ++i) {
        if (tokens[i] == "k1") return Q::eHigh;
        const std::optional<int> number = IntegerOf(tokens[i]);
        if (!number) continue;
        if (*number > 3) return Q::eHigh;
        if (*number == 3) return Q::eMedium;
        // A number below 3 does not decide at once, because a later piece may still raise the
        // tier. With no number at all the answer is medium, not low.
        smallNumber = true;
    }
    return smallNumber ? Q::eLow : Q::eMedium;
}

void checkDevice_Android(std::string_view deviceModel, enGameRenderQuality& q) {
    static constexpr std::array<std::pair<std::string_view, Q>, 7> kModels{{
        {"samsung gt-s7568i", Q::eLow},
        {"xiaomi 1s", Q::eMedium},
        {"xiaomi 2013022", Q::eMedium},
        {"samsung sch-i959", Q::eMedium},
        {"xiaomi mi 3", Q::eHigh},
        {"xiaomi mi 2a", Q::eMedium},
        {"xiaomi hm 1sc", Q::eLow},
    }};
    const std::string model = ToLowerAscii(deviceModel);
    for (const auto& [name, quality] : kModels) {
        // The whole model string must match apart from ASCII case; without a match the caller's
        // tier stays as it was.
        if (model == name) q = quality;
    }
}

bool TryGetInt(int& val, std::optional<std::string_view> str) {
    // Cleared before parsing, so callers that ignore the return value can test the number against
    // zero.
    val = 0;
    if (!str) return true;
    std::string_view text = *str;
    // std::from_chars accepts a minus but not a plus, so one plus is removed by hand.
    if (text.starts_with('+')) text.remove_prefix(1);
    if (text.empty() || text.starts_with('+')) return false;
    int parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // The entire text has to be consumed: "530a" fails, and so does a number too large for an int.
    if (error != std::errc() || end != text.data() + text.size()) return false;
    val = parsed;
    return true;
}

}  // namespace plume::DetectRenderQuality
