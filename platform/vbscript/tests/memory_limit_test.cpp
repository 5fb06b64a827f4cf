// A script's values together are held to its interpreter's memory limit:
// whatever a script keeps building ends with "Out of memory" at the line
// that builds past it, and what it frees is given back.
#include <gtest/gtest.h>

#include "test_support.h"

namespace {

// Scripts get a gigabyte; these tests hold them to a few megabytes.
constexpr size_t kTestLimit = size_t{4} << 20;

struct GrowingCase {
    const char* name;
    const char* script;
    int line;  // where it passes the limit
};

class MemoryLimitTest : public ::testing::TestWithParam<GrowingCase> {};

TEST_P(MemoryLimitTest, BuildingPastTheLimitIsOutOfMemoryAtItsLine) {
    const GrowingCase& c = GetParam();
    vbs::Interpreter vb;
    vb.setMemoryLimit(kTestLimit);
    const auto r = vbs::testing::run(c.script, &vb);
    EXPECT_FALSE(r.ok);
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_EQ(r.errors[0].code, 7);
    EXPECT_EQ(r.errors[0].description, "Out of memory");
    EXPECT_EQ(r.errors[0].line, c.line);
    EXPECT_LE(vb.memoryUsed(), kTestLimit);
}

// Each stays far below the limits of a single string (16 MiB) or array (16M
// elements): only their total is too much.
const GrowingCase kGrowing[] = {
    {"StringsInAnArray", "Dim a(100000)\nFor i = 0 To 100000\n  a(i) = String(1000, \"x\") & i\nNext", 3},
    {"ArraysInAnArray", "Dim big(1000)\nFor i = 0 To 1000\n  ReDim a(100000)\n  big(i) = a\nNext", 3},
    {"WrittenCopiesOfOneArray",
     "ReDim a(100000)\nDim big(1000)\nFor i = 0 To 1000\n  b = a\n  b(0) = i\n  big(i) = b\nNext", 5},
    {"TextThatGrows", "For i = 1 To 150\n  s = s & String(100000, \"y\")\nNext", 2},
    {"PartsOfSplit", "Dim keep(100)\nFor i = 0 To 100\n  keep(i) = Split(String(100000, \",\"), \",\")\nNext", 3},
    {"DictionaryEntries",
     "Set d = CreateObject(\"Scripting.Dictionary\")\nFor i = 1 To 1000000\n  d.Add i, i\nNext", 3},
    {"DictionaryItemsByKey",
     "Set d = CreateObject(\"Scripting.Dictionary\")\nFor i = 1 To 1000000\n  d(\"key \" & i) = Empty\nNext", 3},
    {"ClassInstancesInAList",
     "Class Node : Public nxt : End Class\nSet head = Nothing\n"
     "For i = 1 To 1000000\n  Set n = New Node : Set n.nxt = head : Set head = n\nNext",
     4},
    {"RegExpMatchCollections",
     "Set re = New RegExp\nre.Global = True\nre.Pattern = \"x\"\nDim keep(1000)\n"
     "For i = 0 To 1000\n  Set keep(i) = re.Execute(String(10000, \"x\"))\nNext",
     6},
    {"ObjectsOfTheHost", "Dim keep(100000)\nFor i = 0 To 100000\n  Set keep(i) = CreateObject(\"Test.Printer\")\nNext",
     3},
    {"VariablesOfExecuteInOneCall",
     "Sub S\n  For i = 1 To 1000000\n    Execute \"Dim v\" & i & \" : v\" & i & \" = String(1000, \"\"z\"\")\"\n  Next\nEnd Sub\nS",
     3},
};
INSTANTIATE_TEST_SUITE_P(Growing, MemoryLimitTest, ::testing::ValuesIn(kGrowing),
                         vbs::testing::caseName<GrowingCase>);

// Everything the loop builds is freed before the next round: with nothing
// given back, two hundred rounds would be far past the limit. Once the
// script has let go of all, the budget stands where it started.
TEST(MemoryLimit, WhatAScriptFreesIsGivenBack) {
    vbs::Interpreter vb;
    vb.setMemoryLimit(kTestLimit);
    ASSERT_TRUE(vbs::testing::run("", &vb).ok);
    const size_t before = vb.memoryUsed();
    const auto r = vbs::testing::run(
        "Class Node : Public nxt : End Class\n"
        "Sub Keep : Execute \"t = String(200000, \"\"x\"\")\" : End Sub\n"
        "Set re = New RegExp : re.Global = True : re.Pattern = \"(x)\"\n"
        "For i = 1 To 200\n"
        "  s = String(200000, \"x\")\n"
        "  ReDim a(20000)\n"
        "  a(1) = s & \"y\" : b = a : b(2) = s : Erase b\n"
        "  Set d = CreateObject(\"Scripting.Dictionary\")\n"
        "  d.Add \"k\", s & \"z\" : d.Key(\"k\") = String(100000, \"k\") : d.Remove String(100000, \"k\")\n"
        "  d.Add 1, 1 : d.RemoveAll\n"
        "  Set n = New Node : Set n.nxt = New Node\n"
        "  For Each x In a : Next\n"
        "  Set m = re.Execute(String(1000, \"x\"))\n"
        "  Keep\n"
        "Next\n"
        "s = Empty : a = Empty : Set d = Nothing : Set n = Nothing : Set m = Nothing : Set re = Nothing",
        &vb);
    ASSERT_TRUE(r.ok) << r.errors.at(0).description << " line " << r.errors.at(0).line;
    EXPECT_EQ(vb.memoryUsed(), before);
}

}  // namespace
