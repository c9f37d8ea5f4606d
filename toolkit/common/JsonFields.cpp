/*
 * Reads typed values out of one JSON object into variables that already hold their defaults.
 * Absent and null keys are passed over silently, a wrong kind is logged with its full path, and in
 * both cases the variable stays as it was. Nested objects and lists hand a new reader with a
 * longer path to a callback, which runs before the method returns. A reader only points to its
 * JSON, which must outlive it.
 */
#include "toolkit/common/JsonFields.h"

#include <cmath>
#include <limits>

#include "engine/log/Log.h"

namespace NqToolKit {

JsonFields::JsonFields(const nlohmann::json& object, std::string where) : where_(std::move(where)) {
    if (object.is_object()) {
        object_ = &object;
    } else {
        // This is the one error logged for the whole object: with no object to search, later reads
        // find nothing and stay silent.
        engine::Log::Error("[Settings] " + where_ + " is not an object; its defaults are used");
    }
}

const nlohmann::json* JsonFields::Find(const char* key) const {
    if (object_ == nullptr) return nullptr;
    const auto it = object_->find(key);
    if (it == object_->end() || it->is_null()) return nullptr;
    return &*it;
}

void JsonFields::Fail(const char* key, const char* expected) const {
    engine::Log::Error("[Settings] " + where_ + "." + key + " is not " + expected + "; the default is kept");
}

void JsonFields::Read(const char* key, bool& out) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) return;
    if (value->is_boolean()) {
        out = value->get<bool>();
    } else {
        Fail(key, "a boolean");
    }
}

void JsonFields::Read(const char* key, int& out) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) return;
    if (value->is_number_integer()) {
        const long long number = value->get<long long>();
        // 3000000000 is a JSON integer but exceeds int, so it falls through to Fail, as 30.0 does
        // for being a floating-point number.
        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
            out = static_cast<int>(number);
            return;
        }
    }
    Fail(key, "a whole number");
}

void JsonFields::Read(const char* key, double& out) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) return;
    if (value->is_number()) {
        out = value->get<double>();
    } else {
        Fail(key, "a number");
    }
}

void JsonFields::Read(const char* key, float& out) const {
    double wide = out;
    // The double overload logs a wrong kind and leaves wide at the old value, which is then
    // written back unchanged. 1e39 is a number but too large for a float, so it is refused below.
    Read(key, wide);
    if (std::isfinite(wide) && std::fabs(wide) <= std::numeric_limits<float>::max()) {
        out = static_cast<float>(wide);
    } else {
        Fail(key, "a number in range");
    }
}

void JsonFields::Read(const char* key, std::string& out) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) return;
    if (value->is_string()) {
        out = value->get<std::string>();
    } else {
        Fail(key, "a text");
    }
}

void JsonFields::ReadObject(const char* key, const std::function<void(const JsonFields&)>& read) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) return;
    if (!value->is_object()) {
        Fail(key, "an object");
        return;
    }
    // The reader is a temporary, gone once the callback returns, so the callback must not keep a
    // reference to it.
    read(JsonFields(*value, where_ + "." + key));
}

void JsonFields::ReadEach(const char* key, const std::function<void(const JsonFields&)>& read) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) return;
    if (!value->is_array()) {
        Fail(key, "a list");
        return;
    }
    for (std::size_t i = 0; i < value->size(); ++i) {
        const nlohmann::json& item = (*value)[i];
        // The index is the item's place in the list, skipped items included: for [{}, 5, {}] the
        // callback gets readers labelled [0] and [2].
        const std::string where = where_ + "." + key + "[" + std::to_string(i) + "]";
        if (!item.is_object()) {
            engine::Log::Error("[Settings] " + where + " is not an object; it is skipped");
            continue;
        }
        read(JsonFields(item, where));
    }
}

}  // namespace NqToolKit
