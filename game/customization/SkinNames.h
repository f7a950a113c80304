// The names under which the skinners load the cosmetic skins ("Pen_3", "Pen_Premium_3", "Pet_2") and
// the player's current choices as the save holds them. Reads the store and never writes it: a saved
// choice that names no shipped skin is logged and the default (pen 0, no pet) is used instead.
#pragma once

#include <string>

struct SkinNames {
  // The shipped skins: normal pens 0-7, premium pens 0-7, pets 0-8 (pet 0 is no pet).
  static constexpr int kPenSkinsCount = 8;
  static constexpr int kPremiumPenSkinsCount = 8;
  static constexpr int kPetsCount = 9;
  static constexpr int kPremiumPenType = 1;

  // "Pen_" + index, with "Premium_" before the index for the premium type (1).
  static std::string Pen(int index, int type);
  static std::string Pet(int index);
  // The selected pen skin's name (PEN_SKIN and PEN_SKIN_TYPE); "Pen_0" when none is saved.
  static std::string SavedPen();
  // The selected pet (SELECTED_PET), 0 for none.
  static int SavedPet();
};
