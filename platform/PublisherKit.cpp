/*
 * Holds the one pointer to the installed kit, which is not owned here, and falls back to an
 * offline kit.
 */
#include "platform/PublisherKit.h"

#include "platform/OfflinePublisherKit.h"

namespace {

PublisherKit* installed = nullptr;

}  // namespace

PublisherKit& PublisherKit::Current() {
  // Created on the first call and kept, so references to it stay valid when kits change.
  static OfflinePublisherKit offline;
  return installed ? *installed : offline;
}

void PublisherKit::SetCurrent(PublisherKit* kit) {
  installed = kit;
}

std::string ConsentStatusName(ConsentStatus status) {
  switch (status) {
    case ConsentStatus::NotSet:
      return "not set";
    case ConsentStatus::Applies:
      return "applies";
    case ConsentStatus::DoesNotApply:
      return "does not apply";
    case ConsentStatus::Unknown:
      return "unknown";
  }
  // Reached by a number cast to the enum that matches no case.
  return "unknown";
}
