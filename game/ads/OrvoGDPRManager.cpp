/*
 * Settles whether consent applies, from the store if possible and otherwise by polling the kit in
 * a routine. A stored value ends the check at once, without asking the kit for its status. A
 * status read from the kit goes through Decide, which stores it and passes it on. A timeout does
 * neither, so the next start polls again.
 */
#include "game/ads/OrvoGDPRManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/flow/StoredRead.h"
#include "kit/utilities/timing/Yielders.h"
#include "platform/PublisherKit.h"

namespace {

bool IsUndecided(ConsentStatus status) {
  return status == ConsentStatus::NotSet || status == ConsentStatus::Unknown;
}

}  // namespace

void OrvoGDPRManager::Awake() {
  instance = this;
}

void OrvoGDPRManager::InitializeGDPRStatus() {
  // Stopped first so that two checks do not poll side by side and both decide.
  StopRoutine(checkEnum);
  checkEnum = StartRoutine(C_CheckForGDPR());
}

Engine::Routine OrvoGDPRManager::C_CheckForGDPR() {
  if (UseStoredDecision()) co_return;
  int tries = 0;
  ConsentStatus status = PublisherKit::Current().GetConsentStatus();
  while (IsUndecided(status)) {
    co_await KeloUtilities::Yielders::GetWaitForSeconds(1);
    // The first read comes before the first wait, so reads happen at about 0, 1, 2 and so on up to
    // 19 seconds, 20 in all; the 20th wait ends in the timeout without another read.
    if (++tries >= kMaxStatusReads) {
      Engine::Log::Message("<color=yellow> Timeout - Couldn't set GDPR! </color>");
      co_return;
    }
    status = PublisherKit::Current().GetConsentStatus();
  }
  // Any settled status other than Applies counts as not applicable.
  Decide(status == ConsentStatus::Applies);
}

// A decision stored by an earlier start is handed to the kit at once; false when there is none.
bool OrvoGDPRManager::UseStoredDecision() {
  Engine::KeyValueStore& store = Engine::KeyValueStore::Current();
  // Tested separately because 0 is a real answer and also the default of the read below.
  if (!store.HasKey(kApplicableKey)) return false;
  // Its own message below says what a value other than 0 or 1 means here.
  const int stored = StoredRead::Int(kApplicableKey, 0);
  Engine::Log::Message("<color=yellow> HAD KEY BEFORE: " + std::to_string(stored) + " </color>");
  if (stored != 0 && stored != 1) {
    Engine::Log::Warning(std::string(kApplicableKey) + " holds " + std::to_string(stored) +
                         ", expected 0 or 1: consent is treated as not applicable; delete the key to "
                         "ask the publisher kit again");
  }
  // A stray value such as 2 gives false here and stays in the store, so the warning comes back on
  // the next start.
  gdprApplicable = stored == 1;
  PublisherKit::Current().InitializeConsent(gdprApplicable ? ConsentStatus::Applies
                                                           : ConsentStatus::DoesNotApply);
  return true;
}

void OrvoGDPRManager::Decide(bool applies) {
  gdprApplicable = applies;
  Engine::Log::Message(applies ? "<color=yellow> GDPR applies! </color>"
                               : "<color=yellow> GDPR doesn't apply! </color>");
  Engine::KeyValueStore::Current().SetInt(kApplicableKey, applies ? 1 : 0);
  PublisherKit::Current().InitializeConsent(applies ? ConsentStatus::Applies : ConsentStatus::DoesNotApply);
}
