/*
 * Appends a copy of the given comment, keeping arrival order.
 */
#include "foundation/content/CommentsData.h"

void CommentsData::RecruitData(const CommentData& data) {
    comments.push_back(data);
}
