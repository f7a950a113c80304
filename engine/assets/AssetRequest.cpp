#include "engine/assets/AssetRequest.h"

#include "engine/assets/AssetJob.h"

namespace Engine {

AssetRequestBase::AssetRequestBase(std::type_index type, std::string name)
    : type_(type), name_(std::move(name)) {}

AssetRequestBase::~AssetRequestBase() = default;

float AssetRequestBase::progress() const {
  if (done_) return 1;
  if (!dependenciesKnown_) return 0;
  // The dependencies, then the asset itself, each count as one step.
  return static_cast<float>(nextDependency_) / static_cast<float>(dependencies_.size() + 1);
}

}  // namespace Engine
