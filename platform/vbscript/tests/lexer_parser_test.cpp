#include <gtest/gtest.h>

#include "test_support.h"

using vbs::testing::run;

TEST(Smoke, PrintsHello) {
    auto r = run("Print \"Hello\"");
    ASSERT_TRUE(r.ok) << (r.errors.empty() ? "" : r.errors[0].description);
    EXPECT_EQ(r.output, "Hello");
}
