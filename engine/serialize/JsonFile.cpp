/*
 * Reads a whole file into memory and parses it, reporting failure by return value and message. A
 * document that does not parse is parsed a second time by FaultFinder, whose sole result is the
 * description of the fault.
 */
#include "engine/serialize/JsonFile.h"

#include "engine/core/FileBytes.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

// Only to learn where a document is broken: every event is accepted, the first fault is kept.
class FaultFinder final : public nlohmann::json_sax<nlohmann::json> {
 public:
  std::string fault;
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  // The message is copied because the exception belongs to the parser; returning false ends the
  // parse.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
    fault = ex.what();
    return false;
  }
};

}  // namespace

bool ReadWholeFile(const std::filesystem::path& path, std::string& out) {
  return ReadFileBytes(path, out);
}

bool ReadJsonFile(const std::filesystem::path& path, nlohmann::json& out, std::string& error) {
  std::string text;
  if (!ReadWholeFile(path, text)) {
    error = "cannot read " + path.string();
    return false;
  }
  // With exceptions turned off the parser returns a discarded value and no reason, hence the
  // second pass below. Valid files are parsed once. After a failure `out` holds that discarded
  // value, not its former content.
  out = nlohmann::json::parse(text, nullptr, false);
  if (!out.is_discarded()) return true;
  FaultFinder finder;
  nlohmann::json::sax_parse(text, &finder);
  error = path.string() + " is not valid JSON: " + finder.fault;
  return false;
}

bool ReadJsonFileLogged(const std::filesystem::path& path, nlohmann::json& out) {
  std::string error;
  if (ReadJsonFile(path, out, error)) return true;
  Log::Error(error);
  return false;
}

}  // namespace Engine
