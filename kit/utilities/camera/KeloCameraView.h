// A rectangle that designers place in the scene to say what the screen should show: the object's unit
// square in its local x-y plane (width = local scale x, height = local scale y), facing along its
// forward axis towards where the camera will be. Only read by KeloCamera; it never moves the camera
// except through the AlignCameraWithView tool.
#pragma once

#include "engine/scene/Component.h"
#include "kit/utilities/camera/KeloCamera.h"

namespace KeloUtilities {

class KeloCameraView : public Engine::ComponentOf<KeloCameraView> {
 public:
  KeloCamera::CoveringType coveringType = KeloCamera::CoveringType::Envelope;
  KeloCamera::Pivot pivot = KeloCamera::Pivot::Center;
  float distanceFromCam = 5;  // world units, for AlignWithMainCamera only

  KeloCamera::CoveringType CoveringType() const { return coveringType; }
  KeloCamera::Pivot Pivot() const { return pivot; }

  // Tool: places this view distanceFromCam in front of the main camera, facing it, sized to its frame.
  void AlignWithMainCamera();
  // Tool: frames this view at once with the main camera's KeloCamera.
  void AlignCameraWithView();
};

}  // namespace KeloUtilities
