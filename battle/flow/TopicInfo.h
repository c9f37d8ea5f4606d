#pragma once

#include <string>
#include <utility>

// A topic named for a PK day.
struct TopicInfo {
    std::string topic{};
    int dayNo = 0;

    TopicInfo() = default;
    TopicInfo(std::string topic, int dayNo) : topic(std::move(topic)), dayNo(dayNo) {}
};
