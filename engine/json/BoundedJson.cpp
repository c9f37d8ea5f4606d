#include "engine/json/BoundedJson.h"

#include <exception>
#include <ios>

namespace engine {

namespace {

struct TooDeep : std::exception {};

template <class Json, class Input>
Json ParseBounded(Input&& input, std::string* error) {
    const auto bound = [](int depth, nlohmann::json::parse_event_t event, Json&) {
        const bool opens = event == nlohmann::json::parse_event_t::object_start ||
                           event == nlohmann::json::parse_event_t::array_start;
        // `depth` counts the containers around the one being opened.
        if (opens && depth >= BoundedJson::MAX_DEPTH) throw TooDeep{};
        return true;
    };
    try {
        Json parsed = Json::parse(std::forward<Input>(input), bound, true);
        if (error) error->clear();
        return parsed;
    } catch (const TooDeep&) {
        if (error) *error = "nested deeper than " + std::to_string(BoundedJson::MAX_DEPTH) + " levels";
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = e.what();
    } catch (const std::ios_base::failure& e) {
        // The standard library's file buffer throws on a read error (an I/O error, a folder).
        if (error) *error = std::string("read error: ") + e.what();
    }
    return Json(nlohmann::json::value_t::discarded);
}

}  // namespace

nlohmann::json BoundedJson::Parse(std::string_view text, std::string* error) {
    return ParseBounded<nlohmann::json>(text, error);
}

nlohmann::json BoundedJson::Parse(std::istream& in, std::string* error) {
    return ParseBounded<nlohmann::json>(in, error);
}

nlohmann::ordered_json BoundedJson::ParseOrdered(std::string_view text, std::string* error) {
    return ParseBounded<nlohmann::ordered_json>(text, error);
}

}  // namespace engine
