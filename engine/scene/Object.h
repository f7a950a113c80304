// Base of everything in a scene that can be destroyed: game objects and components.
// Each object owns a life token that safe references share; the token is cleared when the object is
// really destroyed (at the end of the frame), so a reference never dangles.
#pragma once

#include <memory>

namespace Engine {

class Object;

struct LifeToken {
  Object* object = nullptr;  // none once the object is destroyed
};

class Object {
 public:
  Object() : token_(std::make_shared<LifeToken>(LifeToken{this})) {}
  // A copy is a new object with a token of its own.
  Object(const Object&) : Object() {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() { token_->object = nullptr; }

  const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }
  // True from the moment Destroy is asked until the object is gone at the end of the frame.
  bool IsDestroying() const { return destroying_; }

 protected:
  void MarkDestroying() { destroying_ = true; }

 private:
  std::shared_ptr<LifeToken> token_;
  bool destroying_ = false;
};

}  // namespace Engine
