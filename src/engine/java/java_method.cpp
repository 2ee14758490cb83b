#include "engine/java/java_method.h"

#include "engine/core/log.h"

namespace plume::detail {

void ReportJavaResultMismatch(std::string_view owner, std::string_view method,
                              const JavaValue& result, std::string_view expected) {
    LogError("Java {}.{} answered {}, where {} was expected", owner, method, JavaTypeName(result),
             expected);
}

}  // namespace plume::detail
