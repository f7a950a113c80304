// The local kit's rule for interstitials, so that ads never crowd a relaxing game: none in the first
// `firstAfter` seconds of play, and at least `interval` seconds between two shown interstitials.
// Times are real seconds from the kit's own clock (time scale 0 during an ad does not stop it).
#pragma once

class InterstitialPacing {
 public:
  InterstitialPacing(float firstAfter, float interval) : firstAfter_(firstAfter), interval_(interval) {}

  // True when an interstitial may be shown at `now` (seconds since play began).
  bool Allows(float now) const;
  void NoteShown(float now) { lastShown_ = now; }

 private:
  float firstAfter_;
  float interval_;
  float lastShown_ = -1;  // none yet
};
