/*
 * Exercises the local publisher kit through the same calls a game makes: start-up, remote values,
 * analytics, consent, rewarded ads and interstitials. MakeKit() creates a configured kit in the
 * scene, stepped frames move its delays and countdowns on, and the results are read from ad
 * events, log lines or files in a temporary folder. A waking kit makes itself
 * PublisherKit::Current(). Tests that loop over several kits therefore destroy each one and step a
 * frame before making the next.
 */
#include "platform/LocalPublisherKit.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"
#include "tests/support/TempFolder.h"

namespace {

using Engine::LogLevel;

using Engine::Testing::TempFolder;

class LocalPublisherKitTest : public Engine::Testing::EngineFixture {
 protected:
  // The kit wakes when the scope ends on return, so a caller can use it without stepping a frame.
  // The scene owns it, and the reference is good until its object is destroyed.
  LocalPublisherKit& MakeKit(LocalPublisherKitSettings settings = {}) {
    Engine::GameObject* object = scene().CreateObject("PublisherKit");
    // Settings are given before the component wakes, as the app does.
    Engine::Scene::ConstructionScope scope(scene());
    LocalPublisherKit* kit = object->AddComponent<LocalPublisherKit>();
    kit->settings = std::move(settings);
    return *kit;
  }

  // Records the order in which a request's events arrive.
  void Record(AdShowRequest& request) {
    request.OnAdDisplayed.AddListener([this](const std::string&) { adEvents.push_back("displayed"); });
    request.OnAdReceivedReward.AddListener([this](const std::string&) { adEvents.push_back("reward"); });
    request.OnAdHidden.AddListener([this](const std::string&) { adEvents.push_back("hidden"); });
    request.OnAdFailedToDisplay.AddListener(
        [this](const std::string&, int) { adEvents.push_back("failed"); });
  }

