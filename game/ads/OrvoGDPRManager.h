// Decides once whether GDPR consent applies to the player and hands the answer to the publisher kit's
// consent module. The first decision is stored in the key/value store and reused on every later start;
// until then the kit is asked once a second for at most 20 seconds. A scene singleton (the last one
// created wins); it never shows consent dialogs itself.
#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class OrvoGDPRManager : public Engine::ComponentOf<OrvoGDPRManager> {
 public:
  // The store key: 1 applies, 0 does not; absent until the first decision.
  static constexpr const char* kApplicableKey = "GDPR_APPLICABLE";
  // How many times the kit's status is read, one second apart, before giving up.
  static constexpr int kMaxStatusReads = 20;

  static OrvoGDPRManager* Instance() { return instance.get(); }

  // Stops a running check and starts it again; call once the publisher kit has initialised.
  void InitializeGDPRStatus();
  // False until decided, and for the whole run after a timed-out check.
  bool IsGDPRApplicable() const { return gdprApplicable; }

 protected:
  void Awake() override;

 private:
  Engine::Routine C_CheckForGDPR();
  bool UseStoredDecision();
  void Decide(bool applies);

  static inline Engine::Ref<OrvoGDPRManager> instance;

  bool gdprApplicable = false;
  Engine::RoutineHandle checkEnum;
};
