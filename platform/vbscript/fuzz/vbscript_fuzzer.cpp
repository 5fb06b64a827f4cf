// libFuzzer target: the interpreter's lexer, parser and compiler on any
// text, then a bounded run of what compiles (the interrupt check stops it
// after a fixed number of loop iterations and calls).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "vbscript/vbscript.h"

namespace {

// Loop iterations and procedure calls a run may take: period x polls.
constexpr uint32_t kPollPeriod = 64;
constexpr int kMaxPolls = 1000;
// Larger inputs only make each run slower, not the search wider.
constexpr size_t kMaxInput = 16 * 1024;

class Sink : public vbs::HostObject {
public:
    using HostObject::HostObject;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > kMaxInput) return 0;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    static const auto sinkClass = vbs::HostClassOf<Sink>("Sink")
                                      .method("Line", [](Sink&, vbs::Args a) { return vbs::Value(static_cast<int64_t>(a.size())); })
                                      .share();
    vbs::Interpreter vb;
    vb.registerProgId("Fuzz.Sink", [] { return vbs::Ref<vbs::Object>(new Sink(sinkClass)); });
    int polls = 0;
    vb.setInterruptCheck([&polls] { return ++polls > kMaxPolls; }, kPollPeriod);
    vb.setErrorHandler([](const vbs::ErrorInfo&) {});
    vb.setOutput([](std::string_view) {});
    // A host prefix first, as the script host loads one, then the text.
    if (!vb.load("Set Sink_ = CreateObject(\"Fuzz.Sink\")\nSub Print(x) : Sink_.Line x : End Sub\n", -1)) return 0;
    vb.sealDeclarations();
    if (!vb.load(text, 1)) return 0;
    // Call what it declared, as a host calls a betting subroutine.
    for (const vbs::ProcedureInfo& p : vb.procedures()) {
        if (p.name == "Print") continue;
        vbs::Value result;
        vb.call(p.id, {}, &result);
    }
    return 0;
}
