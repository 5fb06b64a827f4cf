/* Orvalin: the script engine host. Runs VBScript betting scripts for the
 * script betting module: reads the user's script file, puts the fixed prefix
 * of constants and the state-object hook in front of it, finds the named
 * subroutines and calls them on request.
 *
 * Plain C: five flat exports, records with fixed-width fields. Every failure
 * comes back through the caller's ScriptErrorInfo and the export's result;
 * the library shows no messages and throws nothing across its boundary. */
#ifndef ORVALIN_H
#define ORVALIN_H

#include <stdint.h>
#include <tumblecore/tumblecore.h>

#ifdef __cplusplus
namespace orvalin {
struct ScriptSite;
}
extern "C" {
#endif

#if defined(_WIN32)
#  define ORVALIN_API __declspec(dllexport)
#else
#  define ORVALIN_API __attribute__((visibility("default")))
#endif

/* The six names of a script system, in this order, each zero-terminated.
 * The betting subroutine is required; a start or end name that is empty,
 * null or only blanks and tabs means "not used". */
enum ScriptNameIndex {
  SCRIPT_NAME_FILE = 0,
  SCRIPT_NAME_BET = 1,
  SCRIPT_NAME_SIM_START = 2,
  SCRIPT_NAME_SIM_END = 3,
  SCRIPT_NAME_WALKUP_START = 4,
  SCRIPT_NAME_WALKUP_END = 5,
  SCRIPT_NAME_COUNT = 6
};
typedef const char* ScriptNames[SCRIPT_NAME_COUNT];

enum ScriptErrorKind {
  SCRIPT_ERROR_NONE = 0,
  SCRIPT_ERROR_ENGINE = 1,          /* engine or internal error */
  SCRIPT_ERROR_FILE = 2,            /* script file cannot be read */
  SCRIPT_ERROR_SCRIPT = 3,          /* script error, with line and column when known */
  SCRIPT_ERROR_NO_BET_SUB = 4,      /* betting subroutine missing */
  SCRIPT_ERROR_NO_SIM_START = 5,    /* simulation start subroutine missing */
  SCRIPT_ERROR_NO_SIM_END = 6,      /* simulation end subroutine missing */
  SCRIPT_ERROR_NO_WALKUP_START = 7, /* walkup start subroutine missing */
  SCRIPT_ERROR_NO_WALKUP_END = 8,   /* walkup end subroutine missing */
  SCRIPT_ERROR_BET_FAILED = 9,      /* betting subroutine failed without a script error */
  /* The run's cancel flag stopped the script; not an error of the script. */
  SCRIPT_ERROR_CANCELLED = 10
};

/* Owned by the caller and lent for each call. Every export that takes it
 * zeroes it first (kind 0, empty text, line and column 0), then fills it
 * when the call fails. */
typedef struct ScriptErrorInfo {
  int32_t kind;     /* ScriptErrorKind */
  char* text;       /* receives the error text, zero-terminated, cut to textSize */
  int32_t textSize; /* size of text in characters */
  int32_t line;     /* kind 3: 1-based line in the user's file; -1 when unknown */
  int32_t column;   /* kind 3: 1-based character position in that line; -1 when unknown */
} ScriptErrorInfo;

/* A created script; null for none. The host's own type in C++, an opaque
 * pointer in C. */
#ifdef __cplusplus
typedef orvalin::ScriptSite* ScriptHandle;
#else
typedef struct ScriptSite* ScriptHandle;
#endif

/* Which optional subroutine SBRunFunc runs. */
enum ScriptFunction {
  SCRIPT_FUNCTION_SIM_START = 0,
  SCRIPT_FUNCTION_SIM_END = 1,
  SCRIPT_FUNCTION_WALKUP_START = 2,
  SCRIPT_FUNCTION_WALKUP_END = 3
};

/* 1 when the script parses and every configured subroutine exists; else 0
 * with the error record filled. Nothing of the script is kept. */
ORVALIN_API int32_t SBTestScript(const char* const* names, ScriptErrorInfo* error);

/* A parsed script whose state object has received the simulation handle (as
 * a 32-bit id; 0 when sim is null); null with the error record filled. The
 * record stays lent to the script: later calls report into it. */
ORVALIN_API ScriptHandle SBCreateScript(const char* const* names, ScriptErrorInfo* error, CrapsSim* sim);

/* Runs an optional subroutine (ScriptFunction). 1 when it is not configured
 * or ran without error; 0 with the record filled: kind 3 for a script error,
 * kind 1 "Internal error #5 with script." otherwise. */
ORVALIN_API int32_t SBRunFunc(ScriptHandle script, int32_t which);

/* Runs the betting subroutine. 1 without error; 0 with kind 3 or 9, or kind
 * 10 when the run's cancel flag stopped it. Errors go to `error` when it is
 * not null, else to the record given at creation. */
ORVALIN_API int32_t SBBet(ScriptHandle script, ScriptErrorInfo* error);

/* Ends the script and frees it; null allowed. Returns 1. */
ORVALIN_API int32_t SBDoneScript(ScriptHandle script);

/* How long one call of a script's code (a subroutine, or the top-level code
 * of a script being checked or created) may run before it is stopped, in
 * milliseconds: 10,000 unless set, at least 1. Tests shorten it. Returns the
 * limit it replaces. */
ORVALIN_API int32_t SBSetTimeLimit(int32_t milliseconds);

#ifdef __cplusplus
}
#endif

#endif
