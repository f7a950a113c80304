/*
 * Loads keyframe clips from JSON and writes their sampled values into objects. LoadClip reads the
 * document through the registered fields, then checks each curve's property, key widths and key
 * order, and gives no clip if anything failed. In play, SampleInto finds the target of each curve,
 * Sample blends the two keys around the time, and Apply writes the numbers to the transform, the
 * active flag or a component field. Playing does not repeat the checks, so clips built in code
 * must keep the same rules.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <limits>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/serialize/FieldReader.h"
#include "engine/serialize/JsonFile.h"
#include "engine/serialize/TypeRegistry.h"

namespace Engine {
namespace {

// Turns the share of the way between two keys (0 to 1) into a blend weight. Step stays on the
// earlier key until the next one's time; Smooth starts and ends with no slope, so 0.25 becomes
// 0.0625 * 2.5 = 0.15625.
float Blend(KeyInterpolation interpolation, float t) {
  switch (interpolation) {
    case KeyInterpolation::Step:
      return 0;
    case KeyInterpolation::Smooth:
      return t * t * (3 - 2 * t);
    default:
      return t;
  }
}

// The component field a "<Component>.<field>" property names on `object`, or none.
float* FieldOf(GameObject& object, const std::string& property, int& count) {
  const size_t dot = property.find('.');
  const TypeInfo* info = TypeRegistry::Global().FindByName(property.substr(0, dot));
  // Without a dot, dot + 1 would wrap to 0 and the whole name would be looked up as a field, hence
  // the npos test.
  const FieldInfo* field =
      info && dot != std::string::npos ? info->FindField(property.substr(dot + 1)) : nullptr;
  if (!field || !field->floats) return nullptr;
  for (const auto& component : object.components()) {
    const Component& held = *component;
    // The type must match exactly, so a component derived from the named one is passed over. The
    // first match on the object is the one animated.
    if (std::type_index(typeid(held)) != info->type) continue;
    count = field->floatCount;
    return field->floats(info->fieldsOfComponent(*component));
  }
  return nullptr;
}

// Numbers missing from a short value become 0.
vec3 ToVec3(const std::vector<float>& value) {
  return vec3(value.size() > 0 ? value[0] : 0, value.size() > 1 ? value[1] : 0,
              value.size() > 2 ? value[2] : 0);
}

void Apply(GameObject& object, const std::string& property, const std::vector<float>& value) {
  Transform& transform = object.transform();
  if (property == "position") {
    transform.localPosition = ToVec3(value);
  } else if (property == "rotation") {
    transform.SetLocalEulerAngles(ToVec3(value));
  } else if (property == "scale") {
    transform.localScale = ToVec3(value);
  } else if (property == "active") {
    // SetActive runs only on a change. With 0.5 as the threshold, a linear curve from 0 to 1
    // switches the object half way.
    if (object.activeSelf() != (value.at(0) >= 0.5f)) object.SetActive(value.at(0) >= 0.5f);
  } else {
    int count = 0;
    if (float* floats = FieldOf(object, property, count)) {
      // The shorter of field and value sets the count, so neither is overrun.
      std::copy_n(value.begin(), std::min<size_t>(static_cast<size_t>(count), value.size()), floats);
    }
  }
}

}  // namespace

std::vector<float> AnimationCurveBinding::Sample(float time) const {
  if (keys.empty()) return {};
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // Finds the first key later than `time`. The returns above rule out both ends, so the key before
  // it exists too. With keys at 0, 1 and 3 and time 2, `to` is the key at 3, `from` the key at 1,
  // and the linear weight 0.5.
  const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const AnimationKey& key) { return t < key.time; });
  const AnimationKey& to = *next;
  const AnimationKey& from = *(next - 1);
  const float t = Blend(interpolation, (time - from.time) / std::max(to.time - from.time, 1e-6f));
  std::vector<float> value = from.value;
  // Numbers that `to` lacks keep their value from `from`.
  for (size_t i = 0; i < value.size() && i < to.value.size(); ++i) value[i] += (to.value[i] - value[i]) * t;
  return value;
}

void AnimationClip::SampleInto(GameObject& root, float time) const {
  for (const AnimationCurveBinding& curve : curves) {
    // A curve whose path finds no object is skipped, and the others still apply.
    Transform* target = curve.path.empty() ? &root.transform() : root.transform().Find(curve.path);
    if (target) Apply(target->gameObject(), curve.property, curve.Sample(time));
  }
}

}  // namespace Engine

namespace Engine {
namespace {

// Reads one [time, value] pair and brings every form of value to a list of floats. It does not
// know the property, so CheckCurve compares the widths later.
void ReadKey(const nlohmann::json& json, AnimationKey& key, ReadContext& context) {
  if (!json.is_array() || json.size() != 2 || !FieldReading::IsFloat(json[0])) {
    return context.Error("a key is [time, value]: value a number, a list of numbers, true/false or a colour");
  }
  key.time = json[0].get<float>();
  const nlohmann::json& value = json[1];
  if (value.is_boolean()) {
    key.value = {value.get<bool>() ? 1.0f : 0.0f};
  } else if (double number = 0; value.is_number()) {
    if (FieldReading::ReadFloat(value, number, std::numeric_limits<float>::max(), context))
      key.value = {static_cast<float>(number)};
  } else if (value.is_string()) {
    vec4 color(1);
    FieldReading::ReadColor(value, color, context);
    // A colour always gives four numbers, alpha included, so it fits only a property that takes
    // four.
    key.value = {color.r, color.g, color.b, color.a};
  } else if (value.is_array() && value.size() >= 1 && value.size() <= 4) {
    key.value.assign(value.size(), 0);
    FieldReading::ReadFloats(value, key.value.data(), static_cast<int>(value.size()), context);
  } else {
    context.Error("a key's value is a number, a list of 1 to 4 numbers, true/false or a colour");
  }
}

// How many numbers a property takes; 0 when the property is unknown.
int WidthOf(const std::string& property, const TypeRegistry& types) {
  if (property == "position" || property == "rotation" || property == "scale") return 3;
  if (property == "active") return 1;
  const size_t dot = property.find('.');
  const TypeInfo* info = dot == std::string::npos ? nullptr : types.FindByName(property.substr(0, dot));
  const FieldInfo* field = info ? info->FindField(property.substr(dot + 1)) : nullptr;
  // A registered type that cannot be created as a component counts as unknown, as does a field
  // without float access.
  return field && field->floats && info->createComponent ? field->floatCount : 0;
}

void CheckCurve(const AnimationCurveBinding& curve, ReadContext& context) {
  const int width = WidthOf(curve.property, context.types());
  if (width == 0) {
    // Without a known width the key checks below would mean nothing, so they are left out.
    return context.Error("unknown property '" + curve.property +
                         "': use position, rotation, scale, active or <Component>.<numeric field>");
  }
  if (curve.keys.empty()) context.Error("a curve needs at least one key");
  for (size_t i = 0; i < curve.keys.size(); ++i) {
    ReadContext::Scope scope(context, ".keys[" + std::to_string(i) + "]");
    if (static_cast<int>(curve.keys[i].value.size()) != width) {
      context.Error("'" + curve.property + "' takes " + std::to_string(width) + " number(s)");
    }
    // Sample's binary search needs sorted keys. Equal times are allowed and make a jump: from that
    // time on, the later of the two keys counts.
    if (i > 0 && curve.keys[i].time < curve.keys[i - 1].time) context.Error("keys must be in time order");
  }
}

std::shared_ptr<void> LoadClip(AssetDatabase& assets, const AssetFile& file) {
  nlohmann::json document;
  if (!ReadJsonFileLogged(file.path, document)) return nullptr;
  auto clip = std::make_shared<AnimationClip>();
  ReadContext context(file.path.string(), assets, TypeRegistry::Global());
  ReadValue(document, *clip, context);
  // Checking goes on after an error, so one load reports the problems of all curves together.
  for (size_t i = 0; i < clip->curves.size(); ++i) {
    ReadContext::Scope scope(context, "curves[" + std::to_string(i) + "]");
    CheckCurve(clip->curves[i], context);
  }
  // ClipPlayer wraps a looping clip's time with fmod by this length, which gives no number for 0.
  if (clip->length <= 0) context.Error("\"length\" must be above 0 seconds");
  context.LogErrors();
  if (context.failed()) return nullptr;
  // An unnamed clip takes the last part of its file name: "ui/Open" becomes "Open". Without a
  // slash, npos + 1 wraps to 0 and the whole name is kept.
  if (clip->clipName.empty()) clip->clipName = file.name.substr(file.name.rfind('/') + 1);
  return clip;
}

}  // namespace

void AnimationClip::Register(AssetDatabase& assets) {
  assets.RegisterLoader<AnimationClip>({"animation clip", ".anim.json", &LoadClip, {}});
}

void AnimationClip::RegisterFields(TypeRegistry& types) {
  types.Enum<KeyInterpolation>("KeyInterpolation", {{"Linear", KeyInterpolation::Linear},
                                                    {"Smooth", KeyInterpolation::Smooth},
                                                    {"Step", KeyInterpolation::Step}});
  // A key is written as an array, not as an object with named fields, so it has a reader of its
  // own instead of a record.
  types.Reader<AnimationKey>("AnimationKey", &ReadKey);
  types.Record<AnimationCurveBinding>("AnimationCurve")
      .Field("path", &AnimationCurveBinding::path)
      .Field("property", &AnimationCurveBinding::property)
      .Field("interpolation", &AnimationCurveBinding::interpolation)
      .Field("keys", &AnimationCurveBinding::keys);
  types.Record<AnimationClip>("AnimationClip")
      .Field("name", &AnimationClip::clipName)
      .Field("length", &AnimationClip::length)
      .Field("loop", &AnimationClip::loop)
      .Field("curves", &AnimationClip::curves);
}

}  // namespace Engine
