// chronel-man-page FILE: writes chronel(1) to FILE; the build runs it to make chronel.1.
#include <cstdio>
#include <fstream>

#include "app/cli/man_page.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Usage: chronel-man-page FILE\n");
        return 2;
    }
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file << chronel::ManPage(CHRONEL_VERSION);
    file.close();
    if (!file) {
        std::fprintf(stderr, "chronel-man-page: cannot write %s\n", argv[1]);
        std::remove(argv[1]);
        return 1;
    }
    return 0;
}
