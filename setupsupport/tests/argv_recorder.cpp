// Stands for a started program in the tests: writes its working folder and
// its arguments (argv[0] first), one a line, to the file named by
// ARGV_RECORD. With ARGV_RECORD_GO set, it first waits (up to a minute) for
// that file to appear, so a test can see that its starter did not wait.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

int main(int argc, char** argv) {
  const char* record = std::getenv("ARGV_RECORD");
  if (!record) return 2;
  if (const char* go = std::getenv("ARGV_RECORD_GO")) {
    for (int i = 0; i < 600 && !std::filesystem::exists(go); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  const std::string partial = std::string(record) + ".partial";
  {
    std::ofstream out(partial, std::ios::binary);
    out << std::filesystem::current_path().string() << '\n';
    for (int i = 0; i < argc; ++i) out << argv[i] << '\n';
    if (!out) return 3;
  }
  // Appears whole: a test polling for it never reads half a record.
  std::filesystem::rename(partial, record);
  return 0;
}
