/*
 * Builds and copies the parameter record so that its sub-records are set after construction,
 * copying or copy assignment. Constructors keep the pointers they are given and fill gaps through
 * OrDefault, whereas copying goes through CopyOf and duplicates the records themselves. Moving
 * leaves the source's pointers empty.
 */
#include "kit/utilities/easing/EasingEquationsParameters.h"

#include <string>

#include "engine/core/Log.h"

namespace KeloUtilities {
namespace {

template <class T>
std::shared_ptr<T> OrDefault(std::shared_ptr<T> given, const char* name) {
  // The given pointer is kept, not copied, so later changes by the caller show up here.
  if (given) return given;
  Engine::Log::Error(std::string("EasingEquationsParameters was given no ") + name +
                     " record; using the default one (pass a record, or use the constructor without it)");
  return std::make_shared<T>();
}

// Copies the pointed-to values into a new record. An empty pointer, as in a moved-from source,
// quietly becomes a default record.
template <class T>
std::shared_ptr<T> CopyOf(const std::shared_ptr<T>& record) {
  return record ? std::make_shared<T>(*record) : std::make_shared<T>();
}

}  // namespace

EasingEquationsParameters::EasingEquationsParameters()
    : Custom(std::make_shared<CustomParameters>()),
      EaseInOut(std::make_shared<EaseInOutParameters>()),
      EaseInOutBack(std::make_shared<EaseInOutBackParameters>()),
      EaseInOutElastic(std::make_shared<EaseInOutElasticParameters>()) {}

// The delegated constructor first fills all four sub-records with defaults; the body then swaps in
// the given one.
EasingEquationsParameters::EasingEquationsParameters(std::shared_ptr<CustomParameters> custom)
    : EasingEquationsParameters() {
  Custom = OrDefault(std::move(custom), "Custom");
}

EasingEquationsParameters::EasingEquationsParameters(std::shared_ptr<EaseInOutParameters> easeInOut)
    : EasingEquationsParameters() {
  EaseInOut = OrDefault(std::move(easeInOut), "EaseInOut");
}

EasingEquationsParameters::EasingEquationsParameters(std::shared_ptr<EaseInOutBackParameters> easeInOutBack)
    : EasingEquationsParameters() {
  EaseInOutBack = OrDefault(std::move(easeInOutBack), "EaseInOutBack");
}

EasingEquationsParameters::EasingEquationsParameters(
    std::shared_ptr<EaseInOutElasticParameters> easeInOutElastic)
    : EasingEquationsParameters() {
  EaseInOutElastic = OrDefault(std::move(easeInOutElastic), "EaseInOutElastic");
}

EasingEquationsParameters::EasingEquationsParameters(
    std::shared_ptr<CustomParameters> custom, std::shared_ptr<EaseInOutParameters> easeInOut,
    std::shared_ptr<EaseInOutBackParameters> easeInOutBack,
    std::shared_ptr<EaseInOutElasticParameters> easeInOutElastic)
    : Custom(OrDefault(std::move(custom), "Custom")),
      EaseInOut(OrDefault(std::move(easeInOut), "EaseInOut")),
      EaseInOutBack(OrDefault(std::move(easeInOutBack), "EaseInOutBack")),
      EaseInOutElastic(OrDefault(std::move(easeInOutElastic), "EaseInOutElastic")) {}

EasingEquationsParameters::EasingEquationsParameters(const EasingEquationsParameters& other)
    : Custom(CopyOf(other.Custom)),
      EaseInOut(CopyOf(other.EaseInOut)),
      EaseInOutBack(CopyOf(other.EaseInOutBack)),
      EaseInOutElastic(CopyOf(other.EaseInOutElastic)) {}

EasingEquationsParameters& EasingEquationsParameters::operator=(const EasingEquationsParameters& other) {
  // The temporary is an rvalue, so this calls the move assignment and does not recurse. Records
  // the target shared with others are let go, not overwritten.
  if (this != &other) *this = EasingEquationsParameters(other);
  return *this;
}

}  // namespace KeloUtilities
