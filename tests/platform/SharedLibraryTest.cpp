#include "platform/core/SharedLibrary.hpp"

#include <cmath>

#include <gtest/gtest.h>

using platform::SharedLibrary;

// A library is found as the system's loader finds one, its functions bound by name; a missing
// library or symbol is an error that names it, never a crash.
TEST(SharedLibrary, BindsFunctionsByNameAndSaysWhatIsMissing) {
    SharedLibrary maths("libm.so.6");
    ASSERT_TRUE(maths.loaded()) << maths.error();
    double (*cosine)(double) = nullptr;
    ASSERT_TRUE(maths.bind(cosine, "cos")) << maths.error();
    EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
    EXPECT_TRUE(maths.error().empty());

    EXPECT_FALSE(maths.bind(cosine, "no_such_function_here"));
    EXPECT_EQ(cosine, nullptr);
    EXPECT_NE(maths.error().find("libm.so.6 has no no_such_function_here"), std::string::npos) << maths.error();

    SharedLibrary missing("libno-such-library.so.7");
    EXPECT_FALSE(missing.loaded());
    EXPECT_NE(missing.error().find("cannot load libno-such-library.so.7"), std::string::npos) << missing.error();
    EXPECT_FALSE(missing.bind(cosine, "cos"));
    EXPECT_EQ(missing.symbol("cos"), nullptr);

    SharedLibrary path("/no/such/folder/libm.so.6");
    EXPECT_FALSE(path.loaded());
}
