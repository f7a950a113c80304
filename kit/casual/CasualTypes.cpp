#include "kit/casual/CasualTypes.h"

#include <optional>

#include "engine/serialize/FieldReader.h"
#include "kit/casual/consumables/ConsumablesDemo.h"
#include "kit/casual/consumables/ConsumablesManager.h"

namespace KeloCasualGameKit {
namespace {

using Data = ConsumableIncreaseAnimationData;

// An optional point is written as [x, y], or null (or left out) for none.
void ReadOptionalPoint(const nlohmann::json& value, std::optional<Engine::vec2>& out,
                       Engine::ReadContext& context) {
  if (value.is_null()) return out.reset();
  Engine::vec2 point = out.value_or(Engine::vec2(0));
  Engine::ReadValue(value, point, context);
  out = point;
}

void RegisterAnimationData(Engine::TypeRegistry& types) {
  types.Enum<Data::HideStartBehaviour>("HideStartBehaviour",
                                       {{"AfterSelfShow", Data::HideStartBehaviour::AfterSelfShow},
                                        {"AfterAllShow", Data::HideStartBehaviour::AfterAllShow}});
  types.Reader<std::optional<Engine::vec2>>("OptionalPoint", ReadOptionalPoint);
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

void RegisterStore(Engine::TypeRegistry& types) {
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
  types.Component<ConsumablesManager>("ConsumablesManager")
      .Field("consumables", &ConsumablesManager::consumables)
      .Field("defaultOutOfUnitsUIEG", &ConsumablesManager::defaultOutOfUnitsUIEG);
  types.Component<ConsumablesDemo>("ConsumablesDemo")
      .Field("coinsToAdd", &ConsumablesDemo::coinsToAdd)
      .Field("coinStartPoint", &ConsumablesDemo::coinStartPoint)
      .Field("coinIncreaseAnim", &ConsumablesDemo::coinIncreaseAnim);
}

}  // namespace

void RegisterCasualTypes(Engine::TypeRegistry& types) {
  RegisterAnimationData(types);
  RegisterStore(types);
}

}  // namespace KeloCasualGameKit
