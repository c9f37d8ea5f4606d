/*
 * Feeds the live-stream panel with random comments by copying a hidden template and letting each
 * copy run its own rise. OnCreate takes the list that StartComment needs, and a missing or empty
 * list means no loop starts.
 */
#include "battle/popups/CommentPK.h"

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "foundation/content/AssetsManager.h"

void CommentPK::OnCreate() {
    if (AssetsManager::HasInstance()) _comments = AssetsManager::Instance().commentsData.comments;
}

void CommentPK::StartComment() {
    if (_comments.empty()) {
        engine::Log::Error("CommentPK: no comments to show; the feed stays empty");
        return;
    }
    StartRoutine(CommentLoop());
}

engine::Routine CommentPK::CommentLoop() {
    while (!_comments.empty()) {
        // The upper bound is exclusive, so the index stays within the list and the same comment
        // may come up twice running.
        int index = engine::Random::Range(0, static_cast<int>(_comments.size()));
        SetData(_comments[static_cast<std::size_t>(index)]);
        co_await engine::WaitSeconds{CommentInterval};
    }
}

void CommentPK::SetData(const CommentData& data) {
    if (!commentPrefab) {
        engine::Log::Error("CommentPK: no comment template; comment dropped");
        return;
    }
    engine::Transform* parent = parentPrefab ? parentPrefab.Get() : &GetTransform();
    CommentPrefab& comment = commentPrefab->CopyUnder(*parent);
    comment.SetData(data);
    comment.SetYAndActive(StartY);
}
