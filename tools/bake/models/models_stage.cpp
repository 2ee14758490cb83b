/*
 * Turns the recipes under the assets into a mesh file and a template file for each kind, as the
 * bake's "models" stage. The recipes are read and checked for clashing kinds before the first file
 * is written; then each kind's mesh is built once and feeds both its files. The list at
 * `kMadeList` carries state from one bake to the next: a bake deletes what the old list names and
 * it did not make itself, then replaces the list. `BakedKinds` works back from the mesh paths in
 * that list, so it depends on the form that `MeshPathOf` gives them.
 */
#include "bake/models/models_stage.h"

#include <algorithm>
#include <map>
#include <set>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/failure.h"
#include "engine/core/files.h"
#include "bake/models/contact_sheet.h"
#include "bake/models/item_model.h"

namespace plume::bake {

namespace {

namespace fs = std::filesystem;

// Initialising this constant is what registers the stage; its value is not read.
[[maybe_unused]] const bool kRegistered = RegisterStage({"models", &BakeModels});

/// The list of what the stage made last, beside what it made.
constexpr std::string_view kMadeList = "models/made.txt";

/// Writes the file only if its bytes differ, so that what depends on it is not made again.
void WriteIfChanged(const fs::path& path, const std::string& bytes) {
    if (const std::optional<std::string> old = ReadWholeFile(path); old && *old == bytes) return;
    fs::create_directories(path.parent_path());
    WriteWholeFile(path, bytes);
}

// Key order is kept as inserted and coordinates are rounded to five decimals (0.1234567 becomes
// 0.12346), so equal meshes give equal text for `WriteIfChanged` to compare.
std::string TemplateOf(const RecipeKind& kind, const MeshData& mesh) {
    nlohmann::ordered_json points = nlohmann::ordered_json::array();
    for (const Vec3& p : mesh.hull) {
        const auto round = [](float value) { return std::round(value * 1e5F) / 1e5F; };
        points.push_back({round(p.x), round(p.y), round(p.z)});
    }
    nlohmann::ordered_json node;
    node["name"] = fmt::format("Item_{}", kind.number);
    node["components"]["MeshRenderer"]["mesh"] = MeshPathOf(kind);
    node["components"]["ConvexCollider"]["points"] = std::move(points);
    return node.dump(1) + "\n";
}

}  // namespace

std::string MeshPathOf(const RecipeKind& kind) {
    return fmt::format("models/{}/Item_{}", kind.theme, kind.number);
}

std::string ModelPathOf(const RecipeKind& kind) {
    return fmt::format("ItemPrefab/{}/Item_{}", kind.theme, kind.number);
}

std::vector<Recipe> ReadAllRecipes(const fs::path& assets) {
    const fs::path folder = assets / "items";
    std::vector<fs::path> files;
    if (fs::exists(folder)) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file() && entry.path().extension() == ".item") {
                files.push_back(entry.path());
            }
        }
    }
    // Directory iteration has no fixed order; sorting makes the result repeatable and decides
    // which of two clashing files is reported as the later one.
    std::sort(files.begin(), files.end());
    std::vector<Recipe> recipes;
    std::map<std::pair<std::string, int>, std::string> makers;
    for (const fs::path& file : files) {
        const std::string name = fs::relative(file, assets).generic_string();
        const std::optional<std::string> text = ReadWholeFile(file);
        if (!text) throw DataError(fmt::format("{}: cannot be read", name));
        Recipe recipe = ReadRecipe(*text, name);
        for (const RecipeKind& kind : recipe.kinds) {
            // `try_emplace` leaves an existing entry alone, so `found` still names the first
            // maker. A kind listed twice in one recipe is caught here too.
            const auto [found, added] = makers.try_emplace({kind.theme, kind.number}, name);
            if (!added) {
                throw DataError(fmt::format("{}:{}: kind {} of \"{}\" is made by {} already", name,
                                            kind.line, kind.number, kind.theme, found->second));
            }
        }
        recipes.push_back(std::move(recipe));
    }
    return recipes;
}

std::vector<Recipe> BakeModelData(const StageFolders& folders) {
    std::vector<Recipe> recipes = ReadAllRecipes(folders.assets);
    std::set<std::string> made;
    for (const Recipe& recipe : recipes) {
        for (const RecipeKind& kind : recipe.kinds) {
            const MeshData mesh = BuildItemMesh(recipe, kind);
            const std::string meshFile = MeshPathOf(kind) + ".mesh";
            const std::string templateFile = "templates/" + ModelPathOf(kind) + ".json";
            WriteIfChanged(folders.data / meshFile, WriteMeshData(mesh));
            WriteIfChanged(folders.data / templateFile, TemplateOf(kind, mesh));
            made.insert(meshFile);
            made.insert(templateFile);
        }
    }
    // What an earlier bake made and this one does not goes.
    if (const std::optional<std::string> old = ReadWholeFile(folders.data / kMadeList)) {
        std::size_t at = 0;
        while (at < old->size()) {
            const std::size_t end = std::min(old->find('\n', at), old->size());
            const std::string file = old->substr(at, end - at);
            at = end + 1;
            // `made` must be complete before this runs. If kind 3 of a theme became kind 4, the
            // old Item_3 mesh and template go here; a file that is already gone is no error.
            if (!file.empty() && !made.contains(file)) fs::remove(folders.data / file);
        }
    }
    std::string list;
    // The set is sorted and free of duplicates, so the same kinds give the same list. The order is
    // that of text: Item_10 comes before Item_2.
    for (const std::string& file : made) list += file + "\n";
    WriteIfChanged(folders.data / kMadeList, list);
    return recipes;
}

std::vector<RecipeKind> BakedKinds(const fs::path& data) {
    std::vector<RecipeKind> kinds;
    const std::optional<std::string> list = ReadWholeFile(data / kMadeList);
    if (!list) return kinds;
    std::size_t at = 0;
    while (at < list->size()) {
        const std::size_t end = std::min(list->find('\n', at), list->size());
        const std::string file = list->substr(at, end - at);
        at = end + 1;
        // "models/<theme>/Item_<n>.mesh"
        if (!file.starts_with("models/") || !file.ends_with(".mesh")) continue;
        // For "models/default/Item_3.mesh" the slash is at 14, which gives the theme "default",
        // and `stoi` reads "3.mesh" up to the dot. Only theme and number are recovered; recolours
        // and line keep their defaults.
        const std::size_t slash = file.find('/', 7);
        const std::size_t number = file.find("Item_", slash);
        if (slash == std::string::npos || number == std::string::npos) continue;
        RecipeKind kind;
        kind.theme = file.substr(7, slash - 7);
        kind.number = std::stoi(file.substr(number + 5));
        kinds.push_back(std::move(kind));
    }
    return kinds;
}

void BakeModels(const StageFolders& folders) {
    const std::vector<Recipe> recipes = BakeModelData(folders);
    DrawContactSheets(recipes, folders, folders.data.parent_path() / "sheets");
}

}  // namespace plume::bake
