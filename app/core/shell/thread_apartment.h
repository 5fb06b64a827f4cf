// Threads that call betting modules enter and leave a per-thread apartment
// on systems that have one. Linux has nothing to prepare; the calls mark the
// places where a thread starts and stops serving modules.
#pragma once

namespace rolvane {

inline void EnterThreadApartment() {}
inline void LeaveThreadApartment() {}

}  // namespace rolvane
