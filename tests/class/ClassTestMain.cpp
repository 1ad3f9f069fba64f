// The class's tests: one throwaway PostgreSQL server for all of them, stopped at the end
// whatever the tests found.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cstdio>

#include "testing/PgTestServer.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    if (!TestServer().Start()) {
        std::fprintf(stderr, "%s\n", qPrintable(TestServer().Problem()));
        return 1;
    }
    const int nResult = RUN_ALL_TESTS();
    TestServer().Stop();
    return nResult;
}
