/*
 * Ties the RVState object a script sees to one live simulation. Assigning an id to its RVState
 * member looks the simulation up among the live handles and keeps the pointers to it and its
 * setup. The member groups then reach the engine through Sim, Setup and Context, which turn a null
 * pointer into a script error instead of handing it on.
 */
#include "state_object.h"

#include "live_handles.h"
#include "state_members.h"

namespace orvalin {

namespace {

[[noreturn]] void RaiseNoSimulation() {
  throw vbs::ScriptError(vbs::err::ObjectNotSet, "No simulation is attached to RVState");
}

std::shared_ptr<const vbs::HostClass> BuildStateObjectClass() {
  auto cls = std::make_shared<vbs::HostClass>("RVBetScriptCOM");
  cls->get("RVState", [](vbs::HostObject& self, vbs::Args) { return vbs::Value(State(self).SimulationId()); });
  cls->let("RVState", [](vbs::HostObject& self, vbs::Args, const vbs::Value& id) {
    State(self).AttachSimulation(id.deref().toLong());
  });
  AddBetMembers(*cls);
  AddGameMembers(*cls);
  AddDiceMembers(*cls);
  AddOutputMembers(*cls);
  return cls;
}

}  // namespace

void StateObject::AttachSimulation(int32_t id) {
  CrapsSim* sim = FindSimulation(id);
  if (id != 0 && sim == nullptr) {
    throw vbs::ScriptError(vbs::err::InvalidCall, "RVState: " + std::to_string(id) + " is no live simulation handle");
  }
  // Reached only once the id has passed the check, so a refused id leaves the earlier attachment
  // as it was.
  simulationId_ = id;
  sim_ = sim;
  setup_ = sim != nullptr ? RVGetSimSetup(sim) : nullptr;
}

CrapsSim* StateObject::Sim() const {
  if (sim_ == nullptr) RaiseNoSimulation();
  return sim_;
}

SimSetup& StateObject::Setup() const {
  if (setup_ == nullptr) RaiseNoSimulation();
  return *setup_;
}

BetContext& StateObject::Context() const {
  // Setup() raises first when nothing is attached, so a script can tell that case from a call
  // outside betting.
  BetContext* context = Setup().currentContext;
  if (context == nullptr) {
    throw vbs::ScriptError(vbs::err::InvalidCall, "This member of RVState can only be used while the script bets");
  }
  return *context;
}

std::shared_ptr<const vbs::HostClass> StateObjectClass() {
  static const std::shared_ptr<const vbs::HostClass> cls = BuildStateObjectClass();
  return cls;
}

}  // namespace orvalin
