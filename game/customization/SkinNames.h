// The names under which the skinners load the cosmetic skins ("Pen_3", "Pen_Premium_3", "Pet_2",
// "Lamp_Skin_1") and the counts of the shipped pen and pet skins. Pure names: it reads and writes
// nothing; the customisation state decides which skin is chosen.
#pragma once

#include <string>

struct SkinNames {
  // The shipped skins: normal pens 0-7, premium pens 0-7, pets 0-8 (pet 0 is no pet), skins 0-2 of
  // every room object.
  static constexpr int kPenSkinsCount = 8;
  static constexpr int kPremiumPenSkinsCount = 8;
  static constexpr int kPetsCount = 9;
  static constexpr int kObjectSkinsCount = 3;  // per room object
  static constexpr int kPremiumPenType = 1;

  // "Pen_" + index, with "Premium_" before the index for the premium type (1).
  static std::string Pen(int index, int type);
  static std::string Pet(int index);
  // A room object's skin: the name of the object that carries its skinner, "_Skin_" and the index.
  static std::string ObjectSkin(const std::string& objectName, int skinIndex);
};
