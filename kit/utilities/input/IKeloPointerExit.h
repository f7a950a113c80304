// Implemented by components that want to know when the pointer's ray stops touching their object
// (see KeloPointerEventSystem3D). Called on the main thread during the system's frame update.
#pragma once

namespace KeloUtilities {

class IKeloPointerExit {
 public:
  virtual ~IKeloPointerExit() = default;
  virtual void OnKeloPointerExit() = 0;
};

}  // namespace KeloUtilities
