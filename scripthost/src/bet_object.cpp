// The bet objects BetByIndex and BetById hand to scripts: a copy of the
// record, so a script never holds a pointer into the engine's bet book.
#include "state_object.h"

namespace orvalin {

namespace {

class BetObject : public vbs::HostObject {
 public:
  // Copies the record, so the object keeps showing the bet as it was when the script asked for it.
  BetObject(std::shared_ptr<const vbs::HostClass> cls, const BetRecord& bet) : HostObject(std::move(cls)), record(bet) {}
  BetRecord record;
};

// The cast is unchecked. It holds because the class built below is given to BetObject instances
// only.
const BetRecord& Record(vbs::HostObject& self) { return static_cast<BetObject&>(self).record; }

std::shared_ptr<const vbs::HostClass> BuildBetClass() {
  auto cls = std::make_shared<vbs::HostClass>("RVBet");
  // The getters outlive this helper, so they capture the member pointer by value; cls is needed
  // only while building.
  auto field = [&cls](const char* name, int32_t BetRecord::*member) {
    cls->get(name, [member](vbs::HostObject& self, vbs::Args) { return vbs::Value(Record(self).*member); });
  };
  // Turns an integer flag into a Boolean: 0 gives False, any other value True.
  auto flag = [&cls](const char* name, int32_t BetRecord::*member) {
    cls->get(name, [member](vbs::HostObject& self, vbs::Args) { return vbs::Value(Record(self).*member != 0); });
  };
  cls->get("Id", [](vbs::HostObject& self, vbs::Args) { return vbs::Value(static_cast<int32_t>(Record(self).betId)); });
  field("BetType", &BetRecord::betType);
  field("Number", &BetRecord::number);
  field("Amount", &BetRecord::amount);
  field("OddsAmount", &BetRecord::oddsAmount);
  field("HopDie1", &BetRecord::hopDie1);
  field("HopDie2", &BetRecord::hopDie2);
  flag("IsNew", &BetRecord::isNew);
  flag("Working", &BetRecord::working);
  flag("LeaveUp", &BetRecord::leaveUp);
  return cls;
}

}  // namespace

vbs::Value MakeBetObject(const BetRecord& bet) {
  // Built on the first call and shared by all later bet objects.
  static const std::shared_ptr<const vbs::HostClass> cls = BuildBetClass();
  return vbs::Value(vbs::Ref<vbs::Object>(new BetObject(cls, bet)));
}

}  // namespace orvalin
