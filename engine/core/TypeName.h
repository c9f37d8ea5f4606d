#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// The plain name of a type, without the namespaces before it ("SceneChanger").
std::string PlainTypeName(const std::type_info& type);

template <typename T>
std::string TypeNameOf() {
    return PlainTypeName(typeid(T));
}

}  // namespace engine
