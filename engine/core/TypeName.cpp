#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string PlainTypeName(const std::type_info& type) {
    const char* mangled = type.name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                      std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Only the namespaces before the type itself go, not those of its template arguments.
    const auto template_start = name.find('<');
    const auto last_colon = name.rfind("::", template_start);
    if (last_colon != std::string::npos) name = name.substr(last_colon + 2);
    return name;
}

}  // namespace engine
