#pragma once

#include <string>

#include <nlohmann/json.hpp>

// One viewer comment of the live-stream panel.
struct CommentData {
    std::string avatar{};
    std::string username{};
    std::string comment{};

    bool operator==(const CommentData&) const = default;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CommentData, avatar, username, comment)
