/*
 * Tells the engine's type registry under which names the kit's enums, records and components
 * appear in data, and which member each name fills. RegisterUtilitiesTypes is the one entry point
 * and runs five groups: enums and plain records first, then the motion, camera and input, and
 * sound components. Most types are described field by field through member pointers. Curves and
 * easing parameters have hand-written JSON readers instead, which call back into Engine::ReadValue
 * for their parts and pass the same ReadContext along.
 */
#include "kit/utilities/UtilitiesTypes.h"

#include "engine/serialize/FieldReader.h"
#include "kit/utilities/camera/CameraController.h"
#include "kit/utilities/camera/KeloCamera.h"
#include "kit/utilities/camera/KeloCameraView.h"
#include "kit/utilities/easing/EasingType.h"
#include "kit/utilities/easing/FloatRange.h"
#include "kit/utilities/helpers/AutoRotate.h"
#include "kit/utilities/helpers/FaceCamera.h"
#include "kit/utilities/helpers/ObjectToUIManager.h"
#include "kit/utilities/helpers/SafeAreaManager.h"
#include "kit/utilities/helpers/WeightedNumber.h"
#include "kit/utilities/input/DragMove.h"
#include "kit/utilities/input/Joystick.h"
#include "kit/utilities/input/KeloPointerEventSystem3D.h"
#include "kit/utilities/input/ListenToEvent.h"
#include "kit/utilities/input/TriggerBool.h"
#include "kit/utilities/motion/MotionToSound.h"
#include "kit/utilities/motion/ScaleToScaleMotion.h"
#include "kit/utilities/motion/TransToTransMotion.h"
#include "kit/utilities/sound/SFXAudioClip.h"
#include "kit/utilities/sound/SFXPlayer.h"
#include "kit/utilities/timing/CompactCouroutines.h"

