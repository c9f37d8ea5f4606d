#pragma once

#include <string>

// A renderer whose material takes named integer properties.
class IMaterialRenderer {
public:
    virtual ~IMaterialRenderer() = default;
    virtual void SetMaterialInt(const std::string& property, int value) = 0;
};
