// libFuzzer target: any bytes as a settings file. What loads must save, load
// again and save once more to the same bytes: nothing read is lost or
// changed on the way through a save.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "fuzz_support.h"

namespace {

namespace fs = std::filesystem;

const fs::path& WorkFolder() {
  static const fs::path folder = [] {
    fs::path path = fs::temp_directory_path() / ("rolvane-settings-fuzz-" + std::to_string(::getpid()));
    fs::create_directories(path);
    return path;
  }();
  return folder;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (NamesOtherFiles(text)) return 0;
  const fs::path input = WorkFolder() / "input.rvs";
  const fs::path first = WorkFolder() / "first.rvs";
  const fs::path second = WorkFolder() / "second.rvs";
  std::ofstream(input, std::ios::binary) << text;

  std::string saved;
  {
    FuzzSettings settings;
    if (!settings.options.Load(&input)) return 0;
    if (!settings.options.Save(&first)) return 0;
    saved = ReadFile(first);
  }
  FuzzSettings again;
  if (!again.options.Load(&first)) {
    std::fprintf(stderr, "A saved settings file does not load: %s\n", again.options.LastError().c_str());
    std::abort();
  }
  if (!again.options.Save(&second) || ReadFile(second) != saved) {
    std::fprintf(stderr, "Saving the settings again gives other bytes\n");
    std::abort();
  }
  return 0;
}
