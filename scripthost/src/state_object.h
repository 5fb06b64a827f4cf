// The scripts' state object, ProgID "RVBetScriptCM.RVBetScriptCOM.1": what a
// betting script sees of the simulation. Its members are thin wrappers over
// the engine exports; the help page script_betting.htm documents them.
#pragma once

#include <rolvane/bet_module.h>
#include <tumblecore/tumblecore.h>
#include <vbscript/vbscript.h>

#include <cstdint>
#include <memory>

namespace orvalin {

inline constexpr const char* kStateObjectProgId = "RVBetScriptCM.RVBetScriptCOM.1";

class StateObject : public vbs::HostObject {
 public:
  explicit StateObject(std::shared_ptr<const vbs::HostClass> cls) : HostObject(std::move(cls)) {}

  // The id the script gave through RVState; 0 for none.
  int32_t SimulationId() const { return simulationId_; }
  // Takes a live-handle id (0 detaches); raises a script error for an id
  // that names no live simulation.
  void AttachSimulation(int32_t id);

  // The attached simulation; raise a script error when there is none.
  CrapsSim* Sim() const;
  SimSetup& Setup() const;
  // The betting call under way; raises a script error outside one.
  BetContext& Context() const;

 private:
  int32_t simulationId_ = 0;
  CrapsSim* sim_ = nullptr;
  SimSetup* setup_ = nullptr;
};

// The member table of the state object, built once and shared.
std::shared_ptr<const vbs::HostClass> StateObjectClass();

// A copy of one bet as it stood when the script asked for it.
vbs::Value MakeBetObject(const BetRecord& bet);

}  // namespace orvalin
