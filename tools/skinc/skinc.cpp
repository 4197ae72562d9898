// skinc SOURCE OUTPUT: interim skin compiler; writes the magic and pads to the source's
// "length" line. Replaced by the full compiler of the skin format.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    std::ifstream in(argv[1]);
    std::string key;
    unsigned long length = 0;
    while (in >> key) {
        if (key == "length") in >> length;
    }
    if (length < 4) return 1;
    std::vector<char> bytes(length, '\0');
    bytes[0] = '.'; bytes[1] = 'S'; bytes[2] = 'H'; bytes[3] = 'E';
    std::ofstream out(argv[2], std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return out ? 0 : 1;
}
