// A stand-in for the host program's services table, for tests that drive a
// module's dialogs without the program: it records help topics, message
// boxes, file dialogs and editor starts, and answers them as scripted.
#ifndef ROLVANE_TEST_SUPPORT_FAKE_HOST_SERVICES_H
#define ROLVANE_TEST_SUPPORT_FAKE_HOST_SERVICES_H

#include <rolvane/host_services.h>

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

struct FakeHost {
  struct Help {
    void* owner;
    int32_t topic;
  };
  struct Message {
    int32_t icon;
    int32_t buttons;
    std::string title;
    std::string text;
  };
  struct FileQuestion {
    std::string title;
    std::string filters;
    std::string startPath;
  };

  std::vector<Help> helps;
  std::vector<Message> messages;
  // Answers of Yes/No boxes in order; Yes when none is left.
  std::deque<int32_t> answers;
  std::vector<FileQuestion> fileQuestions;
  std::optional<std::string> fileChoice;  // none: the user cancels
  std::string programFolder = "/program";
  std::string userDataFolder = "/user-data";
  std::vector<std::string> editedFiles;
  // The owner each editor start names for its message box, in order; null
  // for a start through the entry without an owner.
  std::vector<const void*> editorOwners;
};

// The recorded state; Reset empties it for the next test.
FakeHost& TheFakeHost();
void ResetFakeHost();

// The table whose entries record into TheFakeHost().
const RVHostServices* FakeHostServices();

// Expects exactly `times` help requests, each for `topic` over `owner`.
void ExpectHelpShown(int32_t topic, const void* owner, std::size_t times);

#endif
