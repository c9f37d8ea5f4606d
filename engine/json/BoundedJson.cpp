#include "engine/json/BoundedJson.h"

#include <exception>
#include <ios>

namespace engine {

namespace {

struct TooDeep : std::exception {};

// Builds the value as the library's own parser does, counting the containers that are open. (The
// library's callback parser re-walks its stack for every value, which is quadratic in an array of
// objects.)
template <class Json>
class DepthBoundSax : public nlohmann::detail::json_sax_dom_parser<Json> {
    using Base = nlohmann::detail::json_sax_dom_parser<Json>;

public:
    explicit DepthBoundSax(Json& root) : Base(root, true) {}

    bool start_object(std::size_t elements) {
        Open();
        return Base::start_object(elements);
    }
    bool start_array(std::size_t elements) {
        Open();
        return Base::start_array(elements);
    }
    bool end_object() {
        --depth_;
        return Base::end_object();
    }
    bool end_array() {
        --depth_;
        return Base::end_array();
    }

private:
    void Open() {
        if (++depth_ > BoundedJson::MAX_DEPTH) throw TooDeep{};
    }
    int depth_ = 0;
};

template <class Json, class Input>
Json ParseBounded(Input&& input, std::string* error) {
    try {
        Json parsed;
        DepthBoundSax<Json> sax(parsed);
        Json::sax_parse(std::forward<Input>(input), &sax, nlohmann::json::input_format_t::json, true);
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
