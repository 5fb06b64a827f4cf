// vbsrun: runs a .vbs file. Print x writes x and a line end to standard
// output, MsgBox and InputBox prompts too; errors go to standard error.
// Exit code 0 on success, 1 on a script error, 2 on a usage or file error.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "vbscript/vbscript.h"

namespace {

// Lines put in front of the file, as a script host puts its prefix.
constexpr const char* kPrefix =
    "Set VbsRunOutput_ = CreateObject(\"VbsRun.Output\")\n"
    "Sub Print(text)\n"
    "VbsRunOutput_.WriteLine text\n"
    "End Sub\n";
constexpr int kPrefixLines = 4;

class Output : public vbs::HostObject {
public:
    using HostObject::HostObject;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: vbsrun FILE.vbs\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "vbsrun: cannot open %s\n", argv[1]);
        return 2;
    }
    std::ostringstream text;
    text << in.rdbuf();

    auto outputClass = vbs::HostClassOf<Output>("Output")
                           .method("WriteLine",
                                   [](Output&, vbs::Args args) {
                                       const vbs::Value& v = args.empty() ? vbs::Value() : args[0];
                                       std::cout << (v.isNull() ? std::string("Null") : vbs::outputText(v.toString()))
                                                 << '\n';
                                       return vbs::Value();
                                   })
                           .share();
    vbs::Interpreter vb;
    vb.registerProgId("VbsRun.Output", [outputClass] { return vbs::Ref<vbs::Object>(new Output(outputClass)); });
    vb.setOutput([](std::string_view s) { std::cout << s << '\n'; });
    vb.setErrorHandler([](const vbs::ErrorInfo& e) {
        std::cout.flush();
        std::cerr << (e.kind == vbs::ErrorKind::Compile ? "Compilation error" : "Runtime error") << " (" << e.code
                  << ") line " << e.line << ", column " << e.column << ": " << e.description << '\n'
                  << e.sourceLine << '\n';
    });
    if (!vb.load(kPrefix, 1 - kPrefixLines)) return 1;
    return vb.load(text.str()) ? 0 : 1;
}