  // Shared by all requests passed to Record(), so a test that loops over cases has to clear it
  // between them.
  std::vector<std::string> adEvents;
};

TEST_F(LocalPublisherKitTest, InstallsItselfAndCallsBackOnceInitialised) {
  LocalPublisherKitSettings settings;
  settings.initializeDelay = 0.5f;
  LocalPublisherKit& kit = MakeKit(settings);
  EXPECT_EQ(&PublisherKit::Current(), &kit);

  int calls = 0;
  kit.RunWhenInitialized([&] { ++calls; });
  // 0.4 s is still short of the 0.5 s delay. The next 0.2 s brings the total to 0.6 s and passes
  // it.
  StepFor(0.4f, 0.1f);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(kit.IsInitialized());
  StepFor(0.2f, 0.1f);
  EXPECT_EQ(calls, 1);
  kit.RunWhenInitialized([&] { ++calls; });
  EXPECT_EQ(calls, 2) << "an action asked for after initialisation runs at once";
  StepFor(1.0f, 0.1f);
  // Neither action is run a second time by later frames.
  EXPECT_EQ(calls, 2);
}

TEST_F(LocalPublisherKitTest, UninstallsItselfWhenDestroyed) {
  LocalPublisherKit& kit = MakeKit();
  scene().Destroy(&kit.gameObject());
  Step();
  // The cast gives null when the current kit is of another type, and null differs from the address
  // of the old kit as well.
  EXPECT_NE(dynamic_cast<LocalPublisherKit*>(&PublisherKit::Current()), &kit);
  EXPECT_TRUE(PublisherKit::Current().IsInitialized()) << "the offline kit answers";
}

TEST_F(LocalPublisherKitTest, RemoteValuesReadFromTheConfigFileOrStayZero) {
  struct Case {
    std::string json;
    int32_t expected;
    bool warns;
  };
  // A value is taken just when it is a whole JSON number that fits int32_t. Text, a fraction, null
  // and 3000000000, which is above 2147483647, are each refused with a warning that names the key.
  const std::vector<Case> cases = {
      {R"({"interstitialPlacement": 1})", 1, false},
      {R"({"interstitialPlacement": -4})", -4, false},
      {R"({})", 0, true},
      {R"({"interstitialPlacement": "1"})", 0, true},
      {R"({"interstitialPlacement": 1.5})", 0, true},
      {R"({"interstitialPlacement": 3000000000})", 0, true},
      {R"({"interstitialPlacement": null})", 0, true},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    folder.Write("remote-config.json", c.json);
    LocalPublisherKitSettings settings;
    settings.dataFolder = folder.path();
    LocalPublisherKit& kit = MakeKit(settings);
    // Log lines pile up over the passes of this loop, so a warning is recognised by the count
    // growing.
    const size_t warningsBefore = LogLines(LogLevel::Warning).size();
    int32_t value = 0;
    kit.LoadRemoteValue("interstitialPlacement", value);
    EXPECT_EQ(value, c.expected) << c.json;
    const auto warnings = LogLines(LogLevel::Warning);
    EXPECT_EQ(warnings.size() > warningsBefore, c.warns) << c.json;
    if (c.warns) {
      EXPECT_NE(warnings.back().find("interstitialPlacement"), std::string::npos) << c.json;
    }
    // Takes this kit out of the scene before the next pass installs its own.
    scene().Destroy(&kit.gameObject());
    Step();
  }
}

// A fresh install has no remote-config.json: both values keep 0 and one message says why, no warning.
TEST_F(LocalPublisherKitTest, ADataFolderWithoutTheFileIsToldOnceAsAMessage) {
  TempFolder folder;
  LocalPublisherKitSettings settings;
  settings.dataFolder = folder.path();
  LocalPublisherKit& kit = MakeKit(settings);
  // Values other than 0 show that a missing file leaves the caller's variables untouched, not
  // reset.
  int32_t placement = 3, variation = 4;
  kit.LoadRemoteValue("interstitialPlacement", placement);
  kit.LoadRemoteValue("ab_experiment_ftueVariation", variation);
  EXPECT_EQ(placement, 3);
  EXPECT_EQ(variation, 4);
  EXPECT_TRUE(LogLines(LogLevel::Warning).empty()) << ::testing::PrintToString(LogLines(LogLevel::Warning));
  const std::vector<std::string> messages = LogLines(LogLevel::Message);
  // Two values were asked for, but the missing file is mentioned once.
  EXPECT_EQ(std::count_if(
                messages.begin(), messages.end(),
                [](const std::string& line) { return line.find("remote-config.json") != std::string::npos; }),
            1);
}

TEST_F(LocalPublisherKitTest, RemoteConfigFlagWinsAndABrokenFileIsAnError) {
  TempFolder folder;
  folder.Write("remote-config.json", R"({"ab_experiment_ftueVariation": 1})");
  folder.Write("other.json", R"({"ab_experiment_ftueVariation": 2})");
  folder.Write("broken.json", R"({"ab_experiment_ftueVariation": )");

  LocalPublisherKitSettings settings;
  settings.dataFolder = folder.path();
  // Both files hold the key with different numbers, so reading 2 shows that the file named
  // explicitly is used instead of the one in the data folder.
  settings.remoteConfigFile = folder.path() / "other.json";
  int32_t value = 0;
  MakeKit(settings).LoadRemoteValue("ab_experiment_ftueVariation", value);
  EXPECT_EQ(value, 2);

  // The text of this file stops after the colon and is not valid JSON.
  settings.remoteConfigFile = folder.path() / "broken.json";
  // Cleared so that a leftover 2 from the first kit cannot hide what the failed read does.
  value = 0;
  MakeKit(settings).LoadRemoteValue("ab_experiment_ftueVariation", value);
  EXPECT_EQ(value, 0);
  // Asserted, not just expected, because back() on an empty list is undefined.
  ASSERT_FALSE(LogLines(LogLevel::Error).empty());
  EXPECT_NE(LogLines(LogLevel::Error).back().find("broken.json"), std::string::npos);
}

// A folder where the file should be (given with --remote-config or in the data folder) is an error
// that names it; the values keep their defaults and the start goes on.
TEST_F(LocalPublisherKitTest, ARemoteConfigThatIsAFolderIsAnErrorNotACrash) {
  TempFolder folder;
  // Directories that carry the names of config files: the path exists but cannot be read as JSON.
  std::filesystem::create_directories(folder.path() / "remote-config.json");
  std::filesystem::create_directories(folder.path() / "given");
  // The first pass falls back on the data folder, the second names a path explicitly. Each must
  // log exactly one more error than before.
  for (const bool given : {false, true}) {
    LocalPublisherKitSettings settings;
    settings.dataFolder = folder.path();
    if (given) settings.remoteConfigFile = folder.path() / "given";
    const size_t errorsBefore = LogLines(LogLevel::Error).size();
    int32_t value = 7;
    EXPECT_NO_THROW(MakeKit(settings).LoadRemoteValue("interstitialPlacement", value)) << given;
    EXPECT_EQ(value, 7);
    const auto errors = LogLines(LogLevel::Error);
    ASSERT_EQ(errors.size(), errorsBefore + 1) << given;
    EXPECT_NE(errors.back().find(given ? "given" : "remote-config.json"), std::string::npos) << errors.back();
  }
}

TEST_F(LocalPublisherKitTest, AnalyticsAreAppendedOneObjectPerLine) {
  TempFolder folder;
  // Stands for a line left by an earlier run, which must still be first after this kit has written
  // its own.
  folder.Write("analytics.jsonl", "{\"event\":\"earlier run\",\"params\":{}}\n");
  LocalPublisherKitSettings settings;
  settings.dataFolder = folder.path();
  LocalPublisherKit& kit = MakeKit(settings);
  kit.LogEvent("ab_test", {{"interstitialPlacement", 0}, {"ab_experiment_ftueVariation", 1}});
  kit.LogLevelStarted(3);
  kit.LogLevelComplete("3-2");
  kit.LogEvent("sticker_complete", {{"sticker", std::string("7-2")}});
  kit.LogEvent("unlocked_normal_pen_currency");

  // Read while the kit is still alive, so the events must have reached the file without waiting
  // for the kit to be destroyed.
  std::ifstream in(folder.path() / "analytics.jsonl");
  std::vector<nlohmann::json> lines;
  // Each line is parsed by itself. A record spread over several lines would make parse throw and
  // fail the test.
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  // One earlier line plus the five events logged above.
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0]["event"], "earlier run");
  // Comparing parsed JSON and not text keeps the test independent of key order and spacing.
  EXPECT_EQ(
      lines[1],
      nlohmann::json::parse(
          R"({"event":"ab_test","params":{"interstitialPlacement":0,"ab_experiment_ftueVariation":1}})"));
  EXPECT_EQ(lines[2], nlohmann::json::parse(R"({"event":"level_started","params":{"level":3}})"));
  EXPECT_EQ(lines[3], nlohmann::json::parse(R"({"event":"level_complete","params":{"level":"3-2"}})"));
  EXPECT_EQ(lines[4]["params"]["sticker"], "7-2") << "a text value stays text";
  // An event logged without parameters still gets an empty params object, so readers find the same
  // shape on each line.
  EXPECT_EQ(lines[5], nlohmann::json::parse(R"({"event":"unlocked_normal_pen_currency","params":{}})"));
  // The list in memory covers this kit's own events, so the line from the earlier run is not in
  // it.
  EXPECT_EQ(kit.analytics().events().size(), 5u);
}

