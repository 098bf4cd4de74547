/*
 * Runs the linked GoogleTest tests while one toolkit object lives around them.
 */
#include "ToolkitForTests.h"

#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    // GoogleTest takes its own flags out of argv before the toolkit sees the rest.
    testing::InitGoogleTest(&argc, argv);
    ToolkitForTests toolkit(argc, argv);
    return RUN_ALL_TESTS();
}
