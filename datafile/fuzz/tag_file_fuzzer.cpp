// libFuzzer target: any bytes as a tag file, read the way the settings and
// module readers read it (tags, then numbers, strings and raw lines), from
// a file stream and from a line array.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "datafile/data_file.h"

namespace {

const char* const kTags[] = {"rolvane_v_1_0", "table_min", "num_rounds", "random_seed", "output_file",
                             "shooters_start", "shooter_end", "big", "ratio", "flag", nullptr};

void ReadAll(DataFile& file) {
    for (int line = 0; line < 10000; ++line) {
        const int tag = file.ReadTag();
        if (tag == -2 && file.IsExhausted()) return;
        switch (tag) {
            case 1: { int32_t v = 0; file.ReadInt(v, -5, 5); break; }
            case 2: { int64_t v = 0; file.ReadInt64(v); break; }
            case 3: { uint16_t v = 0; file.ReadUShort(v); break; }
            case 4: { std::string v; file.ReadString(v); break; }
            case 5: { uint32_t v = 0; file.ReadUInt(v, 0, 1000); break; }
            case 7: { int16_t v = 0; file.ReadShort(v); break; }
            case 8: { double v = 0; file.ReadDouble(v); break; }
            case 9: { bool v = false; file.ReadBool(v); file.ReadNonZero(v); break; }
            default: file.SkipBlanks(); file.NextChar(); break;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 0) {
        std::FILE* stream = fmemopen(const_cast<uint8_t*>(data), size, "r");
        if (stream != nullptr) {
            DataFile file;
            file.OpenStream(stream, kTags);
            if (file.ExpectTag(0)) ReadAll(file);
            file.Close();
            std::fclose(stream);
        }
    }
    // The same bytes as the items of a line array (the command line's form).
    std::vector<std::string> items(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == '\n') items.emplace_back();
        else if (data[i] != '\0') items.back() += static_cast<char>(data[i]);
    }
    std::vector<const char*> lines;
    for (const std::string& item : items) lines.push_back(item.c_str());
    lines.push_back(nullptr);
    DataFile file;
    file.OpenLines(lines.data(), kTags);
    ReadAll(file);
    return 0;
}
