#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "toolkit/common/EnumNames.h"

namespace NqToolKit {

// Reads the fields of one object of a data asset. A field that is absent keeps its default; a field
// of the wrong kind is logged as an error and keeps its default too, so one bad value never loses
// the rest of the asset.
class JsonFields {
public:
    // `where` names the object in error lines, such as "AdSettingsData" or "AdSettingsData.mediationSettings[0]".
    JsonFields(const nlohmann::json& object, std::string where);

    bool IsObject() const { return object_ != nullptr; }
    const std::string& Where() const { return where_; }

    void Read(const char* key, bool& out) const;
    void Read(const char* key, int& out) const;
    void Read(const char* key, float& out) const;
    void Read(const char* key, double& out) const;
    void Read(const char* key, std::string& out) const;

    // An enum field written as its member name or as its number.
    template <typename E>
    void ReadEnum(const char* key, E& out) const {
        const nlohmann::json* value = Find(key);
        if (value == nullptr) return;
        std::optional<E> parsed;
        if (value->is_string()) parsed = ParseName<E>(value->get<std::string>());
        if (value->is_number_integer()) parsed = FromNumber<E>(value->get<long long>());
        if (parsed) {
            out = *parsed;
        } else {
            Fail(key, "a member name of its enum");
        }
    }

    // The nested object under the key; when it is absent or not an object, `read` is not called.
    void ReadObject(const char* key, const std::function<void(const JsonFields&)>& read) const;
    // Every element of the array under the key, in order; a non-object element is logged and skipped.
    void ReadEach(const char* key, const std::function<void(const JsonFields&)>& read) const;

private:
    const nlohmann::json* Find(const char* key) const;
    void Fail(const char* key, const char* expected) const;

    const nlohmann::json* object_ = nullptr;
    std::string where_;
};

}  // namespace NqToolKit
