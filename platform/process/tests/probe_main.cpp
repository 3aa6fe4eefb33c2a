// A small program for the tests of starting programs: writes its arguments,
// one per line, into the file named by its first argument (through a
// temporary file, so the file appears whole).
#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    const std::string target = argv[1];
    const std::string temporary = target + ".part";
    std::FILE* f = std::fopen(temporary.c_str(), "wb");
    if (!f)
        return 1;
    for (int i = 2; i < argc; ++i)
        std::fprintf(f, "%s\n", argv[i]);
    std::fclose(f);
    return std::rename(temporary.c_str(), target.c_str()) == 0 ? 0 : 1;
}
