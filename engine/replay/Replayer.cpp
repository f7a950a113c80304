/*
 * Feeds a recorded run back into the runtime and judges whether the game state still follows it.
 * For each frame the runtime calls BeforeInput while input is still queued and AfterFrame once the
 * frame is complete, so a check sees the frame's full effect. The outcome leaves Running once, to
 * Matched or Diverged, which also asks the runtime to quit. Report turns that outcome into text.
 */
#include "engine/replay/Replayer.h"

#include <algorithm>

#include "engine/core/Screen.h"

namespace Engine {

// The state source and the runtime are held by reference, so both must outlive the replayer.
Replayer::Replayer(Recording recording, const StateSource& state, Runtime& runtime, std::string build)
    : recording_(std::move(recording)), state_(state), runtime_(runtime), build_(std::move(build)) {}

void Replayer::BeforeInput(int frame) {
  // The window's own pointer plays no part in a replay.
  Input::TakeQueued();
  if (const auto found = recording_.inputs.find(frame); found != recording_.inputs.end())
    Input::Queue(found->second);
  // A recorded resize carries only width and height, so the current dpi is kept.
  if (const auto found = recording_.screens.find(frame); found != recording_.screens.end())
    Screen::Set(found->second.first, found->second.second, Screen::dpi());
}

void Replayer::AfterFrame(int frame) {
  if (outcome_ != Outcome::Running) return;
  if (const auto found = recording_.checks.find(frame); found != recording_.checks.end())
    Compare(frame, found->second);
  // Runs after the comparison, so a difference on the last frame still counts as diverged. With
  // checks at 60, 120 and 130 and lastFrame 130, frame 130 makes the third matched check and then
  // ends the run.
  if (outcome_ == Outcome::Running && frame >= recording_.lastFrame) outcome_ = Outcome::Matched;
  if (outcome_ != Outcome::Running) runtime_.RequestQuit();
}

void Replayer::Compare(int frame, const StateFields& recorded) {
  const StateFields now = state_.Fields();
  for (const auto& [name, value] : recorded) {
    const std::string& field = name;  // the browser build's clang 14 cannot capture a structured binding
    const auto same = std::find_if(now.begin(), now.end(), [&](const auto& f) { return f.first == field; });
    if (same == now.end()) return Diverge(frame, name, value, "(no such field in this build)");
    if (same->second != value) return Diverge(frame, name, value, same->second);
  }
  // The first pass cannot see fields that exist only in this build, so a second one looks the
  // other way. Fields pair up by name, and a mere change of order passes.
  for (const auto& [name, value] : now) {
    const std::string& field = name;
    const auto same =
        std::find_if(recorded.begin(), recorded.end(), [&](const auto& f) { return f.first == field; });
    if (same == recorded.end()) return Diverge(frame, name, "(not recorded)", value);
  }
  ++checksMatched_;
}

void Replayer::Diverge(int frame, const std::string& field, const std::string& recorded,
                       const std::string& now) {
  outcome_ = Outcome::Diverged;
  divergedFrame_ = frame;
  divergedField_ = field;
  detail_ = "recorded " + recorded + ", replayed " + now;
}

std::string Replayer::Report() const {
  const std::string& recordedBy = recording_.start.build;
  const std::string builds =
      recordedBy == build_ ? std::string() : " (recorded by " + recordedBy + ", replayed by " + build_ + ")";
  switch (outcome_) {
    case Outcome::Diverged: {
      std::string report = "replay-diverged frame=" + std::to_string(divergedFrame_) +
                           " field=" + divergedField_ + ": " + detail_;
      // A divergence between different builds may come from changed content, so the advice to
      // record again appears only then.
      if (recordedBy != build_) {
        report += "; this recording was made by " + recordedBy + " and this is " + build_ +
                  ": the game has changed since, so the recording no longer replays; record it again";
      }
      return report;
    }
    case Outcome::Matched:
      return "replay-matched frames=" + std::to_string(recording_.lastFrame) +
             " checks=" + std::to_string(checksMatched_) + builds +
             (recording_.ended ? ""
                               : " (the recording stops without its end: the recorded run did not finish)");
    case Outcome::Running:
      break;
  }
  return "replay-stopped before its end: the run quit at its own request before the recording's frame " +
         std::to_string(recording_.lastFrame);
}

}  // namespace Engine
