/*
 * Builds skin names from fixed text and an index that is not range-checked: Pen(3, 1) gives
 * "Pen_Premium_3", any other type "Pen_3".
 */
#include "game/customization/SkinNames.h"

std::string SkinNames::Pen(int index, int type) {
  return std::string("Pen_") + (type == kPremiumPenType ? "Premium_" : "") + std::to_string(index);
}

std::string SkinNames::Pet(int index) {
  return "Pet_" + std::to_string(index);
}

std::string SkinNames::ObjectSkin(const std::string& objectName, int skinIndex) {
  return objectName + "_Skin_" + std::to_string(skinIndex);
}
