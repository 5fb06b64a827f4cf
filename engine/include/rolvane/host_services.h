/* Services of the host program that a betting module's dialogs use: help
 * topics, message boxes, the open-file dialog, the program's folders and the
 * text editor. Plain C function pointers: the host's own classes stay on its
 * side of the library boundary. Windows are passed as the host's widget
 * pointers (the host and its modules share one Qt in the process).
 *
 * The host hands the table to each module it accepts, through the module's
 * SetHostServices entry, and keeps it alive while the modules are loaded.
 * Any entry may be null; a module then does without that service. */
#ifndef ROLVANE_HOST_SERVICES_H
#define ROLVANE_HOST_SERVICES_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Message box icons and buttons, and the answers of ShowMessage. */
enum RVMessageIcon { RV_ICON_INFORMATION = 0, RV_ICON_EXCLAMATION = 1, RV_ICON_STOP = 2, RV_ICON_QUESTION = 3 };
enum RVMessageButtons { RV_BUTTONS_OK = 0, RV_BUTTONS_YES_NO = 1 };
enum RVMessageAnswer { RV_ANSWER_OK = 1, RV_ANSWER_YES = 6, RV_ANSWER_NO = 7 };

typedef struct RVHostServices {
  /* sizeof(RVHostServices) as the host was built: entries added later are
   * read only when the size covers them. */
  int32_t size;
  /* Shows help topic `topic` (by number) over `owner`. */
  void (*ShowHelpTopic)(void* owner, int32_t topic);
  /* Shows a modal message box over `owner`; answers an RVMessageAnswer. */
  int32_t (*ShowMessage)(void* owner, int32_t icon, int32_t buttons, const char* title, const char* text);
  /* The open-file dialog for an existing file. `filters` holds name filters
   * separated by ";;" ("VBScript text file (*.vbs);;All files (*)");
   * `startPath` is a folder or a file. On a choice: copies the path (cut to
   * bufferSize, zero-terminated) and answers its full length; 0 when the
   * user cancelled. */
  int32_t (*ChooseOpenFile)(void* owner, const char* title, const char* filters, const char* startPath,
                            char* buffer, int32_t bufferSize);
  /* Copy the program folder / the user's data folder (cut to bufferSize,
   * zero-terminated) and answer the full length. */
  int32_t (*ProgramFolder)(char* buffer, int32_t bufferSize);
  int32_t (*UserDataFolder)(char* buffer, int32_t bufferSize);
  /* Opens a text file in the desktop's text editor without waiting; 1 when
   * an editor was started. */
  int32_t (*OpenTextEditor)(const char* path);
  /* The same, and when the desktop has no program to open the file, or none
   * starts, a message box over `owner` says so and what to install, as the
   * program's own openers do; 1 when an editor was started. */
  int32_t (*OpenTextEditorOrSayWhatIsMissing)(void* owner, const char* path);
} RVHostServices;

typedef void (*BetSetHostServicesFn)(const RVHostServices* services);

#ifdef __cplusplus
}
#endif

#endif
