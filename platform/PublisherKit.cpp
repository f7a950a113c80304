#include "platform/PublisherKit.h"

#include "platform/OfflinePublisherKit.h"

namespace {

PublisherKit* installed = nullptr;

}  // namespace

PublisherKit& PublisherKit::Current() {
  static OfflinePublisherKit offline;
  return installed ? *installed : offline;
}

void PublisherKit::SetCurrent(PublisherKit* kit) {
  installed = kit;
}
