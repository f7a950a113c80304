// Implemented by components that want to know when the pointer's ray starts touching their object
// (see KeloPointerEventSystem3D). Called on the main thread during the system's frame update.
#pragma once

namespace KeloUtilities {

class IKeloPointerEnter {
 public:
  virtual ~IKeloPointerEnter() = default;
  virtual void OnKeloPointerEnter() = 0;
};

}  // namespace KeloUtilities
