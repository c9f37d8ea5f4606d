/*
 * Keeps the comments in order as one JSON record; without a "comments" key the list is empty.
 */
#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/content/CommentData.h"

// The live-stream comments.
struct CommentsData {
    std::vector<CommentData> comments{};

    // Authoring: appends a comment.
    void RecruitData(const CommentData& data);

    bool operator==(const CommentsData&) const = default;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CommentsData, comments)
