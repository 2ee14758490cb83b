/*
 * Turns the JSON text of a template into a tree of nodes, in three stages. The first works on JSON
 * alone: parameters are put in place, and a node with `use` becomes the piece that it names, with
 * the node's own members laid over it. `Build` then makes the nodes and attaches their components,
 * but only queues the components' fields. The queue is read last, when the whole tree stands.
 * Problems are thrown as `DataError` on the way, and `TemplateReader::Read` puts the file's name
 * before a message that lacks one.
 */
#include "engine/content/template.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/failure.h"
#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"

namespace plume {

namespace {

// `TemplateReader::Read` also takes a message that starts with this as one that already names its
// file.
constexpr std::string_view kFolder = "templates/";
/// Deeper than any sensible nesting of pieces; beyond it a piece surely uses itself.
constexpr int kDeepestUse = 32;

// `Build` refuses a member that is not listed here, so a misspelt one fails instead of being
// ignored. A member that `ReadPlacement` learns to read has to be added.
constexpr std::array kNodeMembers = {
    "name", "tag",  "active", "layer",      "position", "rotation", "scale", "anchor", "pivot",
    "at",   "size", "inset",  "components", "children", "use",      "with",  "params"};

struct AnchorPreset {
    std::string_view name;
    Vec4 anchors;  // min x, min y, max x, max y
};

// Here y is 1 at the top. Where the two corners are equal the anchor is a point; where they differ
// it spans that axis, as "stretch-top" runs from x 0 to 1 at y 1.
constexpr std::array kAnchorPresets = {
    AnchorPreset{"center", {0.5F, 0.5F, 0.5F, 0.5F}},
    AnchorPreset{"top", {0.5F, 1, 0.5F, 1}},
    AnchorPreset{"bottom", {0.5F, 0, 0.5F, 0}},
    AnchorPreset{"left", {0, 0.5F, 0, 0.5F}},
    AnchorPreset{"right", {1, 0.5F, 1, 0.5F}},
    AnchorPreset{"top-left", {0, 1, 0, 1}},
    AnchorPreset{"top-right", {1, 1, 1, 1}},
    AnchorPreset{"bottom-left", {0, 0, 0, 0}},
    AnchorPreset{"bottom-right", {1, 0, 1, 0}},
    AnchorPreset{"stretch", {0, 0, 1, 1}},
    AnchorPreset{"stretch-top", {0, 1, 1, 1}},
    AnchorPreset{"stretch-middle", {0, 0.5F, 1, 0.5F}},
    AnchorPreset{"stretch-bottom", {0, 0, 1, 0}},
    AnchorPreset{"stretch-left", {0, 0, 0, 1}},
    AnchorPreset{"stretch-right", {1, 0, 1, 1}},
};

std::string FileOf(std::string_view path) {
    return fmt::format("{}{}{}", kFolder, path, Template::kExtension);
}

/// The file's own name: "Forms/Shop" for "templates/Forms/Shop.json".
std::string NameOfFile(std::string_view fileName) {
    // Everything up to the last slash goes, then the extension: "templates/Forms/Shop.json"
    // becomes "Shop.json" and then "Shop".
    std::string_view name = fileName;
    if (const std::size_t slash = name.rfind('/'); slash != std::string_view::npos) {
        name.remove_prefix(slash + 1);
    }
    if (name.ends_with(Template::kExtension)) name.remove_suffix(Template::kExtension.size());
    return std::string(name);
}

/// The node's name; empty if it has none.
std::string NameIn(const Json& node) {
    // A value that is no object counts as nameless here, because `Expand` asks for a child's name
    // before it checks the child and reports it properly.
    const auto name = node.is_object() ? node.find("name") : node.end();
    if (!node.is_object() || name == node.end()) return {};
    if (!name->is_string()) throw DataError(fmt::format("a name is a text, not {}", name->dump()));
    return name->get<std::string>();
}

/// Puts the values of the parameters in the place of "$name", and leaves out what becomes null.
void Substitute(Json& json, const Json& values) {
    if (json.is_string()) {
        const std::string& text = json.get_ref<const std::string&>();
        if (text.size() > 1 && text.front() == '$') {
            // A text that is nothing but "$name" takes the value whole and keeps its type: with
            // `count` at 3, "$count" becomes the number 3, while "x$count" further down becomes
            // the text "x3".
            if (const auto found = values.find(text.substr(1)); found != values.end()) {
                json = *found;
                return;
            }
        }
        if (text.find('$') == std::string::npos) return;
        // Inside a longer text; the longest names first, so that "$size" leaves "$sizeX" alone.
        std::vector<std::pair<std::string, const Json*>> names;
        for (const auto& [name, value] : values.items()) names.emplace_back(name, &value);
        std::sort(names.begin(), names.end(),
                  [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
        std::string replaced = text;
        for (const auto& [name, value] : names) {
            // A boolean, null, list or object has no form inside a longer text, so its "$name"
            // stays as written.
            if (!value->is_string() && !value->is_number()) continue;
            const std::string shown =
                value->is_string() ? value->get<std::string>() : value->dump();
            // With `size` at 5 and no `sizeX`, "$sizeX" turns into "5X"; with both given, `sizeX`
            // has already been replaced by the time `size` has its turn.
            replaced = ReplaceAll(replaced, fmt::format("${}", name), shown);
        }
        json = std::move(replaced);
    } else if (json.is_array()) {
        // A null element stays in its list, so the others keep their places; only members of
        // objects are left out.
        for (Json& element : json) Substitute(element, values);
    } else if (json.is_object()) {
        for (auto member = json.begin(); member != json.end();) {
            Substitute(member.value(), values);
            // `erase` returns the member after the removed one, so the loop must not step again. A
            // parameter whose default is null thus makes the member that takes it optional.
            member = member.value().is_null() ? json.erase(member) : std::next(member);
        }
    }
}

}  // namespace

/// Builds the nodes of one template file, and fails with its name and the node.
class TemplateReader {
public:
    TemplateReader(std::string fileName, const ContentSource& source)
        : m_fileName(std::move(fileName)), m_source(source) {}

    std::unique_ptr<Node> Read(std::string_view text) {
        try {
            return ReadFile(text);
        } catch (const DataError& error) {
            // Every message names a file: this one, or a piece that it uses.
            const std::string_view message = error.what();
            // Rethrowing as it is keeps the name from appearing twice. Both tests are needed:
            // `Parse` accepts a file name outside the folder, and a piece's errors name the
            // piece's file. A bare message, such as the one from `NameIn`, gets the prefix below.
            if (message.starts_with(m_fileName) || message.starts_with(kFolder)) throw;
            throw DataError(fmt::format("{}: {}", m_fileName, message));
        }
    }

private:
    std::unique_ptr<Node> ReadFile(std::string_view text) {
        Json root = ParseJsonFile(text, m_fileName);
        if (!root.is_object())
            throw DataError(fmt::format("{}: a template is an object", m_fileName));
        // Set before expansion, so that a root with `use` is named after its own file: `LayOver`
        // puts this name over the piece's.
        if (!root.contains("name")) root["name"] = NameOfFile(m_fileName);
        // The first file is not in the list, so one that uses itself is caught a round later, when
        // it comes up as a piece for the second time.
        std::vector<std::string> using_;
        Json expanded = ExpandRoot(std::move(root), m_fileName, using_);
        std::unique_ptr<Node> node = Build(expanded, nullptr, "");
        // `ReadInto` is handed the node as well as the component, and from here on it never sees a
        // half-built tree.
        for (const PendingFields& pending : m_pending) ReadFields(pending);
        return node;
    }

    // The pointers stay good because nodes live on the heap: `Adopt` takes over the owning
    // pointer, and the node itself does not move.
    struct PendingFields {
        Node* node;
        Component* component;
        // The whole key, such as "Image#2", so that a message tells two components of one class
        // apart.
        std::string className;
        Json fields;
    };

    // The file named is the one being read, even for a node inside a piece. During expansion, the
    // path of such a node starts at the piece's own root.
    [[noreturn]] void Fail(std::string_view where, std::string_view problem) const {
        throw DataError(fmt::format("{}: node \"{}\": {}", m_fileName, where, problem));
    }

    /// A piece that a file uses, with the values given to its parameters.
    Json LoadPiece(std::string_view path, std::string_view where,
                   std::vector<std::string>& using_) {
        const std::string file = FileOf(path);
        // `using_` is the chain of pieces that leads here, not all those seen so far. It is kept
        // in lower case, so that another spelling of the same path cannot slip past. A chain that
        // reaches the depth limit gets the same message.
        if (std::find(using_.begin(), using_.end(), ToLowerAscii(file)) != using_.end() ||
            using_.size() >= kDeepestUse) {
            Fail(where, fmt::format("the piece \"{}\" uses itself", path));
        }
        std::optional<std::string> text = m_source.Read(file);
        // Comparing addresses avoids asking the built-in files a second time when they are the
        // source already.
        if (!text && &m_source != &Resources::BuiltIn()) text = Resources::BuiltIn().Read(file);
        if (!text) Fail(where, fmt::format("there is no piece \"{}\"", path));
        // This goes into the caller's own copy of the chain, which then serves for expanding what
        // is inside the piece.
        using_.push_back(ToLowerAscii(file));
        Json piece = ParseJsonFile(*text, file);
        if (!piece.is_object()) throw DataError(fmt::format("{}: a template is an object", file));
        // A node that uses the piece and has no name of its own ends up with this one.
        if (!piece.contains("name")) piece["name"] = NameOfFile(file);
        return piece;
    }

    /// A file's root: its parameters take their defaults or the given values, then it is
    /// expanded like any node.
    Json ExpandRoot(Json root, std::string_view file, std::vector<std::string>& using_,
                    const Json* with = nullptr) {
        if (!root.is_object()) throw DataError(fmt::format("{}: a template is an object", file));
        Json values = Json::object();
        if (const auto params = root.find("params"); params != root.end()) {
            if (!params->is_object()) {
                throw DataError(fmt::format("{}: \"params\" is an object of defaults", file));
            }
            values = *params;
            // The values are copied by now, and `Expand` refuses any node that still has "params".
            root.erase(params);
        }
        if (with) {
            for (const auto& [name, value] : with->items()) {
                // Only declared parameters can be given. With the defaults {"title": "Shop",
                // "count": 3}, a `with` of {"count": 5} leaves the title and makes the count 5,
                // while {"cuont": 5} throws.
                if (!values.contains(name)) {
                    throw DataError(fmt::format("{}: there is no parameter \"{}\"", file, name));
                }
                values[name] = value;
            }
        }
        // This has to come before `Expand`: a nested "use" or "with" may itself hold "$name", and
        // is filled from this file's values before the nested piece is loaded. The nested piece
        // then sees only its own parameters.
        if (!values.empty()) Substitute(root, values);
        const std::string name = NameIn(root);
        return Expand(std::move(root), name, using_);
    }

    /// The node with every `use` inside it laid over its piece.
    Json Expand(Json node, const std::string& where, std::vector<std::string>& using_) {
        if (!node.is_object()) Fail(where, "a node is an object");
        if (node.contains("params")) Fail(where, "only the root of a piece has \"params\"");
        const std::string name = NameIn(node);
        const std::string here = where.empty() ? name : where;

        if (const auto use = node.find("use"); use != node.end()) {
            if (!use->is_string()) Fail(here, "\"use\" names a template");
            const std::string path = use->get<std::string>();
            Json with = Json::object();
            if (const auto given = node.find("with"); given != node.end()) {
                if (!given->is_object()) Fail(here, "\"with\" is an object of values");
                with = *given;
            }
            // What is left of the node is laid over the piece, so these two must go or they would
            // end up in the result.
            node.erase("use");
            node.erase("with");
            // A copy for each use, so that two siblings may use the same piece; only a piece
            // inside itself is refused.
            std::vector<std::string> inner = using_;
            Json piece = LoadPiece(path, here, inner);
            piece = ExpandRoot(std::move(piece), FileOf(path), inner, &with);
            // The piece is fully expanded here, but the node's children are not: `MergeChildren`
            // expands them. They belong to the using file, so they get its chain, without this
            // piece, and may use the piece again.
            return LayOver(std::move(piece), std::move(node), here, using_);
        }
        if (node.contains("with")) Fail(here, "\"with\" goes with \"use\"");

        if (const auto children = node.find("children"); children != node.end()) {
            if (!children->is_array()) Fail(here, "\"children\" is a list");
            for (Json& child : *children) {
                // Taken first, because the child is moved from in the call below.
                const std::string childName = NameIn(child);
                child = Expand(std::move(child), fmt::format("{}/{}", here, childName), using_);
            }
        }
        return node;
    }

    /// The piece with the node's members over it.
    Json LayOver(Json piece, Json node, const std::string& where,
                 std::vector<std::string>& using_) {
        for (auto& [member, value] : node.items()) {
            if (member == "components") {
                MergeComponents(piece, value, where);
            } else if (member == "children") {
                MergeChildren(piece, value, where, using_);
            } else {
                // Any other member replaces the piece's whole: a "position" is not blended by
                // axis.
                piece[member] = value;
            }
        }
        return piece;
    }

    // Merges field by field. Over {"Label": {"text": "A", "size": 20}}, the components {"Label":
    // {"text": "B", "size": null}} leave {"Label": {"text": "B"}}, and {"Label": null} removes the
    // label. Keys are compared whole, so "Label#2" never touches "Label".
    void MergeComponents(Json& piece, const Json& components, const std::string& where) {
        if (!components.is_object()) Fail(where, "\"components\" is an object");
        // `[]` adds a null member when the piece has no components, and the next line makes it an
        // object.
        Json& merged = piece["components"];
        if (merged.is_null()) merged = Json::object();
        for (const auto& [className, fields] : components.items()) {
            if (fields.is_null()) {
                merged.erase(className);
                continue;
            }
            if (!fields.is_object())
                Fail(where, fmt::format("the fields of \"{}\" are an object", className));
            Json& target = merged[className];
            if (target.is_null()) target = Json::object();
            for (const auto& [field, value] : fields.items()) {
                if (value.is_null()) {
                    target.erase(field);
                } else {
                    target[field] = value;
                }
            }
        }
    }

    void MergeChildren(Json& piece, const Json& children, const std::string& where,
                       std::vector<std::string>& using_) {
        if (!children.is_array()) Fail(where, "\"children\" is a list");
        Json& merged = piece["children"];
        if (merged.is_null()) merged = Json::array();
        for (const Json& child : children) {
            if (!child.is_object()) Fail(where, "a node is an object");
            const std::string name = NameIn(child);
            const std::string here = fmt::format("{}/{}", where, name);
            auto same = std::find_if(merged.begin(), merged.end(), [&](const Json& existing) {
                // Nameless children never match, so each is added as a new one.
                return !name.empty() && NameIn(existing) == name;
            });
            // A new name goes after the piece's children, a child with `use` takes the place of
            // its namesake, and any other is laid over it. Since `merged` grows meanwhile, a
            // second child of the same name in this list meets the first.
            if (same == merged.end()) {
                merged.push_back(Expand(child, here, using_));
            } else if (child.contains("use")) {
                *same = Expand(child, here, using_);
            } else {
                *same = LayOver(std::move(*same), child, here, using_);
            }
        }
    }

    // Checks and builds one node, then its children. The path in `where` is made of names from the
    // root, such as "Shop/List/Row".
    std::unique_ptr<Node> Build(const Json& json, Node* parent, const std::string& parentPath) {
        const std::string name = NameIn(json);
        const std::string where = parentPath.empty() ? name : parentPath + "/" + name;
        for (const auto& [member, value] : json.items()) {
            if (std::find(kNodeMembers.begin(), kNodeMembers.end(), member) == kNodeMembers.end()) {
                Fail(where, fmt::format("there is no member \"{}\"", member));
            }
        }

        auto node = std::make_unique<Node>();
        Node& built = *node;
        try {
            built.m_name = name;
            // Set before `ReadPlacement`, so that the node's own "layer" wins. Without one, a
            // child of a node on layer 5 is on layer 5 too, and passes that on to its children.
            if (parent) built.m_layer = parent->m_layer;
            ReadPlacement(json, built);
        } catch (const DataError& error) {
            Fail(where, error.what());
        }
        // For a child, `node` is null from here on, and the rest works through `built`.
        if (parent) parent->Adopt(std::move(node));

        if (const auto components = json.find("components"); components != json.end()) {
            if (!components->is_object()) Fail(where, "\"components\" is an object");
            for (const auto& [key, fields] : components->items()) {
                // JSON keys are unique, so a suffix lets a node have several components of one
                // class: "Image" and "Image#2" both find "Image". Without a "#", `substr` keeps
                // the whole key.
                const std::string className = key.substr(0, key.find('#'));
                const ComponentType* type = ComponentRegistry::Instance().Find(className);
                if (!type)
                    Fail(where, fmt::format("there is no component class \"{}\"", className));
                if (!fields.is_object()) {
                    Fail(where, fmt::format("the fields of \"{}\" are an object", key));
                }
                Component& component = built.Attach(*type);
                Json own = fields;
                // "enabled" belongs to every component and not to the fields of its class, so it
                // is applied at once and taken out of what `ReadInto` gets.
                if (const auto enabled = own.find("enabled"); enabled != own.end()) {
                    if (!enabled->is_boolean())
                        Fail(where, fmt::format("\"{}\": \"enabled\" is true or false", key));
                    component.SetEnabled(enabled->get<bool>());
                    own.erase(enabled);
                }
                m_pending.push_back({&built, &component, key, std::move(own)});
            }
        }
        if (const auto children = json.find("children"); children != json.end()) {
            for (const Json& child : *children) Build(child, &built, where);
        }
        // Null for a child, which its parent now owns; only the root is handed to the caller.
        return node;
    }

    // A member that is absent leaves the node's value as it is. Errors are thrown without a path,
    // which `Build` adds.
    void ReadPlacement(const Json& json, Node& node) const {
        if (const auto tag = json.find("tag"); tag != json.end())
            node.m_tag = JsonAs<std::string>(*tag);
        if (const auto active = json.find("active"); active != json.end()) {
            node.m_activeSelf = JsonAs<bool>(*active);
        }
        if (const auto layer = json.find("layer"); layer != json.end()) {
            const int value = JsonAs<int>(*layer);
            if (value < 0 || value > 31) throw DataError("\"layer\" is from 0 to 31");
            node.m_layer = value;
        }
        if (const auto position = json.find("position"); position != json.end()) {
            node.m_position = JsonAs<Vec3>(*position);
        }
        if (const auto rotation = json.find("rotation"); rotation != json.end()) {
            node.m_rotation = FromEuler(JsonAs<Vec3>(*rotation));
        }
        if (const auto scale = json.find("scale"); scale != json.end()) {
            node.m_scale = JsonAs<Vec3>(*scale);
        }

        // One of these members is enough to give the node a layout, even "pivot" alone; the others
        // then keep the defaults of `RectLayout`.
        const bool hasRect = std::any_of(kRectMembers.begin(), kRectMembers.end(),
                                         [&](const char* member) { return json.contains(member); });
        if (!hasRect) return;
        if (json.contains("inset") && (json.contains("at") || json.contains("size"))) {
            throw DataError("\"inset\" stands in place of \"at\" and \"size\"");
        }
        Node::RectLayout layout;
        if (const auto anchor = json.find("anchor"); anchor != json.end()) {
            const Vec4 anchors = ReadAnchor(*anchor);
            layout.anchorMin = {anchors.x, anchors.y};
            layout.anchorMax = {anchors.z, anchors.w};
        }
        if (const auto pivot = json.find("pivot"); pivot != json.end())
            layout.pivot = JsonAs<Vec2>(*pivot);
        if (const auto at = json.find("at"); at != json.end()) layout.position = JsonAs<Vec2>(*at);
        if (const auto size = json.find("size"); size != json.end())
            layout.sizeDelta = JsonAs<Vec2>(*size);
        // Stored before the inset is applied, since `SetOffsets` works on the node and not on the
        // local `layout`.
        node.m_layout = layout;
        if (const auto inset = json.find("inset"); inset != json.end()) {
            // The order is left, bottom, right, top, each counted inwards: [10, 20, 30, 40] gives
            // the offsets {10, 20} and {-30, -40}.
            const Vec4 sides = JsonAs<Vec4>(*inset);
            node.SetOffsets({sides.x, sides.y}, {-sides.z, -sides.w});
        }
    }

    static Vec4 ReadAnchor(const Json& json) {
        if (json.is_string()) {
            const std::string& name = json.get_ref<const std::string&>();
            for (const AnchorPreset& preset : kAnchorPresets) {
                if (preset.name == name) return preset.anchors;
            }
            throw DataError(fmt::format("there is no anchor \"{}\"", name));
        }
        if (json.is_array() && json.size() == 2) {
            // A point serves as both corners: [0.5, 1] becomes {0.5, 1, 0.5, 1}, the same as
            // "top".
            const Vec2 point = JsonAs<Vec2>(json);
            return {point, point};
        }
        if (json.is_array() && json.size() == 4) return JsonAs<Vec4>(json);
        throw DataError(
            fmt::format("expected an anchor's name, [x, y] or [minX, minY, maxX, maxY], found {}",
                        json.dump()));
    }

    void ReadFields(const PendingFields& pending) const {
        try {
            Fields::ReadInto(*pending.component, pending.fields, pending.node);
        } catch (const DataError& error) {
            Fail(pending.node->Path(),
                 fmt::format("component \"{}\": {}", pending.className, error.what()));
        }
    }

    // These must be in `kNodeMembers` as well, or `Build` refuses them before they are read.
    static constexpr std::array kRectMembers = {"anchor", "pivot", "at", "size", "inset"};

    std::string m_fileName;
    // Not owned: the source has to outlive the reader, though the finished template does not refer
    // to it.
    const ContentSource& m_source;
    // Never emptied, and it points into the tree just built, so a reader serves for one file only.
    std::vector<PendingFields> m_pending;
};

std::shared_ptr<Template> Template::Read(const ContentSource& source, const std::string& path) {
    const std::string file = FileOf(path);
    const std::optional<std::string> text = source.Read(file);
    // Only the template's own file may be missing quietly; a missing piece throws from
    // `LoadPiece`.
    if (!text) return nullptr;
    return Parse(*text, file, source);
}

std::shared_ptr<Template> Template::Parse(std::string_view text, std::string_view fileName,
                                          const ContentSource& source) {
    // The name heads the messages and names a root that has no name; no file is opened by it.
    TemplateReader reader{std::string(fileName), source};
    return std::make_shared<Template>(reader.Read(text));
}

std::size_t Template::ByteSize() const {
    std::size_t size = 0;
    // The lambda is passed to itself because it has no name to call itself by. A component counts
    // with the size of the base class, so the sum is an estimate.
    const auto measure = [&size](const Node& node, const auto& self) -> void {
        size += sizeof(Node) + node.Name().size() + node.Tag().size();
        size += static_cast<std::size_t>(node.ComponentCount()) * sizeof(Component);
        for (int i = 0; i < node.ChildCount(); ++i) self(node.Child(i), self);
    };
    measure(*m_root, measure);
    return size;
}

Ref<Node> Instantiate(std::string_view path, Ref<Node> parent) {
    const std::shared_ptr<Template> found = Resources::Load<Template>(path);
    // `Load` gives null for a damaged file too, so this message covers both cases; the log tells
    // them apart.
    if (!found) throw DataError(fmt::format("there is no template \"{}\"", path));
    return found->Instantiate(std::move(parent));
}

}  // namespace plume
