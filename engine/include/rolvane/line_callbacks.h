/* Line callbacks through which a betting module writes and reads its
 * instance settings inside the host's settings file. Plain C: they cross
 * the module boundary. */
#ifndef ROLVANE_LINE_CALLBACKS_H
#define ROLVANE_LINE_CALLBACKS_H

#ifdef __cplusplus
extern "C" {
#endif

/* Copies the next line (no line end, zero-terminated) into buffer and
 * returns 1; returns 1 with an empty line at the end of the input. Returns 0
 * when the line and its terminator do not fit into bufferSize bytes: the
 * same line is offered again on the next call. */
typedef int (*ReadLineCallback)(void* userData, char* buffer, int bufferSize);

/* Takes one finished line without its line end; the result is not used. */
typedef int (*WriteLineCallback)(void* userData, const char* line);

#ifdef __cplusplus
}
#endif

#endif
