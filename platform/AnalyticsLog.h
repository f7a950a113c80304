// The local kit's analytics: every event appended as one JSON object per line,
// {"event": NAME, "params": {...}}, to analytics.jsonl in the data folder, and kept in memory so that
// tests and tools can read what was sent. Owned by the local publisher kit.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/PublisherKit.h"

class AnalyticsLog {
 public:
  // An empty path keeps the events in memory only.
  explicit AnalyticsLog(std::filesystem::path file);

  void Append(const std::string& event, const AnalyticsParams& params);
  // Every event appended during this run, in order.
  const std::vector<nlohmann::json>& events() const { return events_; }

 private:
  std::filesystem::path file_;
  std::vector<nlohmann::json> events_;
  bool reportedWriteFailure_ = false;
};
