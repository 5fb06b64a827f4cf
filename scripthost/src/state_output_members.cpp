// Report, debug, warning and error lines from a script. The script's text
// is always passed as a value, never as a format: a percent sign in it is
// just a percent sign. It goes whole and as UTF-8: a NUL would end the
// engine's C string there.
#include "state_arguments.h"
#include "state_members.h"

namespace orvalin {

namespace {

using LineExport = void (*)(CrapsSim*, const char*, ...);

void AddLineMember(vbs::HostClass& cls, const char* name, LineExport write) {
  cls.method(name, [name, write](vbs::HostObject& self, vbs::Args args) {
    const std::string text = vbs::outputText(TextArgument(args, 0, name));
    write(State(self).Sim(), "%s", text.c_str());
    return vbs::Value();
  });
}

}  // namespace

void AddOutputMembers(vbs::HostClass& cls) {
  AddLineMember(cls, "ReportLine", RVPrintReportLine);
  AddLineMember(cls, "DebugLine", RVPrintDebugLine);
  AddLineMember(cls, "AddWarning", RVAddWarning);
  // Also stops the run, as every engine error does.
  AddLineMember(cls, "AddError", RVAddError);
}

}  // namespace orvalin