TEST_F(LocalPublisherKitTest, ConsentStatusIsKnownOnlyAfterItsDelay) {
  for (ConsentStatus status : {ConsentStatus::Applies, ConsentStatus::DoesNotApply, ConsentStatus::Unknown}) {
    LocalPublisherKitSettings settings;
    // The consent delay starts after initialisation, so the status is due at 0.2 + 1.0 = 1.2 s. It
    // is still NotSet at 1.1 s and known at 1.3 s.
    settings.initializeDelay = 0.2f;
    settings.consentDelay = 1.0f;
    settings.consent = status;
    LocalPublisherKit& kit = MakeKit(settings);
    StepFor(1.1f, 0.1f);
    // NotSet means no answer yet, whereas Unknown is one of the answers that can arrive.
    EXPECT_EQ(kit.GetConsentStatus(), ConsentStatus::NotSet);
    StepFor(0.2f, 0.1f);
    EXPECT_EQ(kit.GetConsentStatus(), status);
    // The consent handed in is kept apart from the status reported: Applies is stored even in the
    // passes where the status is something else.
    kit.InitializeConsent(ConsentStatus::Applies);
    EXPECT_EQ(kit.initializedConsent(), ConsentStatus::Applies);
    scene().Destroy(&kit.gameObject());
    Step();
  }
}

