#include "engine/assets/AssetName.h"

namespace Engine {

std::string AssetNameProblem(const std::string& name) {
  if (name.empty()) return "the name is empty";
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) return "it contains a control character";
    if (c == '\\') return "it contains a backslash (use \"/\" between folders)";
  }
  if (name.front() == '/') return "it starts with \"/\" (names are relative to the content folder)";
  // Any "..", not only a whole segment: no legitimate name needs one, and it keeps the rule plain.
  if (name.find("..") != std::string::npos)
    return "it contains \"..\" (names must stay inside the content folder)";
  if (name.back() == '/') return "it ends with \"/\"";
  return {};
}

}  // namespace Engine