namespace KeloUtilities {
namespace {

using P = EasingEquationsParameters;

// Each string is the spelling that data uses and is paired with its enumerator by hand. A new
// enumerator therefore needs its own entry here, and changing a string changes what data must say
// even though the C++ code still compiles.
void RegisterEnums(Engine::TypeRegistry& types) {
  types.Enum<MotionType>("MotionType", {{"Custom", MotionType::Custom},
                                        {"Linear", MotionType::Linear},
                                        {"EaseIn", MotionType::EaseIn},
                                        {"EaseOut", MotionType::EaseOut},
                                        {"EaseInOut", MotionType::EaseInOut},
                                        {"EaseInBack", MotionType::EaseInBack},
                                        {"EaseOutBack", MotionType::EaseOutBack},
                                        {"EaseInOutBack", MotionType::EaseInOutBack},
                                        {"EaseInElastic", MotionType::EaseInElastic},
                                        {"EaseOutElastic", MotionType::EaseOutElastic},
                                        {"EaseInOutElastic", MotionType::EaseInOutElastic},
                                        {"EaseInBounce", MotionType::EaseInBounce},
                                        {"EaseOutBounce", MotionType::EaseOutBounce},
                                        {"EaseInOutBounce", MotionType::EaseInOutBounce}});
  types.Enum<WrapMode>("WrapMode", {{"Default", WrapMode::Default},
                                    {"Once", WrapMode::Once},
                                    {"Clamp", WrapMode::Clamp},
                                    {"Loop", WrapMode::Loop},
                                    {"PingPong", WrapMode::PingPong},
                                    {"ClampForever", WrapMode::ClampForever}});
  using Cam = KeloCamera;
  // These enums are nested in KeloCamera but registered under their bare names, "Pivot" rather
  // than "KeloCamera::Pivot", so another type's enum called Pivot would need a different name
  // here.
  types.Enum<Cam::CoveringType>("CoveringType", {{"FitInside", Cam::CoveringType::FitInside},
                                                 {"Envelope", Cam::CoveringType::Envelope}});
  types.Enum<Cam::Pivot>("Pivot", {{"Center", Cam::Pivot::Center},
                                   {"Top", Cam::Pivot::Top},
                                   {"Bottom", Cam::Pivot::Bottom},
                                   {"Left", Cam::Pivot::Left},
                                   {"Right", Cam::Pivot::Right},
                                   {"TopLeft", Cam::Pivot::TopLeft},
                                   {"TopRight", Cam::Pivot::TopRight},
                                   {"BottomLeft", Cam::Pivot::BottomLeft},
                                   {"BottomRight", Cam::Pivot::BottomRight}});
  types.Enum<Cam::AdaptionType>("AdaptionType",
                                {{"Pos", Cam::AdaptionType::Pos}, {"FoV", Cam::AdaptionType::FoV}});
}

// A curve is written as its list of keys: [{"time": 0, "value": 0, "inTangent": 1, "outTangent": 1}, ...].
void ReadCurve(const nlohmann::json& value, KeyframeCurve& curve, Engine::ReadContext& context) {
  // The keys go into a local list first, so the curve itself is untouched while they are read.
  std::vector<Keyframe> keys;
  Engine::ReadValue(value, keys, context);
  // Tested after the read, so ReadValue is handed a value of the wrong kind as well; the curve
  // then keeps the keys it had.
  if (!value.is_array()) return;
  // Emptied before filling, so the listed keys replace earlier ones instead of joining them. An
  // empty list [] leaves a curve without keys.
  curve = KeyframeCurve({});
  for (const Keyframe& key : keys) curve.AddKey(key);
}

// Reads one optional part held by a shared pointer. A missing key leaves the pointer as it was,
// null included, so a null part means that no data ever named it. A part that already exists is
// filled in place rather than replaced, so every other holder of the same pointer sees the new
// values.
template <class T>
void ReadSubRecord(const nlohmann::json& value, const char* key, std::shared_ptr<T>& record,
                   Engine::ReadContext& context) {
  // This also guards value[key] below: on a const nlohmann::json, operator[] must not be given a
  // key that is absent.
  if (!value.contains(key)) return;
  if (!record) record = std::make_shared<T>();
  // Named so that it lives until the function returns and covers the read below; an unnamed
  // temporary would end on this line. For the key "EaseInOut" the text it passes is ".EaseInOut".
  Engine::ReadContext::Scope scope(context, std::string(".") + key);
  Engine::ReadValue(value[key], *record, context);
}

// The four sub-records are written inline, each as an object of its fields.
void ReadParameters(const nlohmann::json& value, P& parameters, Engine::ReadContext& context) {
  // Leaves before any part is touched, so the parameters keep what they had.
  if (!value.is_object())
    return context.Error("expected an object with Custom, EaseInOut, EaseInOutBack and EaseInOutElastic");
  // An unknown key is reported but does not end the read. With "easeInOut" beside "Custom", the
  // first gives an error, as the comparison is case-sensitive, and "Custom" is still read below.
  for (const auto& [key, item] : value.items()) {
    if (key != "Custom" && key != "EaseInOut" && key != "EaseInOutBack" && key != "EaseInOutElastic")
      context.Error("unknown part '" + key +
                    "'; the parts are Custom, EaseInOut, EaseInOutBack, EaseInOutElastic");
  }
  // The keys are the part names, not the registered record names: {"EaseInOut": {"EasingPower":
  // 2}} fills that part and leaves the other three pointers alone. A new part needs a line here,
  // its name in the check above and in both messages, and a record registration.
  ReadSubRecord(value, "Custom", parameters.Custom, context);
  ReadSubRecord(value, "EaseInOut", parameters.EaseInOut, context);
  ReadSubRecord(value, "EaseInOutBack", parameters.EaseInOutBack, context);
  ReadSubRecord(value, "EaseInOutElastic", parameters.EaseInOutElastic, context);
}

// Registers the value types that sit inside other data. Field strings repeat the member's own
// spelling, so their case varies: a FloatRange is {"Min": 0.8, "Max": 1.2}, while a Keyframe uses
// "time" and "value". Renaming a member stops the build at its pointer, but the string beside it
// stays as it was and keeps matching existing data.
void RegisterRecords(Engine::TypeRegistry& types) {
  types.Record<FloatRange>("FloatRange").Field("Min", &FloatRange::Min).Field("Max", &FloatRange::Max);
  types.Record<Keyframe>("Keyframe")
      .Field("time", &Keyframe::time)
      .Field("value", &Keyframe::value)
      .Field("inTangent", &Keyframe::inTangent)
      .Field("outTangent", &Keyframe::outTangent);
  // A reader rather than a field list, because a curve's data is a bare array and has no field
  // names to match.
  types.Reader<KeyframeCurve>("KeyframeCurve", ReadCurve);
  types.Record<P::CustomParameters>("CustomParameters").Field("Curve", &P::CustomParameters::Curve);
  types.Record<P::EaseInOutParameters>("EaseInOutParameters")
      .Field("EasingPower", &P::EaseInOutParameters::EasingPower);
  types.Record<P::EaseInOutBackParameters>("EaseInOutBackParameters")
      .Field("BackPower", &P::EaseInOutBackParameters::BackPower);
  types.Record<P::EaseInOutElasticParameters>("EaseInOutElasticParameters")
      .Field("ElasticityPower", &P::EaseInOutElasticParameters::ElasticityPower);
  // A reader again, since the parts are shared pointers that are created only when the data names
  // them.
  types.Reader<P>("EasingEquationsParameters", ReadParameters);
  types.Record<EasingType>("EasingType")
      .Field("Easing", &EasingType::Easing)
      .Field("Parameters", &EasingType::Parameters);
  types.Record<TriggerBool>("TriggerBool").Field("trigger", &TriggerBool::trigger);
  types.Record<ListenToEvent>("ListenToEvent")
      .Field("GO", &ListenToEvent::GO)
      .Field("ComponentName", &ListenToEvent::ComponentName)
      .Field("EventName", &ListenToEvent::EventName);
  types.Record<WeightedNumber>("WeightedNumber")
      .Field("number", &WeightedNumber::number)
      .Field("percentage", &WeightedNumber::percentage);
}

// ObjectMotion holds the settings common to both motions and is registered ahead of them. Each
// motion names it in Inherits and lists only its own fields, so a setting added to ObjectMotion
// belongs in the first list and not in the other two.
void RegisterMotions(Engine::TypeRegistry& types) {
  types.Component<ObjectMotion>("ObjectMotion")
      .Field("playOnEnable", &ObjectMotion::playOnEnable)
      .Field("wrapMode", &ObjectMotion::wrapMode)
      .Field("easingType", &ObjectMotion::easingType)
      .Field("cycleDuration", &ObjectMotion::cycleDuration)
      .Field("firstCycleDelay", &ObjectMotion::firstCycleDelay)
      .Field("newCyclesDelay", &ObjectMotion::newCyclesDelay);
  types.Component<ScaleToScaleMotion>("ScaleToScaleMotion")
      .Inherits<ObjectMotion>()
      .Field("scaleA", &ScaleToScaleMotion::scaleA)
      .Field("scaleB", &ScaleToScaleMotion::scaleB);
  types.Component<TransToTransMotion>("TransToTransMotion")
      .Inherits<ObjectMotion>()
      .Field("pointA", &TransToTransMotion::pointA)
      .Field("pointB", &TransToTransMotion::pointB)
      .Field("controlPosition", &TransToTransMotion::controlPosition)
      .Field("controlScale", &TransToTransMotion::controlScale)
      .Field("controlRotation", &TransToTransMotion::controlRotation);
}

// A member left out of these lists has no name here for data to set it by, so a new designer
// setting needs a Field line as well as its declaration.
void RegisterCameraAndInput(Engine::TypeRegistry& types) {
  types.Component<KeloCameraView>("KeloCameraView")
      .Field("coveringType", &KeloCameraView::coveringType)
      .Field("pivot", &KeloCameraView::pivot)
      .Field("distanceFromCam", &KeloCameraView::distanceFromCam);
  types.Component<KeloCamera>("KeloCamera")
      .Field("initialView", &KeloCamera::initialView)
      .Field("camAdaptionType", &KeloCamera::camAdaptionType)
      .Field("flasher", &KeloCamera::flasher);
  // This component and the next are registered by name alone, with no fields to fill from data.
  types.Component<CameraController>("CameraController");
  types.Component<CompactCouroutines>("CompactCouroutines");
  types.Component<DragMove>("DragMove").Field("sensitivity", &DragMove::sensitivity);
  types.Component<Joystick>("Joystick")
      .Field("sizeToScreenWidth", &Joystick::sizeToScreenWidth)
      .Field("joystickRT", &Joystick::joystickRT)
      .Field("stickRT", &Joystick::stickRT);
  types.Component<KeloPointerEventSystem3D>("KeloPointerEventSystem3D")
      .Field("detectMultipleObjects", &KeloPointerEventSystem3D::detectMultipleObjects)
      .Field("maxMultipleObjects", &KeloPointerEventSystem3D::maxMultipleObjects)
      .Field("detectableLayers", &KeloPointerEventSystem3D::detectableLayers)
      .Field("cam", &KeloPointerEventSystem3D::cam);
  types.Component<ObjectToUIManager>("ObjectToUIManager").Field("myCamera", &ObjectToUIManager::myCamera);
  types.Component<SafeAreaManager>("SafeAreaManager")
      .Field("safeAreaTransforms", &SafeAreaManager::safeAreaTransforms);
  types.Component<AutoRotate>("AutoRotate").Field("RotationDirection", &AutoRotate::RotationDirection);
  types.Component<FaceCamera>("FaceCamera").Field("towardCamera", &FaceCamera::towardCamera);
}

// SFXAudioClip is a record, a value inside another object's data, while the others here are
// components placed on game objects.
void RegisterSound(Engine::TypeRegistry& types) {
  types.Record<SFXAudioClip>("SFXAudioClip")
      .Field("Clip", &SFXAudioClip::Clip)
      .Field("VolumeRange", &SFXAudioClip::VolumeRange)
      .Field("PitchRange", &SFXAudioClip::PitchRange);
  types.Component<SFXSource>("SFXSource");
  types.Component<SFXPlayer>("SFXPlayer")
      .Field("sources", &SFXPlayer::sources)
      .Field("dontDestroyOnLoad", &SFXPlayer::dontDestroyOnLoad);
  // The ranges and the end clip's volume and pitch are separate fields here, not an SFXAudioClip,
  // so a field added to that record does not appear on this component.
  types.Component<MotionToSound>("MotionToSound")
      .Field("minimumMotionThreshold", &MotionToSound::minimumMotionThreshold)
      .Field("minimumTimeToStop", &MotionToSound::minimumTimeToStop)
      .Field("pitchRange", &MotionToSound::pitchRange)
      .Field("volumeRange", &MotionToSound::volumeRange)
      .Field("maximumChangeInMotion", &MotionToSound::maximumChangeInMotion)
      .Field("minimumTimeToLowerPitchVolume", &MotionToSound::minimumTimeToLowerPitchVolume)
      .Field("endClip", &MotionToSound::endClip)
      .Field("endClipVolume", &MotionToSound::endClipVolume)
      .Field("endClipPitch", &MotionToSound::endClipPitch);
}

}  // namespace

// The functions above are local to this source file, so a new group takes effect only once it is
// called from here.
void RegisterUtilitiesTypes(Engine::TypeRegistry& types) {
  RegisterEnums(types);
  RegisterRecords(types);
  RegisterMotions(types);
  RegisterCameraAndInput(types);
  RegisterSound(types);
}

}  // namespace KeloUtilities