TEST_F(LocalPublisherKitTest, RewardedAdsReportInTheOrderTheGameReliesOn) {
  struct Case {
    AdOutcome outcome;
    std::vector<std::string> events;
  };
  // A reward comes before the hidden event, an ad without one is still displayed and hidden, and a
  // failed ad reports neither of these.
  const std::vector<Case> cases = {
      {AdOutcome::Ok, {"displayed", "reward", "hidden"}},
      {AdOutcome::NoReward, {"displayed", "hidden"}},
      {AdOutcome::Fail, {"failed"}},
  };
  for (const Case& c : cases) {
    LocalPublisherKitSettings settings;
    settings.ads = c.outcome;
    settings.adCountdown = 2;
    LocalPublisherKit& kit = MakeKit(settings);
    AdShowRequest request;
    Record(request);
    adEvents.clear();
    kit.ShowRewarded(request, 4);
    Engine::Time::SetTimeScale(0);  // the ads manager freezes the game; the countdown runs on
    // One second of the two second countdown, so the press below must be ignored.
    StepFor(1.0f, 0.1f);
    kit.PressAdClose();
    // By now there is one event, displayed or failed depending on the outcome.
    EXPECT_EQ(adEvents.size(), c.events.empty() ? 0u : 1u) << "no close before the countdown ends";
    // The total is now 2.1 s, past the countdown, so this press closes the ad. In the failing case
    // there is nothing to close and no event is added.
    StepFor(1.1f, 0.1f);
    kit.PressAdClose();
    EXPECT_EQ(adEvents, c.events);
    EXPECT_FALSE(kit.adOverlay().IsShowing());
    Engine::Time::SetTimeScale(1);
    scene().Destroy(&kit.gameObject());
    Step();
  }
}

TEST_F(LocalPublisherKitTest, InterstitialsWaitTwoMinutesThenComeAtMostEvery90Seconds) {
  LocalPublisherKitSettings settings;
  // Ads end by themselves when their countdown does, so the test needs no close presses between
  // requests.
  settings.autoCloseAds = true;
  settings.adCountdown = 1;
  LocalPublisherKit& kit = MakeKit(settings);
  AdShowRequest request;
  Record(request);
  // Steps to an absolute moment of the kit's play time, so the moments passed in must rise. An ad
  // counts as shown when its displayed event arrives during the call. A refused interstitial adds
  // no event at all, not even a failure.
  auto shownAt = [&](float seconds) {
    StepFor(seconds - kit.playSeconds(), 0.5f);
    const size_t before = adEvents.size();
    kit.ShowInterstitial(request, 1);
    return adEvents.size() > before;
  };
  EXPECT_FALSE(shownAt(10));
  EXPECT_FALSE(shownAt(119));
  // The first moment past the 120 s that must go by before any interstitial; 119 s was still too
  // early.
  EXPECT_TRUE(shownAt(121));
  EXPECT_FALSE(shownAt(200)) << "89 s after the previous one";
  // 91 s after the ad shown at 121 s, just over the gap of 90 s.
  EXPECT_TRUE(shownAt(212));
  // Gives the second ad time to finish its 1 s countdown, so that its hidden event is in the list.
  StepFor(2, 0.5f);
  EXPECT_EQ(adEvents, (std::vector<std::string>{"displayed", "hidden", "displayed", "hidden"}));
}

TEST_F(LocalPublisherKitTest, ASecondAdWhileOneIsShowingFails) {
  LocalPublisherKit& kit = MakeKit();
  AdShowRequest first, second;
  // The first request is left unrecorded, so the single event expected below must belong to the
  // second.
  Record(second);
  kit.ShowRewarded(first, -1);
  kit.ShowRewarded(second, -1);
  EXPECT_EQ(adEvents, std::vector<std::string>{"failed"});
  EXPECT_TRUE(kit.adOverlay().IsShowing());
}

}  // namespace
