// Exports of the orientation names and turns. An orientation outside 0..23
// is refused (null name, -1 orientation) and never used as a table index.
#include "dice/die_orientation.h"

namespace tumblecore {

extern "C" {

TUMBLECORE_API const char* RVGetDieSetStr(DieOrientation orientation, int32_t form) {
  return IsValidOrientation(orientation) ? OrientationName(orientation, form) : nullptr;
}

TUMBLECORE_API void RVGetDieSetStrs(DieOrientation orientation, const char** leftForm,
                                    const char** rightForm, const char** frontForm) {
  const bool valid = IsValidOrientation(orientation);
  if (leftForm) *leftForm = valid ? OrientationName(orientation, 0) : nullptr;
  if (rightForm) *rightForm = valid ? OrientationName(orientation, 1) : nullptr;
  if (frontForm) *frontForm = valid ? OrientationName(orientation, 2) : nullptr;
}

TUMBLECORE_API DieOrientation RVRotateDieSetFront(DieOrientation orientation, int32_t quarterTurns) {
  return IsValidOrientation(orientation) ? TurnFront(orientation, quarterTurns) : -1;
}

TUMBLECORE_API DieOrientation RVRotateDieSetSide(DieOrientation orientation, int32_t quarterTurns) {
  return IsValidOrientation(orientation) ? TurnSide(orientation, quarterTurns) : -1;
}

}  // extern "C"

}  // namespace tumblecore
