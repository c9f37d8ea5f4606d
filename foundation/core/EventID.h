#pragma once

// Ids of the events carried by the event bus.
enum class EventID : int {
    None = 0,
    HidePoseSelector = 1,
};
