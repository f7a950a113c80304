/*
 * Holds the readers that need no template, which ReadValue in FieldReader.h picks by the field's
 * C++ type. Each checks the JSON value's form and range before converting it, and reports a fault
 * to the ReadContext instead of throwing. Enums and records are passed on to the TypeRegistry, and
 * assets to the AssetDatabase, both reached through the context. Most readers return nothing, so a
 * caller that must know of a failure has to look at the context's errors.
 */
#include "engine/serialize/FieldReader.h"

#include <cmath>
#include <limits>
#include <sstream>

#include "engine/assets/AssetName.h"
#include "engine/serialize/TypeRegistry.h"

namespace Engine::FieldReading {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#RRGGBB" or "#RRGGBBAA"; false when it is neither.
bool ParseHexColor(const std::string& text, vec4& out) {
  if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return false;
  vec4 color(1);
  // Each pair of digits is one channel, and the length check above ensures that pairs are
  // complete. "#FF8000" gives 255/255 = 1, 128/255 = about 0.502 and 0, while alpha keeps the 1 it
  // started with. The work is done on a copy, so a bad digit leaves `out` untouched.
  for (size_t i = 1, channel = 0; i < text.size(); i += 2, ++channel) {
    const int high = HexDigit(text[i]), low = HexDigit(text[i + 1]);
    if (high < 0 || low < 0) return false;
    color[static_cast<int>(channel)] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  out = color;
  return true;
}

}  // namespace

void ReadBool(const nlohmann::json& value, bool& out, ReadContext& context) {
  if (!value.is_boolean()) return context.Error("expected true or false");
  out = value.get<bool>();
}

void ReadInteger(const nlohmann::json& value, long long& out, long long min, long long max,
                 ReadContext& context) {
  if (!value.is_number_integer()) return context.Error("expected a whole number");
  // A JSON integer can be larger than a long long holds. For an int field, 18446744073709551615
  // would convert to -1 and pass the range test, so it is caught while still unsigned; `max` then
  // merely fills `read` until the refusal below.
  const bool tooLarge =
      value.is_number_unsigned() && value.get<unsigned long long>() > static_cast<unsigned long long>(max);
  const long long read = tooLarge ? max : value.get<long long>();
  if (tooLarge || read < min || read > max) {
    return context.Error("the number is out of this field's range (" + std::to_string(min) + " to " +
                         std::to_string(max) + ")");
  }
  out = read;
}

bool IsFloat(const nlohmann::json& value) {
  return value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max();
}

bool ReadFloat(const nlohmann::json& value, double& out, double limit, ReadContext& context) {
  if (!value.is_number()) {
    context.Error("expected a number");
    return false;
  }
  const double read = value.get<double>();
  // Written as a negated `<=` so that a NaN would be refused too. With a float's limit, 1e39 fails
  // here before any narrowing cast.
  if (!(std::abs(read) <= limit)) {
    std::ostringstream largest;
    // A stream writes the limit briefly, as 3.40282e+38, where std::to_string would print all its
    // digits.
    largest << limit;
    context.Error("the number is out of this field's range (at most " + largest.str() + " either way)");
    return false;
  }
  out = read;
  return true;
}

void ReadString(const nlohmann::json& value, std::string& out, ReadContext& context) {
  if (!value.is_string()) return context.Error("expected a string");
  out = value.get<std::string>();
}

bool IsArrayOfSize(const nlohmann::json& value, size_t size, ReadContext& context) {
  if (value.is_array() && value.size() == size) return true;
  context.Error("expected a list of " + std::to_string(size) + " values");
  return false;
}

// `out` must have room for `count` floats in a row. All items are checked before the first is
// written, so a bad list changes nothing.
void ReadFloats(const nlohmann::json& value, float* out, int count, ReadContext& context) {
  const std::string expected =
      "expected a list of " + std::to_string(count) + " numbers, each within a float's range";
  if (!value.is_array() || value.size() != static_cast<size_t>(count)) return context.Error(expected);
  for (int i = 0; i < count; ++i) {
    if (!IsFloat(value[i])) return context.Error(expected);
  }
  for (int i = 0; i < count; ++i) out[i] = value[i].get<float>();
}

void ReadColor(const nlohmann::json& value, vec4& out, ReadContext& context) {
  if (value.is_string()) {
    if (!ParseHexColor(value.get<std::string>(), out))
      context.Error("expected a colour as \"#RRGGBB\" or \"#RRGGBBAA\"");
    return;
  }
  if (value.is_array() && value.size() == 3) {
    // Three channels leave the alpha as it was. `rgb` starts from the present colour, so after a
    // refused list the same values are written back. Channels in a list are not clamped to 0..1.
    vec3 rgb(out);
    ReadFloats(value, &rgb[0], 3, context);
    out = vec4(rgb, out.a);
    return;
  }
  ReadFloats(value, &out[0], 4, context);
}

void ReadQuaternion(const nlohmann::json& value, quat& out, ReadContext& context) {
  if (value.is_array()) {
    vec3 degrees(0);
    ReadFloats(value, &degrees[0], 3, context);
    out = Euler(degrees);
    return;
  }
  const char* names[] = {"x", "y", "z", "w"};
  float parts[4];
  for (int i = 0; i < 4; ++i) {
    // The test for the key must come before the indexing, because a const JSON object may not be
    // indexed with a missing key.
    if (!value.is_object() || !value.contains(names[i]) || !IsFloat(value[names[i]])) {
      return context.Error(
          "expected Euler angles in degrees [x, y, z] or a quaternion {\"x\", \"y\", \"z\", \"w\"}");
    }
    parts[i] = value[names[i]].get<float>();
  }
  // The quaternion's constructor takes w first, whereas `parts` is in the order x, y, z, w.
  const quat read(parts[3], parts[0], parts[1], parts[2]);
  // The tolerance allows for rounded decimals: z = w = 0.7071 has a length of about 0.99999 and
  // passes, z = w = 0.7 has about 0.98995 and is refused.
  if (std::abs(glm::length(read) - 1.0f) > 1e-3f) return context.Error("the quaternion is not of length 1");
  out = read;
}

bool ReadEnum(std::type_index type, const nlohmann::json& value, long long& out, ReadContext& context) {
  return context.types().ReadEnum(type, value, out, context);
}

// ReadValue ends here for a type that none of its other branches takes, so a forgotten
// registration shows up as this error.
void ReadRecord(std::type_index type, void* object, const nlohmann::json& value, ReadContext& context) {
  if (!context.types().ReadRecord(type, object, value, context)) {
    context.Error("this field's type (" + context.types().NameOf(type) +
                  ") is not registered: register it with TypeRegistry::Record");
  }
}

void CollectRegisteredAssets(std::type_index type, const nlohmann::json& value, const TypeRegistry& types,
                             std::vector<AssetReference>& out) {
  types.CollectAssets(type, value, out);
}

std::string TypeName(std::type_index type, const ReadContext& context) {
  return context.types().NameOf(type);
}

// Null is a valid value meaning no asset, so a null result is a failure only if an error was
// recorded. The caller casts the untyped pointer back, and must therefore cast to the type that
// `type` stands for.
std::shared_ptr<void> LoadAsset(std::type_index type, const nlohmann::json& value, ReadContext& context) {
  if (value.is_null()) return nullptr;
  AssetDatabase& assets = context.assets();
  if (!value.is_string()) {
    context.Error("expected the name of a " + assets.KindOf(type) + " (a string) or null");
    return nullptr;
  }
  const std::string name = value.get<std::string>();
  // The name is checked before the database sees it, and existence before loading, so that a
  // refused name, a missing asset and an unreadable one give different messages.
  if (const std::string problem = AssetNameProblem(name); !problem.empty()) {
    context.Error("refused the " + assets.KindOf(type) + " name '" + name + "': " + problem);
    return nullptr;
  }
  if (!assets.Exists(type, name)) {
    context.Error("no " + assets.KindOf(type) + " named '" + name + "' in " +
                  assets.contentFolder().string());
    return nullptr;
  }
  std::shared_ptr<void> asset = assets.Load(type, name);
  if (!asset)
    context.Error("the " + assets.KindOf(type) + " '" + name + "' could not be read (see the error before)");
  return asset;
}

}  // namespace Engine::FieldReading
