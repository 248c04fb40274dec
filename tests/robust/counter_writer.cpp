// Helper of tst_powerloss: saves counters to <folder>/Config.ini in a loop through the
// store, until it is killed. Each save of round n writes count n, right 2n and seconds 3n,
// so a reader can tell a complete save from a mixed one. It goes on from what the file holds.

#include "uDM.h"

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: counter_writer <folder>\n");
        return 2;
    }
    setProgramFolder(argv[1]);
    const std::string file = storePath();
    THistory24 stored;
    loadHistory(file, "24", stored);
    for (std::int32_t n = stored.count + 1;; ++n) {
        saveHistory(file, "24", n, 2 * n, 3 * n);
        saveHistory(file, "ps", n, 2 * n, 3 * n);
        if (n == stored.count + 1) {
            std::puts("saved"); // this run has saved once
            std::fflush(stdout);
        }
    }
}
