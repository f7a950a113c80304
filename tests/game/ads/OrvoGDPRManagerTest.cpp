/*
 * Checks how OrvoGDPRManager reaches a consent decision, either from the store or by reading the
 * kit's status about once a second. A scripted kit stands in as the current PublisherKit; it plays
 * back statuses, notes when it was asked and records the decision handed to it. Tests prepare the
 * script or the stored value first, then create the manager, call InitializeGDPRStatus and step
 * time in tenths of a second. Results are read from the log, the store and the kit's records.
 */
#include "game/ads/OrvoGDPRManager.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "platform/PublisherKit.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::LogLevel;

// A kit whose consent status follows a script, one entry per read; the last entry repeats.
class ScriptedConsentKit final : public PublisherKit {
 public:
  // The default never gives an answer, which is what the timeout tests rely on. A script must keep
  // at least one entry, since the last one is what gets repeated.
  std::vector<ConsentStatus> script{ConsentStatus::Unknown};
  // Mutable because the status getter is const. The list does two jobs: its length picks the
  // script entry and its values show the pace of the reads.
  mutable std::vector<float> readTimes;
  std::vector<ConsentStatus> initialized;

  ConsentStatus GetConsentStatus() const override {
    readTimes.push_back(Engine::Time::time());
    // The current read is already in the list, so the first one gets index 0. With four entries, a
    // fifth read gives min(4, 3) = 3, the last entry again.
    const size_t index = std::min(readTimes.size() - 1, script.size() - 1);
    return script[index];
  }
  void InitializeConsent(ConsentStatus status) override { initialized.push_back(status); }

  // Runs the action at once, so waiting for the kit adds no time to the checks below.
  void RunWhenInitialized(std::function<void()> action) override { action(); }
  bool IsInitialized() const override { return true; }
  void LoadRemoteValue(const std::string&, int32_t&) override {}
  void ShowInterstitial(AdShowRequest&, int) override {}
  void ShowRewarded(AdShowRequest&, int) override {}
  void ShowBanner() override {}
  void HideBanner() override {}
  void ShowConsentDialog() override {}
  void ShowDebugger() override {}
  void LogEvent(const std::string&, const AnalyticsParams&) override {}
  void LogLevelStarted(int) override {}
  void LogLevelComplete(const std::string&) override {}
};

// The manager writes them with the log console's colour markup; the log keeps the plain text.
const std::string kApplies = "GDPR applies!";
const std::string kDoesNotApply = "GDPR doesn't apply!";
const std::string kTimeout = "Timeout - Couldn't set GDPR!";

class OrvoGDPRManagerTest : public Engine::Testing::EngineFixture {
 protected:
  OrvoGDPRManagerTest() { PublisherKit::SetCurrent(&kit); }
  // The destructor body runs before the kit member is destroyed, so the global pointer is cleared
  // while the kit still exists.
  ~OrvoGDPRManagerTest() override { PublisherKit::SetCurrent(nullptr); }

  OrvoGDPRManager& CreateManager() { return *scene().CreateObject("GDPR")->AddComponent<OrvoGDPRManager>(); }
  std::optional<int> Stored() {
    // Keeps a missing key apart from a stored 0, which is a real decision.
    if (!store().HasKey(OrvoGDPRManager::kApplicableKey)) return std::nullopt;
    return store().GetInt(OrvoGDPRManager::kApplicableKey);
  }

  ScriptedConsentKit kit;
};

TEST_F(OrvoGDPRManagerTest, KitAnsweringAppliesAfterThreeSecondsIsStoredAndHandedOn) {
  // Unknown and NotSet both keep the manager asking. Entries are read at 0, 1, 2 and 3 s, so
  // nothing is decided at 2.9 s and the answer is there at 3.1 s.
  kit.script = {ConsentStatus::Unknown, ConsentStatus::NotSet, ConsentStatus::Unknown,
                ConsentStatus::Applies};
  OrvoGDPRManager& manager = CreateManager();
  manager.InitializeGDPRStatus();
  StepFor(2.9f, 0.1f);
  EXPECT_FALSE(Logged(LogLevel::Message, kApplies));
  EXPECT_TRUE(kit.initialized.empty());
  StepFor(0.2f, 0.1f);
  EXPECT_TRUE(Logged(LogLevel::Message, kApplies));
  EXPECT_EQ(kit.readTimes.size(), 4u);
  EXPECT_NEAR(kit.readTimes.back(), 3.0f, 0.05f);
  EXPECT_EQ(Stored(), 1);
  EXPECT_EQ(kit.initialized, std::vector<ConsentStatus>{ConsentStatus::Applies});
  EXPECT_TRUE(manager.IsGDPRApplicable());
}

