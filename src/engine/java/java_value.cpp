#include "engine/java/java_value.h"

#include "engine/java/java_proxy.h"

namespace plume {

std::string JavaTypeName(const JavaValue& value) {
    struct Namer {
        std::string operator()(JavaNull) const { return "null"; }
        std::string operator()(bool) const { return "boolean"; }
        std::string operator()(std::int32_t) const { return "int"; }
        std::string operator()(std::int64_t) const { return "long"; }
        std::string operator()(float) const { return "float"; }
        std::string operator()(const std::string&) const { return "String"; }
        std::string operator()(const JavaBytes&) const { return "byte[]"; }
        std::string operator()(const JavaStrings&) const { return "String[]"; }
        std::string operator()(const std::shared_ptr<JavaProxy>& proxy) const {
            return proxy->Interface();
        }
        std::string operator()(const std::shared_ptr<JavaObject>& object) const {
            return object->ClassName();
        }
    };
    return std::visit(Namer{}, value);
}

}  // namespace plume
