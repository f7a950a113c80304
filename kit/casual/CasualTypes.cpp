/*
 * Registers the data types and components of the casual game kit with the type registry, so that
 * content can fill their fields and call their methods by name. RegisterCasualTypes is the one
 * entry point and runs four file-local helpers in turn: animation data, consumables, currencies,
 * then typewriter and tutorial. Nothing is kept here between calls; the registry passed in
 * receives everything. The strings are the names content uses, while the member pointers beside
 * them say where a value goes.
 */
#include "kit/casual/CasualTypes.h"

#include <optional>

#include "engine/serialize/FieldReader.h"
#include "kit/casual/consumables/ConsumablesDemo.h"
#include "kit/casual/consumables/ConsumablesManager.h"
#include "kit/casual/currency/KeloCManagerDemo.h"
#include "kit/casual/currency/KeloCurrencyManager.h"
#include "kit/casual/text/Typewriter.h"
#include "kit/casual/tutorial/TutorialManager.h"

namespace KeloCasualGameKit {
namespace {

using Data = ConsumableIncreaseAnimationData;

// An optional point is written as [x, y], or null (or left out) for none.
void ReadOptionalPoint(const nlohmann::json& value, std::optional<Engine::vec2>& out,
                       Engine::ReadContext& context) {
  // An explicit null clears a point that was set before, for instance by a default, so content can
  // switch it off.
  if (value.is_null()) return out.reset();
  // Reading starts from the present point, or from (0, 0) if there is none, because ReadValue
  // fills an existing vec2 and not an optional. The optional is set afterwards in either case: [3,
  // 4] read into an empty one leaves it holding (3, 4).
  Engine::vec2 point = out.value_or(Engine::vec2(0));
  Engine::ReadValue(value, point, context);
  out = point;
}

// Registers the enum and the optional point reader along with the record whose fields use them.
// The reader is needed because null has a meaning of its own for an optional point, which a plain
// vec2 cannot express.
void RegisterAnimationData(Engine::TypeRegistry& types) {
  // Content writes the enumerator's name, not its number, so the enumerators can be reordered in
  // C++ without changing what stored content means. A new enumerator needs its own pair here
  // before content can name it.
  types.Enum<Data::HideStartBehaviour>("HideStartBehaviour",
                                       {{"AfterSelfShow", Data::HideStartBehaviour::AfterSelfShow},
                                        {"AfterAllShow", Data::HideStartBehaviour::AfterAllShow}});
  types.Reader<std::optional<Engine::vec2>>("OptionalPoint", ReadOptionalPoint);
  // The strings repeat the members' spelling exactly, as in "ShowingSignleUnitDuration" and
  // "BarInreasingColor". Correcting a spelling in the string alone would break the match with
  // content that uses it, whereas the C++ member can be renamed freely as long as its string
  // stays.
  types.Record<Data>("ConsumableIncreaseAnimationData")
      .Field("VisualsPer100Units", &Data::VisualsPer100Units)
      .Field("MinimumVisualUnits", &Data::MinimumVisualUnits)
      .Field("MaximumVisualUnits", &Data::MaximumVisualUnits)
      .Field("ShowingAnimationStartDelay", &Data::ShowingAnimationStartDelay)
      .Field("ShowingUnitsCustomPosition", &Data::ShowingUnitsCustomPosition)
      .Field("ShowingSignleUnitDuration", &Data::ShowingSignleUnitDuration)
      .Field("ShowingUnitsInterval", &Data::ShowingUnitsInterval)
      .Field("ShowingUnitsRadiusPercentage", &Data::ShowingUnitsRadiusPercentage)
      .Field("ShowEasingType", &Data::ShowEasingType)
      .Field("UnitsHideStartBehaviour", &Data::UnitsHideStartBehaviour)
      .Field("HidingUnitsDelay", &Data::HidingUnitsDelay)
      .Field("HidingUnitsInterval", &Data::HidingUnitsInterval)
      .Field("MoveToBar", &Data::MoveToBar)
      .Field("HidingUnitsMovementDuration", &Data::HidingUnitsMovementDuration)
      .Field("HidingSignleUnitDuration", &Data::HidingSignleUnitDuration)
      .Field("MoveEasingType", &Data::MoveEasingType)
      .Field("HideEasingType", &Data::HideEasingType)
      .Field("BarInreasingColor", &Data::BarInreasingColor)
      .Field("BarUnitIconIncreaseScale", &Data::BarUnitIconIncreaseScale)
      .Field("SingleUnitShowAC", &Data::SingleUnitShowAC)
      .Field("SingleUnitMoveAC", &Data::SingleUnitMoveAC)
      .Field("SingleUnitHideAC", &Data::SingleUnitHideAC)
      .Field("SingleUnitSoundSkips", &Data::SingleUnitSoundSkips)
      .Field("GroupShowAC", &Data::GroupShowAC)
      .Field("GroupMoveAC", &Data::GroupMoveAC)
      .Field("GroupHideAC", &Data::GroupHideAC);
}

// Covers the consumables from the inside out: the data of one consumable, the pool of animation
// units, the record that joins these with a bar and a default animation, and then the components
// that use them.
void RegisterStore(Engine::TypeRegistry& types) {
  // `types.Data` is the registry's own member template and has nothing to do with the alias `Data`
  // declared above, which stands for ConsumableIncreaseAnimationData.
  types.Data<ConsumableData>("ConsumableData")
      .Field("ID", &ConsumableData::ID)
      .Field("DisplayName", &ConsumableData::DisplayName)
      .Field("StartingValue", &ConsumableData::StartingValue)
      .Field("IsRechargeable", &ConsumableData::IsRechargeable)
      .Field("ChargingDuration", &ConsumableData::ChargingDuration)
      .Field("ChargeAmount", &ConsumableData::ChargeAmount)
      .Field("IsCapped", &ConsumableData::IsCapped)
      .Field("MaximumAmount", &ConsumableData::MaximumAmount);
  types.Record<RectTransformPool>("RectTransformPool")
      .Field("pool", &RectTransformPool::pool)
      .Field("poolHolder", &RectTransformPool::poolHolder)
      .Field("flexibleSize", &RectTransformPool::flexibleSize)
      .Field("sizeLimit", &RectTransformPool::sizeLimit)
      .Field("deactivateUnitsInPool", &RectTransformPool::deactivateUnitsInPool);
  // `&Consumable::Data` is looked up inside Consumable, so it names that record's member and not
  // the file's alias. DefaultIncreaseAnimationData is the field that leads to the animation record
  // registered in RegisterAnimationData.
  types.Record<Consumable>("Consumable")
      .Field("Data", &Consumable::Data)
      .Field("Bar", &Consumable::Bar)
      .Field("DefaultIncreaseAnimationData", &Consumable::DefaultIncreaseAnimationData)
      .Field("AnimationUnitsPool", &Consumable::AnimationUnitsPool)
      .Field("ReusePreviousUnits", &Consumable::ReusePreviousUnits)
      .Field("OutOfUnitsUIEGOverride", &Consumable::OutOfUnitsUIEGOverride);
  types.Component<ConsumableBar>("ConsumableBar")
      .Field("amountTXT", &ConsumableBar::amountTXT)
      .Field("iconRT", &ConsumableBar::iconRT);
  // The manager itself exposes only two fields; the settings of each consumable sit in the records
  // of its `consumables` list.
  types.Component<ConsumablesManager>("ConsumablesManager")
      .Field("consumables", &ConsumablesManager::consumables)
      .Field("defaultOutOfUnitsUIEG", &ConsumablesManager::defaultOutOfUnitsUIEG);
  types.Component<ConsumablesDemo>("ConsumablesDemo")
      .Field("coinsToAdd", &ConsumablesDemo::coinsToAdd)
      .Field("coinStartPoint", &ConsumablesDemo::coinStartPoint)
      .Field("coinIncreaseAnim", &ConsumablesDemo::coinIncreaseAnim);
}

// Currencies come in two parts: Currency, held by the settings data, describes a currency itself,
// while CurrencyReferences holds the bar, the override and the icon pool that belong to a scene.
// KeloCurrencyManager has a field for each part.
void RegisterCurrencies(Engine::TypeRegistry& types) {
  types.Enum<CurrencyAnimation>("CurrencyAnimation",
                                {{"None", CurrencyAnimation::None},
                                 {"NumberIncrease", CurrencyAnimation::NumberIncrease},
                                 {"FeedCurrencyUnits", CurrencyAnimation::FeedCurrencyUnits},
                                 {"Custom", CurrencyAnimation::Custom}});
  types.Record<Currency>("Currency")
      .Field("Name", &Currency::Name)
      .Field("StartingValue", &Currency::StartingValue)
      .Field("Icon", &Currency::Icon)
      .Field("UnitValue", &Currency::UnitValue)
      .Field("UnitsMaxCount", &Currency::UnitsMaxCount)
      .Field("UnitTravelDuration", &Currency::UnitTravelDuration)
      .Field("DurationBetweenUnits", &Currency::DurationBetweenUnits);
  types.Data<KeloCurrencySettings>("KeloCurrencySettings")
      .Field("Currencies", &KeloCurrencySettings::Currencies);
  types.Component<PointToPointMotion>("PointToPointMotion").Field("myUIE", &PointToPointMotion::myUIE);
  types.Component<KeloCurrencyBar>("KeloCurrencyBar")
      .Field("numberTXT", &KeloCurrencyBar::numberTXT)
      .Field("icon", &KeloCurrencyBar::icon)
      .Field("animatingTextScale", &KeloCurrencyBar::animatingTextScale)
      .Field("animatingIncreaseTextColor", &KeloCurrencyBar::animatingIncreaseTextColor)
      .Field("animatingDecreaseTextColor", &KeloCurrencyBar::animatingDecreaseTextColor);
  types.Record<CurrencyReferences>("CurrencyReferences")
      .Field("Bar", &CurrencyReferences::Bar)
      .Field("OutOfCurrencyUIEGOverride", &CurrencyReferences::OutOfCurrencyUIEGOverride)
      .Field("AnimationIconsPool", &CurrencyReferences::AnimationIconsPool);
  // "curencySettings" is spelled with one r in both the string and the member, and content has to
  // use that spelling.
  types.Component<KeloCurrencyManager>("KeloCurrencyManager")
      .Field("curencySettings", &KeloCurrencyManager::curencySettings)
      .Field("currencyReferences", &KeloCurrencyManager::currencyReferences);
  using Demo = KeloCManagerDemo;
  // The alias only shortens the member pointers. Content still knows the component by the literal
  // "KeloCManagerDemo", so changing the alias has no effect on it.
  types.Component<Demo>("KeloCManagerDemo")
      .Field("addBTNs", &Demo::addBTNs)
      .Method("AddCurrencyInstantly", &Demo::AddCurrencyInstantly)
      .Method("AddCurrencyWithAnimation", &Demo::AddCurrencyWithAnimation)
      .Method("ConsumeCurrencyInstantly", &Demo::ConsumeCurrencyInstantly)
      .Method("ConsumeCurrencyWithAnimation", &Demo::ConsumeCurrencyWithAnimation);
}

// The typewriter registers a method beside its fields, so content can start the typing by name as
// well as through the playOnStart field.
void RegisterTypewriterAndTutorial(Engine::TypeRegistry& types) {
  types.Component<Typewriter>("Typewriter")
      .Field("textToType", &Typewriter::textToType)
      .Field("playOnStart", &Typewriter::playOnStart)
      .Field("startAfter", &Typewriter::startAfter)
      .Field("durationBetweenLetters", &Typewriter::durationBetweenLetters)
      .Field("clickSFX", &Typewriter::clickSFX)
      .Field("uiText", &Typewriter::uiText)
      .Method("StartTyping", &Typewriter::StartTyping);
  using Step = TutorialStep;
  // Besides plain settings, a step exposes its event members as fields, so what happens when it is
  // requested, started and finished can be set up in content. forceEndAfterDuration and
  // forceEndAfter are two separate fields with similar names, easily swapped when this list is
  // edited.
  types.Record<Step>("TutorialStep")
      .Field("executeAfter", &Step::executeAfter)
      .Field("objectsToHighlight", &Step::objectsToHighlight)
      .Field("swipeBetweenPoints", &Step::swipeBetweenPoints)
      .Field("displayTextBubble", &Step::displayTextBubble)
      .Field("textBubbleText", &Step::textBubbleText)
      .Field("saveProgress", &Step::saveProgress)
      .Field("forceEndAfterDuration", &Step::forceEndAfterDuration)
      .Field("forceEndAfter", &Step::forceEndAfter)
      .Field("executeStepEvents", &Step::executeStepEvents)
      .Field("stepSatisfiedEvents", &Step::stepSatisfiedEvents)
      .Field("executeStepEventsAfterRestart", &Step::executeStepEventsAfterRestart)
      .Field("onStepRequestedToStart", &Step::onStepRequestedToStart)
      .Field("onStepStarted", &Step::onStepStarted)
      .Field("onStepFinished", &Step::onStepFinished);
  types.Component<TutorialManager>("TutorialManager").Field("tutorialSteps", &TutorialManager::tutorialSteps);
}

}  // namespace

// The only function here visible to other files, since the helpers sit in an unnamed namespace. A
// new group of types needs its own call in this body, or content cannot use its names.
void RegisterCasualTypes(Engine::TypeRegistry& types) {
  RegisterAnimationData(types);
  RegisterStore(types);
  RegisterCurrencies(types);
  RegisterTypewriterAndTutorial(types);
}

}  // namespace KeloCasualGameKit
