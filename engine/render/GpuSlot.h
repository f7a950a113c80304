// Where a backend keeps the GPU copy of a texture or mesh. The CPU-side object owns the slot; only a
// drawing backend fills it. Copying the owner copies no GPU data: the copy gets an empty slot and is
// uploaded whole when first drawn.
#pragma once

#include <memory>

namespace Engine {

// A GPU object of a backend (a texture name, vertex buffers); freed with its owner.
class GpuResource {
 public:
  virtual ~GpuResource() = default;
};

class GpuSlot {
 public:
  GpuSlot() = default;
  GpuSlot(const GpuSlot&) {}
  GpuSlot& operator=(const GpuSlot&) {
    resource_.reset();
    return *this;
  }

  GpuResource* get() const { return resource_.get(); }
  void Set(std::unique_ptr<GpuResource> resource) const { resource_ = std::move(resource); }

 private:
  mutable std::unique_ptr<GpuResource> resource_;
};

}  // namespace Engine
