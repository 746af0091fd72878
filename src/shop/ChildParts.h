// The shop's components find their parts among their object's children by position.
#pragma once

#include <cstddef>

#include "engine/GameObject.h"

namespace shop {

// The component T of child `index` of `parent`, or nullptr when there is no such child or part.
template <typename T>
T* ChildPart(const engine::GameObject* parent, size_t index) {
  engine::GameObject* child = parent ? parent->Child(index) : nullptr;
  return child ? child->GetComponent<T>() : nullptr;
}

}  // namespace shop
