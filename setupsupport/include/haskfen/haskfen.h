/* Haskfen: what the setup program asks of the installed system while it
 * installs: open a web page or a document with the desktop's program for
 * it, start a program (waiting for it or not), and ask the handheld
 * question. Flat C functions bound by name. */
#ifndef HASKFEN_HASKFEN_H
#define HASKFEN_HASKFEN_H

#include <stdint.h>

#if defined(__GNUC__)
#  define HASKFEN_API __attribute__((visibility("default")))
#else
#  define HASKFEN_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* The window and the first pointer are the caller's and are not used.
 * Each answers 0; a program that cannot be started is reported on
 * standard error. */
HASKFEN_API int32_t OpenWebPage(void* window, int32_t* unused, const char* address);
HASKFEN_API int32_t RunFile(void* window, int32_t* unused, const char* path);
/* wait: null or pointing to a nonzero value waits for the program to end. */
HASKFEN_API int32_t RunProgram(void* window, int32_t* wait, const char* commandLine);

/* 1: overwrite the handheld program's settings (also when the question
 * cannot be shown); 0: only update the software. */
HASKFEN_API int32_t PromptHandheld(void);

#ifdef __cplusplus
}
#endif

#endif
