/*
 * Keeps one pointer shared by the whole program in a function-local static; a later registration
 * replaces the earlier one.
 */
#include "battle/flow/IDollHost.h"

IDollHost*& IDollHost::Slot() {
    static IDollHost* current = nullptr;
    return current;
}

IDollHost* IDollHost::Current() { return Slot(); }

void IDollHost::Register(IDollHost* host) { Slot() = host; }

void IDollHost::Unregister(const IDollHost* host) {
    if (Slot() == host) Slot() = nullptr;
}
