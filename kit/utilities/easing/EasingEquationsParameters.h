// The designer-set parameters of every easing curve, one sub-record per curve family, held by the
// components that let designers choose a curve. Sub-records passed to a constructor are shared with
// the caller; a copy of the whole record is independent (a cloned object gets its own parameters).
#pragma once

#include <cstdint>
#include <memory>

#include "kit/utilities/easing/KeyframeCurve.h"

namespace KeloUtilities {

class EasingEquationsParameters {
 public:
  class CustomParameters {
   public:
    CustomParameters() = default;  // the straight line from (0, 0) to (1, 1)
    KeyframeCurve Curve;
  };

  class EaseInOutParameters {
   public:
    explicit EaseInOutParameters(int32_t easingPower = 2) : EasingPower(easingPower) {}
    int32_t EasingPower = 2;  // exponent of the in, out and in-out curves
  };

  class EaseInOutBackParameters {
   public:
    explicit EaseInOutBackParameters(float backPower = 1.5f) : BackPower(backPower) {}
    float BackPower = 1.5f;  // overshoot magnitude
  };

  class EaseInOutElasticParameters {
   public:
    explicit EaseInOutElasticParameters(float elasticityPower = 0.5f) : ElasticityPower(elasticityPower) {}
    float ElasticityPower = 0.5f;  // the oscillation period is 1 - ElasticityPower
  };

  EasingEquationsParameters();
  explicit EasingEquationsParameters(std::shared_ptr<CustomParameters> custom);
  explicit EasingEquationsParameters(std::shared_ptr<EaseInOutParameters> easeInOut);
  explicit EasingEquationsParameters(std::shared_ptr<EaseInOutBackParameters> easeInOutBack);
  explicit EasingEquationsParameters(std::shared_ptr<EaseInOutElasticParameters> easeInOutElastic);
  EasingEquationsParameters(std::shared_ptr<CustomParameters> custom,
                            std::shared_ptr<EaseInOutParameters> easeInOut,
                            std::shared_ptr<EaseInOutBackParameters> easeInOutBack,
                            std::shared_ptr<EaseInOutElasticParameters> easeInOutElastic);
  EasingEquationsParameters(const EasingEquationsParameters& other);
  EasingEquationsParameters& operator=(const EasingEquationsParameters& other);
  EasingEquationsParameters(EasingEquationsParameters&&) noexcept = default;
  EasingEquationsParameters& operator=(EasingEquationsParameters&&) noexcept = default;

  // Never none: a missing sub-record given to a constructor is replaced by a default one, with an error.
  std::shared_ptr<CustomParameters> Custom;
  std::shared_ptr<EaseInOutParameters> EaseInOut;
  std::shared_ptr<EaseInOutBackParameters> EaseInOutBack;
  std::shared_ptr<EaseInOutElasticParameters> EaseInOutElastic;
};

}  // namespace KeloUtilities
