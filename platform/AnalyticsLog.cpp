#include "platform/AnalyticsLog.h"

#include <fstream>

#include "engine/core/Log.h"

namespace {

nlohmann::ordered_json ParamsObject(const AnalyticsParams& params) {
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  for (const auto& [key, value] : params) {
    const std::string& name = key;  // clang 14 cannot capture a structured binding
    std::visit([&object, &name](const auto& typed) { object[name] = typed; }, value);
  }
  return object;
}

}  // namespace

AnalyticsLog::AnalyticsLog(std::filesystem::path file) : file_(std::move(file)) {}

void AnalyticsLog::Append(const std::string& event, const AnalyticsParams& params) {
  // Ordered, so that a line lists the parameters in the order the game gave them.
  nlohmann::ordered_json line = nlohmann::ordered_json::object();
  line["event"] = event;
  line["params"] = ParamsObject(params);
  events_.push_back(nlohmann::json(line));
  if (file_.empty()) return;
  // Opened per event so that every line is on disk even if the run is killed.
  std::ofstream out(file_, std::ios::app);
  out << line.dump() << '\n';
  if (!out && !reportedWriteFailure_) {
    reportedWriteFailure_ = true;
    Engine::Log::Error("Cannot append analytics to " + file_.string() +
                       ": check that the data folder is writable");
  }
}
