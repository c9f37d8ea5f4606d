#include "battle/flow/AbsentDoll.h"

// Created on the first call and shared by all callers afterwards.
AbsentDoll& AbsentDoll::Shared() {
    static AbsentDoll doll;
    return doll;
}
