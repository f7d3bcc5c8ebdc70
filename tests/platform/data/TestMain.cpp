#include <gtest/gtest.h>

// Weak, so that a shared test main added to cs_testsupport later wins
// without a duplicate-symbol clash.
__attribute__((weak)) int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