TEST_F(OrvoGDPRManagerTest, NotSetThenDoesNotApplyStoresZero) {
  kit.script = {ConsentStatus::NotSet, ConsentStatus::DoesNotApply};
  OrvoGDPRManager& manager = CreateManager();
  manager.InitializeGDPRStatus();
  StepFor(1.1f, 0.1f);
  EXPECT_TRUE(Logged(LogLevel::Message, kDoesNotApply));
  EXPECT_EQ(Stored(), 0);
  EXPECT_EQ(kit.initialized, std::vector<ConsentStatus>{ConsentStatus::DoesNotApply});
  EXPECT_FALSE(manager.IsGDPRApplicable());
}

TEST_F(OrvoGDPRManagerTest, AStoredDecisionIsUsedAtOnceWithoutAskingTheKit) {
  struct Case {
    int stored;
    ConsentStatus handedOn;
    bool applicable;
  };
  for (const Case& c : {Case{1, ConsentStatus::Applies, true}, Case{0, ConsentStatus::DoesNotApply, false}}) {
    SCOPED_TRACE(c.stored);
    // One kit serves both cases and its list only grows, so it is emptied here. The read times are
    // left alone because they have to stay empty throughout.
    kit.initialized.clear();
    store().SetInt(OrvoGDPRManager::kApplicableKey, c.stored);
    OrvoGDPRManager& manager = CreateManager();
    manager.InitializeGDPRStatus();
    EXPECT_TRUE(Logged(LogLevel::Message, "HAD KEY BEFORE: " + std::to_string(c.stored)));
    EXPECT_EQ(kit.initialized, std::vector<ConsentStatus>{c.handedOn});
    EXPECT_EQ(manager.IsGDPRApplicable(), c.applicable);
    EXPECT_TRUE(kit.readTimes.empty());
  }
}

TEST_F(OrvoGDPRManagerTest, AStoredDecisionOfTheWrongTypeIsNamed) {
  // The text "1" still counts as the decision 1, but a warning must mention the key.
  store().SetString(OrvoGDPRManager::kApplicableKey, "1");
  OrvoGDPRManager& manager = CreateManager();
  manager.InitializeGDPRStatus();
  EXPECT_TRUE(manager.IsGDPRApplicable());
  EXPECT_TRUE(Mentions(LogLevel::Warning, OrvoGDPRManager::kApplicableKey));
  EXPECT_EQ(kit.initialized, std::vector<ConsentStatus>{ConsentStatus::Applies});
}

TEST_F(OrvoGDPRManagerTest, AKitThatStaysUnknownTimesOutAfterTwentyReadsAndStoresNothing) {
  OrvoGDPRManager& manager = CreateManager();
  manager.InitializeGDPRStatus();
  // Reads fall at 0 to 19 s, which makes twenty, and the timeout follows one second after the
  // last. It is therefore absent at 19.9 s and logged by 20.1 s.
  StepFor(19.9f, 0.1f);
  EXPECT_FALSE(Logged(LogLevel::Message, kTimeout));
  StepFor(0.2f, 0.1f);
  EXPECT_TRUE(Logged(LogLevel::Message, kTimeout));
  EXPECT_EQ(kit.readTimes.size(), 20u);
  for (size_t i = 0; i < kit.readTimes.size(); ++i) EXPECT_NEAR(kit.readTimes[i], float(i), 0.05f);
  // More time must bring no further reads once the check has given up.
  StepFor(5, 0.1f);
  EXPECT_EQ(kit.readTimes.size(), 20u);
  EXPECT_EQ(Stored(), std::nullopt);
  EXPECT_TRUE(kit.initialized.empty());
  EXPECT_FALSE(manager.IsGDPRApplicable());
}

TEST_F(OrvoGDPRManagerTest, CallingAgainWhileCheckingRestartsTheCount) {
  OrvoGDPRManager& manager = CreateManager();
  manager.InitializeGDPRStatus();
  StepFor(10, 0.1f);
  // Had the first count gone on, it would have timed out 10 s after this call. A single timeout
  // line at the end shows that the earlier check was replaced and does not run beside the new one.
  manager.InitializeGDPRStatus();
  StepFor(19.9f, 0.1f);
  EXPECT_FALSE(Logged(LogLevel::Message, kTimeout));
  StepFor(0.2f, 0.1f);
  const auto lines = LogLines(LogLevel::Message);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), kTimeout), 1);
}

TEST_F(OrvoGDPRManagerTest, ACorruptStoredValueIsReportedAndTreatedAsNotApplicable) {
  // Neither 0 nor 1, so it gives one warning and is handed on as DoesNotApply.
  store().SetInt(OrvoGDPRManager::kApplicableKey, 7);
  OrvoGDPRManager& manager = CreateManager();
  manager.InitializeGDPRStatus();
  EXPECT_EQ(LogLines(LogLevel::Warning).size(), 1u);
  EXPECT_EQ(kit.initialized, std::vector<ConsentStatus>{ConsentStatus::DoesNotApply});
  EXPECT_FALSE(manager.IsGDPRApplicable());
}

TEST_F(OrvoGDPRManagerTest, TheLastCreatedManagerIsTheInstance) {
  CreateManager();
  OrvoGDPRManager& second = CreateManager();
  EXPECT_EQ(OrvoGDPRManager::Instance(), &second);
}

}  // namespace
