// Host-side line callbacks through which a betting module reads and writes
// its instance lines inside the main program's open settings file. The user
// data is the host's DataFile.
#ifndef ROLVANE_DATAFILE_MODULE_LINE_CALLBACKS_H
#define ROLVANE_DATAFILE_MODULE_LINE_CALLBACKS_H

// A WriteLineCallback: writes line with the host's DataFile::WriteLine, so
// module lines are scrambled exactly when the host file's lines are.
// 1 when written, 0 on failure.
int WriteModuleLine(void* hostFile, const char* line);

// A ReadLineCallback: copies the host's next (decoded) line into buffer and
// answers 1. At the end of the host file: an empty line and 1. A line that
// does not fit with its terminator: 0, and the same line is offered again on
// the next call.
int ReadModuleLine(void* hostFile, char* buffer, int bufferSize);

#endif
