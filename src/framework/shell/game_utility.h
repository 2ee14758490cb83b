#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace plume {

class Camera;
class Node;
class Texture;

/// The app's paths and the thread that owns the game, fixed once before the first scene is
/// loaded, and a few small helpers of the shell.
class GameUtility {
public:
    enum class enThreadCount {
        AutomaticHighLoad = -2,
        AutomaticLowLoad = -1,
        None = 0,
        One,
        Two,
        Three,
        Four,
        Five,
        Six,
        Seven,
        Eight,
    };

    static constexpr std::string_view version = "1.0.43";
    static constexpr int buildNum = 1;
    static constexpr std::string_view OS = "Android";
    static constexpr std::string_view ChannelID = "None";
    static constexpr bool useServerData = true;
    static constexpr int IphoneXTopH = 64;

    /// The start-up hook, run once before the first scene: `readonlyFolder` holds the data that
    /// came with the program, `writableFolder` the player's own, which is made if missing. The
    /// calling thread becomes the main thread, and the log starts recording.
    static void OnGameStartUp(const std::filesystem::path& readonlyFolder,
                              const std::filesystem::path& writableFolder);
    static void Init(const std::filesystem::path& readonlyFolder,
                     const std::filesystem::path& writableFolder);

    /// Both end in "/".
    static const std::string& WritablePath() { return s_writablePath; }
    static const std::string& ReadonlyPath() { return s_readonlyPath; }
    static bool isEditorMode() { return s_isEditorMode; }
    static bool isDebugMode() { return s_isDebugMode; }
    static std::thread::id mainThreadID() { return s_mainThreadId; }
    static bool IsMainThread() { return std::this_thread::get_id() == s_mainThreadId; }

    /// The platform tag in bundle addresses and folders.
    static std::string_view Platform() { return "veskAndroid"; }

    /// Makes the folder if it is missing, and answers the path unchanged.
    static std::string GetPath(std::string_view path);
    /// Every run of "/" and "\" becomes one "/".
    static std::string NormalizerDir(std::string_view dir);
    static void GetDebugState(bool& bEnable) { bEnable = true; }

    /// The screen's width over its height, measured once and logged.
    static float AspectRatio();
    /// Whether the screen is wider than 0.6; remembered, as `IsLongScreen` is, in one flag.
    static bool IpadAspectRatio();
    /// Whether the screen is narrower than 0.53.
    static bool IsLongScreen();
    static bool IsIphoneXDevice() { return false; }
    static std::string GetPlayerIPAdress() { return {}; }

    /// "1.50KB" for 1536, "-2.00KB" for -2048; units up to "PB".
    static std::string FormatBytes(float size);
    /// Sets the node's own switch, if there is a node and the switch differs.
    static void _SetActive(Node* node, bool bActive);

    /// Worker threads for the machine: the automatic counts by processors and memory, any other
    /// count as it is.
    static int CalculateThreadCount(enThreadCount count);
    static int CalculateThreadCount(enThreadCount count, int processors, int memoryMegabytes);

    /// What the camera alone sees, drawn once into a new w x h texture that belongs to the
    /// caller. Throws `DataError` without a graphics context.
    static std::shared_ptr<Texture> Snapshoot(const Camera& camera, int w, int h);

private:
    static inline std::string s_writablePath;
    static inline std::string s_readonlyPath;
    static inline bool s_isEditorMode = false;
    static inline bool s_isDebugMode = false;
    static inline std::thread::id s_mainThreadId;
    static inline float s_aspectRatio = -1;
    static inline bool s_ipadAspectRatio = false;
};

}  // namespace plume
