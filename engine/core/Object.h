#pragma once

#include <memory>
#include <string>

namespace engine {

// Shared with weak references: tells whether the object is still alive.
struct LifeToken {
    bool alive = true;
};

// Base of scene objects and components: a name and a life that references can observe.
class Object {
public:
    explicit Object(std::string name = {}) : name_(std::move(name)) {}
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    bool IsAlive() const { return token_->alive; }
    const std::shared_ptr<LifeToken>& Token() const { return token_; }

protected:
    void MarkDead() { token_->alive = false; }

private:
    std::string name_;
    std::shared_ptr<LifeToken> token_ = std::make_shared<LifeToken>();
};

}  // namespace engine
