// Build step: writes the recording sheets into the program folder given as
// the only argument.
#include "sheets/recording_sheets.h"

#include <iostream>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: write_recording_sheets <program folder>\n";
    return 2;
  }
  std::string error;
  if (!rolvane::WriteRecordingSheets(argv[1], error)) {
    std::cerr << "write_recording_sheets: " << error << "\n";
    return 1;
  }
  return 0;
}
